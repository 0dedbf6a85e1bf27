#pragma once
#include "AlphaCanvasGroupTween.h"

#include <QPointF>

/// The appear effect of a list row: the row fades in over 1 s after
/// `timeDeloy` seconds while `targetMove` (the row's content) slides in from
/// 100 units to the left, starting a tenth later, over 0.5 s. The slide
/// plays again each time the row is shown again; so does the fade.
class EffectEnableUI : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double timeDeloy MEMBER timeDeloy NOTIFY settingsChanged)
    Q_PROPERTY(bool isMove MEMBER isMove NOTIFY settingsChanged)
    Q_PROPERTY(QPointF form MEMBER form NOTIFY settingsChanged)
    Q_PROPERTY(QPointF to MEMBER to NOTIFY settingsChanged)
    Q_PROPERTY(QQuickItem* targetMove MEMBER targetMove NOTIFY settingsChanged)
    Q_PROPERTY(AlphaCanvasGroupTween* effectAlpha READ effectAlpha NOTIFY settingsChanged)

public:
    using Component::Component;

    static constexpr Seconds fadeTime{1.0};
    static constexpr Seconds slideTime{0.5};
    static constexpr double slideFrom = 100;
    /// The slide waits this much longer than the fade.
    static constexpr double slideLag = 1.1;

    AlphaCanvasGroupTween* effectAlpha() const { return m_effectAlpha; }

    double timeDeloy = 0;
    bool isMove = true;
    QPointF form, to;
    QPointer<QQuickItem> targetMove;

signals:
    void settingsChanged();

protected:
    void activated() override;
    void started() override;

private:
    Routine slideIn();
    QPointer<AlphaCanvasGroupTween> m_effectAlpha;
};
