#pragma once
#include "Component.h"
#include "SpriteClip.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QQmlListProperty>

/// Plays sprite animations on a picture (`target`): named states made of
/// frames, on the game clock. When enabled it plays its first state, as a
/// character idles; Play() switches to another from its first frame.
class SpriteAnimator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<SpriteClip> clips READ clipList NOTIFY clipsChanged)
    Q_PROPERTY(Picture* target MEMBER target NOTIFY stateChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QUrl sprite READ sprite NOTIFY spriteChanged)

public:
    using Component::Component;

    /// Plays the state of that name from its first frame; an unknown name is logged and ignored.
    Q_INVOKABLE void Play(const QString& stateName);
    /// Plays an animation of its own from its first frame, as a controller handed to it: an emoticon, say.
    void Play(SpriteClip* clip);
    /// Stops, and the picture shows nothing.
    void Clear();
    /// Whether it has any state to play.
    bool hasAnimation() const { return !m_clips.isEmpty() || m_current; }
    QString state() const { return m_current ? m_current->name : QString(); }
    /// The frame it shows now.
    QUrl sprite() const { return m_sprite; }

    QQmlListProperty<SpriteClip> clipList() { return {this, &m_clips}; }
    QList<SpriteClip*> clips() const { return m_clips; }

    QPointer<Picture> target;

signals:
    void clipsChanged();
    void stateChanged();
    void spriteChanged();

protected:
    void created() override;
    void activated() override;
    void frame() override;

private:
    void show(int frame);
    QList<SpriteClip*> m_clips;
    QPointer<SpriteClip> m_current;
    double m_elapsed = 0;
    int m_frame = -1;
    QUrl m_sprite;
};
