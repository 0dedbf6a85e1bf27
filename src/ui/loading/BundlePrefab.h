#pragma once
#include "Component.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class Picture;
class TurnedRasters;

/// A scene object of a content bundle, as its ".prefab" file describes it:
/// a size and layers of the bundle's sprites from the back, each placed in
/// the object's pixels and perhaps moving. Bundles carry no code, so the
/// object is data that this client's own item brings to life.
///
///     {"size": [294, 466], "layers": [
///         {"sprite": "tile_drum", "rect": [25, 30, 244, 244], "spin": 9},
///         {"sprite": "emblem_phom", "rect": [7, 158, 280, 180], "bob": 5, "period": 2.8}]}
///
/// `spin` turns a layer (degrees a second, counter-clockwise), `bob` lifts
/// it up and down (pixels) and `pulse` fades it down to that opacity and
/// back, each over `period` seconds. Layers move on whole pixels, so each is
/// copied as it is drawn, never filtered.
struct PrefabLayer {
    QString sprite;
    QRectF rect;
    double opacity = 1;
    double spin = 0;
    double bob = 0;
    std::optional<double> pulse;
    double period = 2;
};

struct PrefabDocument {
    static constexpr int maximumLayers = 64;

    QSizeF size;
    QList<PrefabLayer> layers;

    /// None when the text is not such a document; a layer with an unfit
    /// sprite name or numbers is left out.
    static std::optional<PrefabDocument> parse(const QByteArray& json);
};

/// A layer that turns, drawn without a transform: its art is rasterised once
/// at its size and turned by whole steps, each moving its rim about a pixel,
/// and the raster of a step is made once for every layer of the same art and
/// size that shows it (every tile's drum turns on the one clock). Software
/// rendering then copies the raster on whole pixels, where a rotated picture
/// would be filtered every frame over its whole turned box. Art not ready yet
/// shows nothing.
class TurningArt : public QQuickItem {
    Q_OBJECT

public:
    TurningArt(const QString& path, QQuickItem* parent);

    bool isLoaded() const { return m_loaded; }
    /// Turns to `degrees` (screen angles, clockwise), to the nearest step.
    void setAngle(double degrees);
    /// The angle shown, a whole number of steps.
    double angle() const { return m_step * stepDegrees(); }
    /// The steps of a whole turn: as many as pixels round its rim.
    int steps() const;

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    double stepDegrees() const { return 360.0 / steps(); }
    QSize pixels() const;
    void ask();

    QString m_path;
    bool m_loaded = false;
    int m_step = 0;
    QImage m_art;     // the still art, as the picture cache keeps it
    QImage m_turned;  // the art turned to the step shown
    int m_turnedStep = -1;
    qint64 m_textured = 0;
    std::shared_ptr<TurnedRasters> m_rasters;  // the steps' rasters, shared with every turning layer alive
};

/// Shows the scene object at `source` (a ".prefab" of a registered bundle),
/// its sprites taken from the same bundle folder, and moves its layers on
/// the game clock. Its motion holds still while a panel that covers the
/// screens is up (a popup's scrim) and while a panel around it fades or
/// slides out: software rendering would otherwise draw the region of every
/// moving layer again at each step, with the scrim or the fading screen over
/// it. The time a cover was up is left out of the clock it moves on, so it
/// goes on from where it stood.
class BundlePrefab : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY sourceChanged)

public:
    using Component::Component;

    QUrl source() const { return m_source; }
    void setSource(const QUrl& source);
    bool isLoaded() const { return m_document.has_value(); }
    const std::optional<PrefabDocument>& document() const { return m_document; }

signals:
    void sourceChanged();

protected:
    void frame() override;

private:
    void build();
    void place(double time);

    QUrl m_source;
    std::optional<PrefabDocument> m_document;
    QList<QPointer<QQuickItem>> m_layers;  // a Picture, or TurningArt for a layer that spins
};
