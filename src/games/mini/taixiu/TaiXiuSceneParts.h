#pragma once
#include "Component.h"

#include <QPointF>

/// The notice shown until the first match notice comes: it shows at once and
/// fades out at `speed` a second, then says it has gone.
class ControlNotificationWaiting : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(double shownOpacity READ shownOpacity NOTIFY opacityChanged)

public:
    using Component::Component;

    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();
    double shownOpacity() const { return m_opacity; }
    double value() const { return m_value; }

    double speed = 2;

signals:
    void opacityChanged();
    /// The notice has faded out.
    void eventFinish();

protected:
    void activated() override;
    void deactivated() override;
    void frame() override;

private:
    double m_opacity = 1;
    double m_value = 1;
    bool m_isRun = true;
};

/// Lets the window's notice go after its time: the latest wait stands in
/// place of any earlier one, so each notice stays its own time.
class HideNotificaitonTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    using Component::Component;

    /// Shows the notice and lets it go after `time` seconds.
    Q_INVOKABLE void Hide(double time);
    /// Shows the notice again from its start, now.
    Q_INVOKABLE void Show();
    /// Stops the wait and shows the notice from its start.
    Q_INVOKABLE void Close();
    bool shown() const { return m_shown; }

signals:
    void shownChanged();
    /// The notice's time is up.
    void gone();

protected:
    void activated() override;

private:
    bool m_shown = false;
};

/// The fire or ice over the winning side: its glow plays while the window
/// says so and stops with it.
class ControlEffectDragon : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    using Component::Component;

    Q_INVOKABLE void Play();
    Q_INVOKABLE void StopParticleSystem();
    bool playing() const { return m_playing; }

signals:
    void playingChanged();

protected:
    void deactivated() override { StopParticleSystem(); }

private:
    bool m_playing = false;
};

/// The end of the dice's reveal: it tells the phase effects as it comes on.
class ShowResultTaiXiu : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void activated() override;
};

/// The squeeze's cover under the finger: it follows the drag, and once it
/// leaves the bowl's reach the result shows.
class DragableObject : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The item moved; the cover itself when none.
    Q_PROPERTY(QQuickItem* tranfromObj MEMBER tranfromObj)
    /// How far from its start the cover must go, in its own widths.
    Q_PROPERTY(double reach MEMBER reach)

public:
    using Component::Component;

    /// The finger went down at `point`, in the moved item's parent's coordinates.
    Q_INVOKABLE void pressed(QPointF point);
    Q_INVOKABLE void dragged(QPointF point);
    /// Back to where the cover started.
    Q_INVOKABLE void home();

    QQuickItem* tranfromObj = nullptr;
    double reach = 0.6;

signals:
    /// The cover left the bowl's reach.
    void leftTheBowl();

protected:
    void started() override;

private:
    QQuickItem* moved() const;

    QPointF m_home;
    QPointF vecterCenter;
    bool m_gone = false;
};
