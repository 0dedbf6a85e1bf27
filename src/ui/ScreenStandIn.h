#pragma once
#include <QImage>
#include <QQuickItem>
#include <vector>

/// The screen as it stands over an item's place, one opaque copy of the
/// window's last frame drawn just over the item, straight from the copy (no
/// texture is made of it) in bands of the screen's rows: the
/// software renderer paints nothing that lies wholly under an opaque texture,
/// so while it stands neither the item nor what comes into sight beneath it
/// is painted again, however much of it changes. A band that something drawn
/// over the item crosses is left out, so what moves over it (a bar sliding
/// away, a strip scrolling on) is drawn live there as before.
/// Only a software-rendered window can be copied so, at the cost of copying
/// its last frame: on another renderer, and where nothing is left to cover,
/// `over()` makes none.
class ScreenStandIn : public QQuickItem {
public:
    /// A copy of what the window shows over `item`, stacked just over it, or null.
    static ScreenStandIn* over(QQuickItem* item);

    /// The bands drawn, each the first row of the item's image it starts at, in device pixels.
    const std::vector<int>& bands() const { return m_bands; }
    /// The copy, in device pixels of the item's place.
    const QImage& image() const { return m_image; }

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    ScreenStandIn(QQuickItem* item, QPointF at, QImage image, std::vector<int> bands);

    QPointF m_at;  // where the copy's first row starts, in the item's place
    QImage m_image;
    std::vector<int> m_bands;
};
