#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// Holds the design canvas (1280×720 unless set) centred in the item around
/// it, scaled to that item's width, its height or a blend of the two:
/// `matchWidthOrHeight` 0 fits the width, 1 the height, and values between
/// mix the two scales logarithmically.
class CanvasScaler : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF referenceResolution READ referenceResolution WRITE setReferenceResolution NOTIFY scalingChanged)
    Q_PROPERTY(double matchWidthOrHeight READ matchWidthOrHeight WRITE setMatchWidthOrHeight NOTIFY scalingChanged)

public:
    explicit CanvasScaler(QQuickItem* parent = nullptr);

    QSizeF referenceResolution() const { return m_reference; }
    void setReferenceResolution(QSizeF size);
    double matchWidthOrHeight() const { return m_match; }
    void setMatchWidthOrHeight(double match);

signals:
    void scalingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void follow(QQuickItem* around);
    void fit();

    QSizeF m_reference{1280, 720};
    double m_match = 0;
    QMetaObject::Connection m_width, m_height;
};
