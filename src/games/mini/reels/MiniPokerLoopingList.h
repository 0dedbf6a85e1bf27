#pragma once
#include "Card.h"
#include "KivoLoopingList.h"

#include <QQmlListProperty>

/// The still panel of a card column: card view i stands where strip item i of the window does.
class MiniPokerLoopingListResult : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Card> cards READ cardList)

public:
    using Component::Component;

    void SetData(const QList<CardData>& records);

    QList<Card*> cards;

private:
    QQmlListProperty<Card> cardList() { return {this, &cards}; }
};

/// A card column of mini poker and Trên Dưới: each result is a card number
/// 0 to 51, rank n / 4 + 1 and face n mod 4 + 1, appended above the window.
class MiniPokerLoopingList : public KivoLoopingList {
    Q_OBJECT
    QML_ELEMENT
    /// The rank the idle strip shows.
    Q_PROPERTY(int startCard MEMBER startCard)

public:
    using KivoLoopingList::KivoLoopingList;

    static constexpr auto tweenId = "MiniGameTweenId";
    /// A spin's cards: its machine turns a column's ten cards twice over.
    static constexpr int spinCards = 20;
    /// The rank (1 to 13) and face (1 to 4) of card number `n`.
    static std::pair<int, int> decode(int n) { return {n / 4 + 1, n % 4 + 1}; }
    /// The record a card view shows for rank `card` and face `face` (1 to 4): the deck's suits run from 0.
    static CardData record(int card, int face) { return CardData(card, face - 1); }

    void UpdateUI(int roomId) override;
    int spinItems() const override { return restCount + spinCards; }
    QQuickItem* CreateItem(QQuickItem* parent, int card, int face);
    MiniPokerLoopingListResult* result() const;

    int startCard = 1;

protected:
    Routine DoSpin(double time, QList<int> results) override;

private:
    static Card* cardOf(QQuickItem* item);
};
