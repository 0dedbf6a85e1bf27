#pragma once
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// A picture that arrives as Base64 text in a reply, such as a payment's scan
/// code: decoded once, kept as an image and drawn scaled into the item, sharp
/// at its edges.
class DecodedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)

public:
    explicit DecodedPicture(QQuickItem* parent = nullptr) : QQuickPaintedItem(parent) {}

    /// The JPEG or PNG in `base64`, after every "data:image/jpeg;base64," is taken out; none when
    /// the text is empty, not Base64 or no picture.
    static std::optional<QImage> decode(QString base64);

    /// Shows the picture in `base64` and true; false, keeping the picture shown, when it holds none.
    bool show(const QString& base64);
    void clear();
    bool hasPicture() const { return !m_image.isNull(); }
    QImage image() const { return m_image; }

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    QImage m_image;
};
