#pragma once
#include "CardGameManager.h"
#include "card/betting/BettingTable.h"

#include <QPointer>
#include <memory>

class ChipSprite;

/// The Poker table: two own cards and a board of five that the server deals
/// round by round. The blinds post at one and two room bets and the dealer's
/// mark moves on; on his turn the player checks ("Xem") when he owes
/// nothing, else calls ("Theo"), raises by the slider ("Tố") or folds
/// ("Úp bỏ"). His hand's name, as the server names it, follows the board;
/// each round's bets fly to the pot. At the showdown the hands turn up with
/// their names, the winners' best five light up and the pots fly to their takers.
class PokerGameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PokerGameManager(QQuickItem* parent = nullptr);
    ~PokerGameManager() override;

    static inline const QString checkButton = QStringLiteral("POKER_check_btn");
    /// How long after the deal the hand's name shows.
    static constexpr Seconds nameAfter{1};
    /// Where the own hand's name stands: over the hand, clear of its cards.
    static constexpr double handLabelRise = 2.3;
    /// The round pot's words, under its chip.
    static constexpr double potLabelDrop = 0.5;
    /// The raise slider's least value, in room bets: a big blind.
    static constexpr int fewestSteps = 2;

    /// The name of a hand type as the server numbers it; "MẬU THẦU" for any it does not name.
    static QString ValueCardHand(int type);
    /// The buttons of a turn: check when he owes nothing, else call; raise and fold always; none on another's.
    static QStringList turnButtons(bool mine, bool newTurn);

    BettingTable& betting() { return *m_betting; }
    const QList<qint32>& foldUserIds() const { return m_betting->foldUserIds; }
    qint64 currentPot = 0;
    /// The own hand's name, made on its first use and reused.
    QPointer<QQuickItem> TxtValueHand;
    /// The round pot's amount and its chip, made on their first use and reused.
    QPointer<QQuickItem> valueTxtPot;
    QPointer<QQuickItem> objChipPot;

    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSetTurn(const TurnData& data) override;
    void Instance_OnSubmitTurn(const TurnData& data) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// No card of the hand is picked by a tap.
    void touchAt(QPointF) override {}

    void _wc_OnUserCall(const TurnData& turn);
    void _wc_OnUserFold(const TurnData& turn);
    void _wc_OnUserRaise(const TurnData& turn);
    void _wc_OnCalculatePot(const TurnData& turn);
    void _wc_OnNotifyChickenBet(const CasinoTurnData& turn);
    void OnCommunityCardTurn(const TurnData& turn);
    void SetHandCardValue(const TurnData& turn);
    void CalcuPotEachRound(const TurnData& turn);
    void ShowHighlightBestCard(const QList<CardData>& lstBest);

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    BettingColumn column();
    /// Where the pots lie: the table's pot mark, in the cards' world.
    static QPointF potPlace();
    /// A pooled chip at `from` flying to `to` (world places), half its size, back to the pool when it lands.
    static void flyChip(QPointF from, QPointF to);
    void hideRoundPot();
    /// One player's part of the showdown: his hand turned up, his seat filled again and his money floated.
    void reveal(const UserData& user, bool special);

    Lifetime m_pokerEvents;
    std::unique_ptr<BettingTable> m_betting;
};
