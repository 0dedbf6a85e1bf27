#pragma once
#include "Component.h"
#include "Event.h"

#include <QPointer>
#include <optional>

/// Fades the item it sits in (or `canvasGroup`) in or out each time it is
/// enabled: it starts from the far end, waits `timeDeloy` seconds, fades over
/// `duration` with the default easing and says when the fade is complete.
/// Disabling it puts the start opacity back; a fade under way runs on.
class AlphaCanvasGroupTween : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TypeStatus type MEMBER type NOTIFY settingsChanged)
    Q_PROPERTY(double duration MEMBER duration NOTIFY settingsChanged)
    Q_PROPERTY(double timeDeloy MEMBER timeDeloy NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* canvasGroup MEMBER canvasGroup NOTIFY settingsChanged)

public:
    enum class TypeStatus { Hide = 0, Show = 1 };
    Q_ENUM(TypeStatus)

    using Component::Component;

    /// Fades to 1 (Show) or 0 (Hide) now.
    Q_INVOKABLE void ActiveAlpha();
    /// The start opacity of the kind: 0 for Show, 1 for Hide.
    Q_INVOKABLE void Reset();

    Event<> EventHideComplete;
    Event<> EventShowComplete;

    TypeStatus type = TypeStatus::Show;
    double duration = 0;
    double timeDeloy = 0;
    QPointer<QQuickItem> canvasGroup;

signals:
    void settingsChanged();
    void eventHideComplete();
    void eventShowComplete();

protected:
    void activated() override;
    void deactivated() override { Reset(); }

private:
    Routine fadeLater();
    void complete();
    /// Its group's labels draw from textures while it fades out.
    void holdText(bool hold);
    std::optional<Tween> m_fade;
    QPointer<QQuickItem> m_held;
};
