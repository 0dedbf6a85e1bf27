#pragma once
#include "Component.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <optional>

class Picture;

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
/// back, each over `period` seconds.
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

/// Shows the scene object at `source` (a ".prefab" of a registered bundle),
/// its sprites taken from the same bundle folder, and moves its layers on
/// the game clock.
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
    QList<QPointer<Picture>> m_pictures;
};
