#pragma once
#include <vector>
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QSGTexture>

#include "PictureCache.h"

class QSGImageNode;
#include <QQuickWindow>
#include <QUrl>

class QPainter;
#include <QtQml/qqmlregistration.h>

/// A sprite: an SVG or bitmap from a bundle or built-in resource, or a plain
/// tinted shape when it has no source. It can be partly filled, horizontally,
/// vertically or radially, as timers, progress bars and cooldowns need.
///
/// It is drawn as a texture of its art rasterised at the size it is shown
/// (see PictureCache), so no frame renders an SVG. Art that is not rasterised
/// yet shows nothing, and appears on the frame it is ready; a picture whose
/// source or size changes keeps its last image until the new one is. A hidden
/// picture asks for no art until it is shown. In software rendering it is
/// drawn by hand in bands of the screen's rows (PictureBands), copied
/// unfiltered where it stands on whole pixels.
class Picture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY appearanceChanged)
    Q_PROPERTY(QColor stateColor READ stateColor WRITE setStateColor NOTIFY appearanceChanged)
    Q_PROPERTY(FillMethod fillMethod READ fillMethod WRITE setFillMethod NOTIFY appearanceChanged)
    Q_PROPERTY(FillOrigin fillOrigin READ fillOrigin WRITE setFillOrigin NOTIFY appearanceChanged)
    Q_PROPERTY(bool fillClockwise READ fillClockwise WRITE setFillClockwise NOTIFY appearanceChanged)
    Q_PROPERTY(double fillAmount READ fillAmount WRITE setFillAmount NOTIFY fillAmountChanged)
    Q_PROPERTY(bool preserveAspect READ preserveAspect WRITE setPreserveAspect NOTIFY appearanceChanged)
    Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY sourceChanged)
    /// A shadow under the art, made into its raster (see PictureCache::Shadow):
    /// a rounded rectangle of the art's size, `shadowOffset` away, of
    /// `shadowRadius` corners, in `shadowColor`; none while that is transparent.
    /// It is drawn with the art as one image, outside the picture's own bounds.
    Q_PROPERTY(QPointF shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY appearanceChanged)
    Q_PROPERTY(double shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY appearanceChanged)

public:
    enum class FillMethod { None, Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)
    /// Where the fill begins: Left/Bottom for bars, Top for radial (12 o'clock).
    enum class FillOrigin { Start, End, Top, Right, Bottom, Left };
    Q_ENUM(FillOrigin)

    explicit Picture(QQuickItem* parent = nullptr);
    ~Picture() override;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    /// A resource path such as ":/content/cards/AS.svg".
    void setSourcePath(const QString& path);
    bool isLoaded() const { return m_loaded; }
    /// Whether its art is shown at the size and tint it is drawn at now (a picture without art is).
    bool isReady() const;

    /// Multiplies the picture; its alpha makes the picture translucent.
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    /// A second multiplier, set by the widget that owns the picture for its
    /// pressed and disabled looks, so it never overwrites the scene's colour.
    QColor stateColor() const { return m_stateColor; }
    void setStateColor(const QColor& color);
    /// What the picture is painted with: colour times state colour.
    QColor shownColor() const;
    FillMethod fillMethod() const { return m_fillMethod; }
    void setFillMethod(FillMethod method);
    FillOrigin fillOrigin() const { return m_fillOrigin; }
    void setFillOrigin(FillOrigin origin);
    bool fillClockwise() const { return m_clockwise; }
    void setFillClockwise(bool clockwise);
    double fillAmount() const { return m_fillAmount; }
    void setFillAmount(double amount);
    bool preserveAspect() const { return m_preserveAspect; }
    void setPreserveAspect(bool preserve);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    QPointF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(QPointF offset);
    double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius);
    QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color);

    /// Asks for the art of every picture in `root`'s tree, shown or not, so a
    /// panel that comes first is whole on the frame it shows.
    static void askAheadWithin(QQuickItem* root);
    /// `node`, or a new image node of `window`'s owning its texture and
    /// filtered as `filtering` says, showing `image`: its texture is made again
    /// only when `shownKey`, the cache key of the image it shows, differs.
    static QSGImageNode* imageNode(QSGImageNode* node, QQuickWindow* window, const QImage& image,
                                   QSGTexture::Filtering filtering, qint64& shownKey);

    /// Draws the picture as its texture shows it, into any painter (an image,
    /// a print), its art made now if the cache does not keep it.
    void paint(QPainter* painter);

    /// The region the current fill leaves visible, in item coordinates.
    QPainterPath fillClip(const QRectF& bounds) const;

signals:
    void sourceChanged();
    void appearanceChanged();
    void fillAmountChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void componentComplete() override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void reload();
    void changed();
    /// Sets one part of the look: art drawn anew where it changes the raster (`newRaster`), else only a new draw.
    template <typename T>
    void setLook(T& part, const T& value, bool newRaster)
    {
        if (part == value)
            return;
        part = value;
        if (newRaster)
            changed();
        else
            update();
        emit appearanceChanged();
    }
    void ask(bool hiddenToo = false);
    QRectF targetRect() const;
    QSize wantedPixels() const;
    /// The shadow in the raster's pixels, for art of `pixels` over `target`.
    PictureCache::Shadow shadowPixels(QSize pixels, const QRectF& target) const;
    /// Where the raster shown is drawn: the art's `target` and its shadow's room beside it.
    QRectF rasterRect(const QRectF& target) const;
    const QImage& shapeImage(QSize pixels, QRgb rgb);
    /// Where a radial fill starts, in degrees counter-clockwise from 3 o'clock.
    int radialStart() const;
    QImage radialCut(const QImage& image) const;
    /// Places `target`, a raster's own size, on whole pixels of the screen where
    /// only a move stands between the two.
    void placeOnScreenPixels(QRectF& target, qreal ratio) const;
    /// Drops the raster shown, telling the cache once its texture has gone too.
    void letGo();
    /// Tells the cache that the art asked for and not yet taken is wanted no more.
    void abandonAsked();

    QUrl m_source;
    QString m_path;
    QImage m_image;  // the raster shown, as kept by the shared cache
    QSize m_imagePixels;
    QSize m_askedPixels;  // the art of m_path asked for and not yet taken, if any
    QRgb m_askedTint = 0;
    PictureCache::Shadow m_askedShadow;
    QRgb m_imageTint = 0;
    PictureCache::Shadow m_imageShadow;  // the shadow the raster shown was made with
    QImage m_shape;  // a rounded shape of no art, drawn for its size and colour
    qint64 m_textured = 0;  // the raster the texture was made from
    QPointer<QQuickWindow> m_window;  // the window it was last in, whose frames hold its texture
    QSizeF m_naturalSize;
    bool m_loaded = false;
    bool m_isSvg = false;
    QColor m_color{Qt::white};
    QColor m_stateColor{Qt::white};
    FillMethod m_fillMethod = FillMethod::None;
    FillOrigin m_fillOrigin = FillOrigin::Start;
    bool m_clockwise = true;
    double m_fillAmount = 1;
    bool m_preserveAspect = true;
    double m_radius = 0;
    QPointF m_shadowOffset;
    double m_shadowRadius = 0;
    QColor m_shadowColor{Qt::transparent};
    // Each pixel's angle from where a radial fill starts, in turns the way it
    // sweeps, and its distance from the centre in pixels a turn, for the size,
    // origin and way they were worked out for.
    mutable std::vector<float> m_cutTurns, m_cutReach;
    mutable QSize m_cutSize;
    mutable int m_cutWay = -1;
};
