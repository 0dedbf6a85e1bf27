#pragma once
#include <QColor>
#include <QPointF>
#include <QVector3D>

class Picture;
class QQuickItem;

/// One-call changes of an item's placement and of a picture's colour that
/// leave the other parts of the value as they are. Positions are in pixels
/// and rotations in Qt's degrees (clockwise on screen). World space is the
/// scene the item is shown in; self space is its parent's, as Qt's x, y and z
/// are. Depth is the item's z, which orders it among its siblings.
class KivoExtension {
public:
    enum class Space { World, Self };

    static void SetPosition(QQuickItem* transform, QVector3D pos, Space space);
    /// World position (x, y) at depth 0.
    static void SetPosition(QQuickItem* transform, QPointF pos);
    static void SetPosition(QQuickItem* transform, float x, float y, float z);
    /// Replaces only the depth of the world or local position.
    static void SetZ(QQuickItem* transform, float z, Space space);

    /// The local scale on each axis.
    static void SetScale(QQuickItem* transform, QVector3D scale);
    static void SetScale(QQuickItem* transform, float scale);

    /// The world or local rotation about the axis out of the screen.
    static void SetRotation(QQuickItem* transform, float rotation, Space space);

    /// Replaces only the alpha of the picture's colour.
    static void SetAlpha(Picture* img, float alpha);
    /// Replaces red, green and blue of the picture's colour, keeping its alpha.
    static void SetColor(Picture* img, float r, float g, float b);
    static void SetColor(Picture* img, const QColor& color);
};
