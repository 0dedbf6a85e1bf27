#pragma once
#include <QPointF>
#include <QSizeF>

/// The one place where table world units meet the design canvas.
///
/// Tables think in world units: origin at the centre of the canvas, y up,
/// angles counter-clockwise, 72 px per unit. The canvas is 1280×720 pixels with
/// y down, and Qt Quick turns items clockwise. Everything that places a card,
/// chip or seat from world coordinates converts here.
class Space {
public:
    static constexpr double pixelsPerUnit = 72;
    static constexpr QSizeF canvasSize{1280, 720};
    static constexpr QPointF canvasCentre{canvasSize.width() / 2, canvasSize.height() / 2};

    static constexpr QPointF toCanvas(QPointF world)
    {
        return {canvasCentre.x() + world.x() * pixelsPerUnit, canvasCentre.y() - world.y() * pixelsPerUnit};
    }
    static constexpr QPointF fromCanvas(QPointF canvas)
    {
        return {(canvas.x() - canvasCentre.x()) / pixelsPerUnit, (canvasCentre.y() - canvas.y()) / pixelsPerUnit};
    }

    /// A world angle (degrees, counter-clockwise) as an item's rotation (clockwise), and back.
    static constexpr double angleToCanvas(double degrees) { return -degrees; }
    static constexpr double angleFromCanvas(double rotation) { return -rotation; }

    static constexpr double lengthToCanvas(double units) { return units * pixelsPerUnit; }
    static constexpr double lengthFromCanvas(double pixels) { return pixels / pixelsPerUnit; }
};
