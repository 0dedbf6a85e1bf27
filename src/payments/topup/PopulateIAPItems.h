#pragma once
#include "Component.h"

#include <QQmlComponent>

class QQuickItem;

/// Fills the store page once with `numberToCreate` packs made from its
/// template: pack i costs i00.000 Đ for i.000.000 Xu and i0 vouchers.
class PopulateIAPItems : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER itemTemplate REQUIRED)
    Q_PROPERTY(QQmlComponent* secondTemplate MEMBER secondTemplate)
    Q_PROPERTY(int numberToCreate MEMBER numberToCreate)

public:
    using Component::Component;

    /// The texts of pack `i`: its price, its Xu and its vouchers.
    static QString priceText(int i) { return QString::number(i) + QStringLiteral("00.000 Đ"); }
    static QString xuText(int i) { return QString::number(i) + QStringLiteral(".000.000 Xu"); }
    static QString voucherText(int i) { return QStringLiteral("+") + QString::number(i) + QStringLiteral("0 Voucher"); }

    /// `numberToCreate` copies of the second template, as they are.
    void Populate();

    QQmlComponent* itemTemplate = nullptr;
    QQmlComponent* secondTemplate = nullptr;
    int numberToCreate = 0;

protected:
    void started() override;
};
