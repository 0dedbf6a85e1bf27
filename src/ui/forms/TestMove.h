#pragma once
#include "Component.h"

#include <QPointer>
#include <QVector3D>
#include <optional>

/// Lifts a form panel so the on-screen keyboard does not cover it, and brings
/// it back. The lift target is a marker (`point`, by default the scene's item
/// named "pointmovekeyboard") that MoveToPoint places `RadianHieght` of the
/// main canvas's height above the canvas's bottom edge; the panel's middle
/// glides to the marker's height over `duration` seconds. It sits in the panel.
class TestMove : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double radianHieght MEMBER RadianHieght NOTIFY partsChanged)
    Q_PROPERTY(double duration MEMBER duration NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* rect MEMBER rect NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* point MEMBER point NOTIFY partsChanged)
    Q_PROPERTY(QQuickItem* rectCanvasMain MEMBER rectCanvasMain NOTIFY partsChanged)
    Q_PROPERTY(QVector3D pointRevertData MEMBER pointRevertData NOTIFY partsChanged)

public:
    using Component::Component;

    static inline const QString markerName = QStringLiteral("pointmovekeyboard");

    /// Remembers where the panel is and lifts it.
    Q_INVOKABLE void MoveToPoint();
    Q_INVOKABLE void SaveAnchorPoint();
    /// Glides the panel to the marker's height.
    Q_INVOKABLE void ActiveMove();
    /// Glides the panel back to where it was before the lift.
    Q_INVOKABLE void RevertRectTranform();

    double RadianHieght = 0.6;
    double duration = 1;
    QPointer<QQuickItem> rect;
    QPointer<QQuickItem> point;
    /// The main canvas whose height sets the lift; the window's content when unset.
    QPointer<QQuickItem> rectCanvasMain;
    QVector3D pointRevertData;

signals:
    void partsChanged();

protected:
    void created() override;

private:
    bool ready();
    /// Puts the marker's middle at `scene` (scene coordinates).
    void placeMarker(QPointF scene);
    std::optional<Tween> m_move;
};
