#pragma once
#include "CardGameManager.h"
#include "card/betting/BettingTable.h"

#include <QPointer>
#include <memory>

struct CasinoTurnData;

/// The Xì Dách table, against the room's owner, who banks: two cards each,
/// then in turn the player draws ("Rút") or stands ("Dằn"); the portal
/// values every own hand and its value stands under it. In his turn the
/// owner draws too and, from 16 points, checks a seat or all of them on the
/// check cover: each checked hand turns up with its value and its money
/// floats over the seat at once.
class XiDachGameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit XiDachGameManager(QQuickItem* parent = nullptr);
    ~XiDachGameManager() override;

    static inline const QString Btn_Rut = QStringLiteral("XIDACH_boc_btn");
    static inline const QString Btn_Dan = QStringLiteral("XIDACH_dan_btn");
    static inline const QString Btn_CheckUser = QStringLiteral("XIDACH_check_btn");
    static inline const QString Btn_CancelCheck = QStringLiteral("XIDACH_cancel_btn");
    static inline const QString drawWord = QStringLiteral("Hoà");
    /// The end's countdown to the next match, and the beat before the buttons between matches.
    static constexpr int endCountdown = 5;
    static constexpr Seconds buttonsAfterEnd{0.5};
    static constexpr Seconds drawFlight{0.5};
    /// A drawn own card settles into the hand this long after it lands.
    static constexpr Seconds settleInHand{0.5};
    static constexpr Seconds sizeSettle{0.1};

    /// A hand's words by the portal's type: "QUẮC", "NGŨ LINH", "XÌ DÁCH", "XÌ BÀNG", else the point.
    static QString ValueCardHand(int type, int point);
    /// The column of the chip games' shared table that Xì Dách fills in.
    static BettingColumn column();
    /// The buttons after an own drawn card, for the owner or a player, at `point` with `cards` cards of `type`.
    static QStringList buttonsAfterDraw(bool owner, int point, int cards, int type);
    /// The buttons of a turn: none unless it is the own one.
    static QStringList buttonsAtTurn(bool mine, bool owner, int type, int point);

    int pointCard = 0;
    int handType = 0;
    /// The own hand's value, made on first use and reused.
    QQuickItem* valueLabel() const { return txtValueCard; }

    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSetTurn(const TurnData& data) override;
    void Instance_OnSubmitTurn(const TurnData& data) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSizeChanged() override;
    /// A refused play leaves the hand where it lies, every card let down.
    void _wc_OnSubmitFailed() override;

    void OnPlayerGetCard(const PHOM_TurnData& data);
    void OnUserCheckCard(const TurnData& data);
    void _wc_OnCardsChanged(const TurnData& turn);
    void _wc_OnSetSubmitSuite(const TurnData& turn);
    void _wc_OnShowHand(const TurnData& turn);
    void _wc_OnNotifySetBet(const CasinoTurnData&) {}
    void _wc_OnNotifyChickenBet(const CasinoTurnData& turn);
    void ShowValueHandCard(const PHOM_TurnData& data, bool isStart);
    void ShowValueHandCard(const TurnData& data, bool isStart);
    /// Lays the played cards of every seat in a row at its mark.
    void ChangeCardsOnBoard();

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    void showValue(int type, int point, bool isStart, int cards);
    void hideValue();
    /// The money over a checked or listed user's avatar, or "Hoà" when none moved.
    static void floatMoney(const UserData& user);

    Lifetime m_xiDachEvents;
    std::unique_ptr<BettingTable> m_betting;
    QPointer<QQuickItem> txtValueCard;
};
