#pragma once
#include "Component.h"

#include <QPointF>
#include <QPointer>

/// Slides the lobby's rows of tiles sideways one column at a time, easing
/// towards the column asked for on the game clock.
class BehaviourLobbyScroll : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* trContent MEMBER trContent REQUIRED)
    Q_PROPERTY(QQuickItem* trListView MEMBER trListView REQUIRED)
    Q_PROPERTY(double gridPadding MEMBER gridPadding)
    Q_PROPERTY(double rowSpacing MEMBER rowSpacing)
    Q_PROPERTY(double moveX MEMBER moveX)
    Q_PROPERTY(double speed MEMBER speed)
    Q_PROPERTY(int indexListView READ index NOTIFY moved)
    Q_PROPERTY(int countListView READ count NOTIFY moved)

public:
    using Component::Component;

    /// Within this distance of its target the content stops.
    static constexpr double closeEnough = 0.2;

    /// Takes the sizes of the rows for `countListView` steps and starts taking swipes.
    Q_INVOKABLE void setup(int countListView);
    /// One column back towards the start.
    Q_INVOKABLE void next();
    /// One column on towards the end.
    Q_INVOKABLE void back();
    /// Back at the first column at once, with no slide: where a tab opens.
    void toStart();

    int index() const { return indexListView; }
    int count() const { return countListView; }
    bool moving() const { return isMove; }

    QPointer<QQuickItem> trContent, trListView;
    double gridPadding = 0;
    double rowSpacing = 0;
    double disMove = 0;
    double paddingLeft = 0;
    double widthListView = 0;
    int countListView = 0;
    int indexListView = 0;
    QPointF poIdel, poEnd;
    /// Where the slide stands between frames; the rows are shown there on whole pixels of the screen.
    QPointF poCurrent;
    double moveX = 0;
    bool isActive = false;
    bool isMove = false;
    double speed = 1;

signals:
    void moved();

protected:
    void started() override;
    void frame() override;

private:
    void moveToIndex();
    QPointF onWholePixels(QPointF position) const;
};
