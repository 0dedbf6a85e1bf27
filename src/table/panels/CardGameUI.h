#pragma once
#include "InGameUI.h"
#include "widgets/Label.h"

#include <QColor>
#include <QList>
#include <QQmlListProperty>

/// The panel of the card tables that play without chips: their buttons and
/// the result labels of a Mậu Binh arrangement's three chi, each on a plate
/// that shows and hides with it.
class CardGameUI : public InGameUI {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Label> chiInfoTxts READ chiList)
    /// The slots of the 13 cards of a Mậu Binh arrangement.
    Q_PROPERTY(QQmlListProperty<QQuickItem> mauBinhCardsTransform READ slotList)
    Q_PROPERTY(QColor colorOfLung MEMBER colorOfLung)
    Q_PROPERTY(QColor colorDefault MEMBER colorDefault)

public:
    using InGameUI::InGameUI;

    static inline const QString lung = QStringLiteral("Binh lủng");

    /// More than two names fill the labels (an empty name hides its plate); fewer hide them all.
    Q_INVOKABLE void SetChiInfo(const QStringList& chis);
    QColor GetColorOfChi(const QString& nameChi) const { return nameChi == lung ? colorOfLung : colorDefault; }
    /// Card tables show nothing of the room here.
    void UpdateRoom(const RoomInfo&) override {}

    QList<Label*> chiInfoTxts;
    QList<QQuickItem*> MAUBINHCardsTransform;
    QColor colorOfLung{0xFF, 0x6B, 0x5A};
    QColor colorDefault{0xFF, 0xE9, 0xA8};

private:
    QQmlListProperty<Label> chiList() { return {this, &chiInfoTxts}; }
    QQmlListProperty<QQuickItem> slotList() { return {this, &MAUBINHCardsTransform}; }
};
