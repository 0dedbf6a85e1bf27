#pragma once
#include "Component.h"

#include <QPointF>
#include <QVariantList>

/// Moves the item it sits in between a list of local points, as a tab
/// highlight slides under the chosen tab: smoothly (a share `duradian` of the
/// way each frame) or steadily (`duradian` units a second).
class AnimaMoveListPoint : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isRun MEMBER isRun NOTIFY movedChanged)
    Q_PROPERTY(double duradian MEMBER duradian NOTIFY settingsChanged)
    Q_PROPERTY(double deloy MEMBER deloy NOTIFY settingsChanged)
    Q_PROPERTY(bool isSmooth MEMBER isSmooth NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList listPointMove READ points WRITE setPoints NOTIFY settingsChanged)
    Q_PROPERTY(int moveReview MEMBER moveReview NOTIFY settingsChanged)
    Q_PROPERTY(double disMove MEMBER disMove NOTIFY movedChanged)
    Q_PROPERTY(QPointF positionEnd MEMBER positionEnd NOTIFY movedChanged)

public:
    /// Closer than this counts as there.
    static constexpr double arrived = 0.01;

    using Component::Component;

    Q_INVOKABLE void Run(int index);
    Q_INVOKABLE void RunNext();
    Q_INVOKABLE void RunLast();
    Q_INVOKABLE void RunSelect();
    Q_INVOKABLE void RunDemo() { RunSelect(); }
    Q_INVOKABLE void SetMoveReview(int value) { moveReview = value; }
    /// Jumps to the selected point at once.
    Q_INVOKABLE void setPositionPoint();
    /// Adds where the item stands now as the last point.
    Q_INVOKABLE void AddPoint();

    QVariantList points() const;
    void setPoints(const QVariantList& points);

    bool isRun = true;
    double duradian = 0;
    double deloy = 0;
    bool isSmooth = false;
    QList<QPointF> listPointMove;
    int moveReview = 0;
    double disMove = 0;
    QPointF positionEnd;

signals:
    void settingsChanged();
    void movedChanged();

protected:
    void created() override { requestFrames(); }
    void activated() override;
    void frame() override;

private:
    Routine resumeLater();
};
