#pragma once
#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QRegion>
#include <QSGRenderNode>

class QPainter;
class QQuickWindow;

/// A picture's raster drawn by hand in software rendering, in bands of the
/// screen's rows: Qt's raster painter hands a draw of 96 spans or more (a span
/// for each rectangle of its clip on each row) that is filtered, turned or
/// clipped to a region to its helper threads and waits for every piece, which
/// on a busy machine is a wait for the slowest. Each band is the same draw
/// clipped to its rows (a copy's once for each rectangle of what changed within
/// them), so the bands meet without a seam however the picture is turned or
/// scaled: every pixel is worked out as the whole draw would. Where only a move lies between
/// the raster and the screen, pixel for pixel, it is copied unfiltered, which
/// gives the same pixels and stays on the calling thread.
class PictureBands : public QSGRenderNode {
public:
    explicit PictureBands(QQuickWindow* window) : m_window(window) {}

    /// Shows `source`, a part of `image` in its pixels, over `rect`, in item units.
    void show(const QImage& image, const QRectF& rect, const QRectF& source);
    const QImage& image() const { return m_image; }

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }
    StateFlags changedStates() const override { return {}; }

    /// Draws `source` of `image` over `rect`, placed in the painter's units by
    /// `toScene`, within `clip` (in those units; empty for all of it), as bands
    /// of at most `bandRows` rows of its device (a copy's band a draw for every
    /// rectangle of the clip within it). Leaves the painter unclipped, untransformed.
    static void draw(QPainter& painter, const QImage& image, const QRectF& source, const QRectF& rect,
                     const QTransform& toScene, const QRegion& clip);

    /// The most rows of one draw: below the 96 spans from which the painter
    /// hands a draw to its helper threads, a draw clipped to one rectangle
    /// being a span a row, with room for a filtered band that meets a change as
    /// two rectangles side by side.
    static constexpr int bandRows = 32;

private:
    QPointer<QQuickWindow> m_window;
    QImage m_image;
    QRectF m_rect;
    QRectF m_source;
};
