#include "BundlePrefab.h"

#include "Engine.h"
#include "widgets/Picture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cmath>
#include <numbers>

Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace {
constexpr double largestExtent = 4096;

bool isPlainName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,80}$"));
    return plain.match(name).hasMatch();
}

std::optional<QRectF> rectOf(const QJsonValue& value)
{
    const QJsonArray numbers = value.toArray();
    if (numbers.size() != 4)
        return std::nullopt;
    double v[4];
    for (int i = 0; i < 4; ++i) {
        if (!numbers[i].isDouble() || std::abs(numbers[i].toDouble()) > largestExtent)
            return std::nullopt;
        v[i] = numbers[i].toDouble();
    }
    if (v[2] <= 0 || v[3] <= 0)
        return std::nullopt;
    return QRectF(v[0], v[1], v[2], v[3]);
}

QString localPath(const QUrl& url)
{
    return url.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + url.path() : url.toLocalFile();
}
}  // namespace

std::optional<PrefabDocument> PrefabDocument::parse(const QByteArray& json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonArray size = root.value(QLatin1String("size")).toArray();
    if (size.size() != 2 || size[0].toDouble() <= 0 || size[1].toDouble() <= 0 || size[0].toDouble() > largestExtent
        || size[1].toDouble() > largestExtent)
        return std::nullopt;
    PrefabDocument document;
    document.size = {size[0].toDouble(), size[1].toDouble()};
    for (const QJsonValue& entry : root.value(QLatin1String("layers")).toArray()) {
        if (document.layers.size() == maximumLayers)
            break;
        const QJsonObject fields = entry.toObject();
        PrefabLayer layer;
        layer.sprite = fields.value(QLatin1String("sprite")).toString();
        const auto rect = rectOf(fields.value(QLatin1String("rect")));
        layer.opacity = std::clamp(fields.value(QLatin1String("opacity")).toDouble(1), 0.0, 1.0);
        layer.spin = fields.value(QLatin1String("spin")).toDouble(0);
        layer.bob = fields.value(QLatin1String("bob")).toDouble(0);
        if (fields.contains(QLatin1String("pulse")))
            layer.pulse = std::clamp(fields.value(QLatin1String("pulse")).toDouble(1), 0.0, 1.0);
        layer.period = fields.value(QLatin1String("period")).toDouble(2);
        if (!isPlainName(layer.sprite) || !rect || !(layer.period > 0) || std::abs(layer.spin) > 3600
            || std::abs(layer.bob) > largestExtent) {
            qCWarning(lcUi) << "a scene object's layer is refused: unfit sprite name or numbers";
            continue;
        }
        layer.rect = *rect;
        document.layers.append(layer);
    }
    return document;
}

void BundlePrefab::setSource(const QUrl& source)
{
    if (m_source == source)
        return;
    m_source = source;
    build();
    emit sourceChanged();
}

void BundlePrefab::build()
{
    for (const auto& picture : std::exchange(m_pictures, {}))
        delete picture.data();
    m_document.reset();
    requestFrames(false);
    if (m_source.isEmpty())
        return;
    QFile file(localPath(m_source));
    if (file.open(QIODevice::ReadOnly))
        m_document = PrefabDocument::parse(file.readAll());
    if (!m_document) {
        qCWarning(lcUi) << "not a scene object:" << m_source.fileName();
        return;
    }
    setImplicitSize(m_document->size.width(), m_document->size.height());
    const QString folder = localPath(m_source.adjusted(QUrl::RemoveFilename));
    for (const PrefabLayer& layer : m_document->layers) {
        auto* picture = new Picture(this);
        for (const char* extension : {".svg", ".png"})
            if (const QString path = folder + layer.sprite + QLatin1String(extension); QFile::exists(path)) {
                picture->setSourcePath(path);
                break;
            }
        if (!picture->isLoaded())
            qCWarning(lcUi).noquote() << "a scene object lacks its sprite" << layer.sprite;
        picture->setSize(layer.rect.size());
        picture->setTransformOrigin(QQuickItem::Center);
        m_pictures.append(picture);
    }
    place(hasEngine() ? engine().clock().time() : 0);
    requestFrames(true);
}

void BundlePrefab::frame() { place(engine().clock().time()); }

void BundlePrefab::place(double time)
{
    if (!m_document)
        return;
    for (qsizetype i = 0; i < m_pictures.size() && i < m_document->layers.size(); ++i) {
        Picture* picture = m_pictures[i];
        if (!picture)
            continue;
        const PrefabLayer& layer = m_document->layers[i];
        const double phase = 2 * std::numbers::pi * time / layer.period;
        picture->setPosition({layer.rect.x(), layer.rect.y() - layer.bob * std::sin(phase)});
        // Screen angles grow clockwise; a positive spin turns the other way.
        picture->setRotation(-std::fmod(layer.spin * time, 360.0));
        const double fade = layer.pulse ? *layer.pulse + (1 - *layer.pulse) * (1 + std::cos(phase)) / 2 : 1;
        picture->setOpacity(layer.opacity * fade);
    }
}
