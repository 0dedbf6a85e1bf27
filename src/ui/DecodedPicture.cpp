/*
 * Turns Base64 text into an image and paints it. show and clear are the two places that change the
 * kept image, and both announce it and ask for a repaint.
 */
#include "DecodedPicture.h"

#include <QPainter>

std::optional<QImage> DecodedPicture::decode(QString base64)
{
    base64.remove(QStringLiteral("data:image/jpeg;base64,"));
    if (base64.isEmpty())
        return std::nullopt;
    // One invalid character refuses the whole text; the default decoding would skip it and yield
    // damaged bytes.
    const auto bytes = QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes)
        return std::nullopt;
    QImage image = QImage::fromData(*bytes);
    if (image.isNull())
        return std::nullopt;
    return image;
}

bool DecodedPicture::show(const QString& base64)
{
    // Decoded before the kept image is touched, so a failure leaves the old picture and sends no
    // signal.
    const std::optional<QImage> image = decode(base64);
    if (!image)
        return false;
    m_image = *image;
    emit pictureChanged();
    update();
    return true;
}

void DecodedPicture::clear()
{
    if (m_image.isNull())
        return;
    m_image = QImage();
    emit pictureChanged();
    update();
}

void DecodedPicture::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    // Fitted whole into the item, centred.
    const QSizeF fitted = QSizeF(m_image.size()).scaled(size(), Qt::KeepAspectRatio);
    // A 100 x 100 picture in a 300 x 200 item is drawn 200 x 200 at x 50, y 0.
    const QRectF target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter->drawImage(target, m_image);
}
