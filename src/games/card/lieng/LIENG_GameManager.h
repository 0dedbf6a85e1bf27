#pragma once
#include "CardGameManager.h"
#include "card/betting/BettingTable.h"

#include <QPointer>
#include <memory>

/// The Liêng table: three cards each and one round of betting. After the
/// ante every seat shows its bet; on his turn the player calls ("Theo"),
/// raises by the slider ("Tố") or folds ("Úp bỏ"), all in ("Xả láng") when
/// his money runs out. His hand's name stands under it; at the end every
/// other hand turns up with its own, a folded one face down, and the pots
/// fly to their takers. Own cards are never selected by a tap.
class LIENG_GameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LIENG_GameManager(QQuickItem* parent = nullptr);
    ~LIENG_GameManager() override;

    enum class StatusLieng { None = 0, StartMath = 1, UpdateUI = 2, EndMath = 3 };

    /// How long after a re-lay the hand's name follows it.
    static constexpr Seconds labelAfter{1};
    /// Where the own hand's name stands, above the hand's anchor.
    static constexpr double handLabelRise = 0.8;
    /// Where the start countdown stands once a match has ended: across the felt above the pots,
    /// clear of their chips and amounts, and under the money words of the seat across.
    static constexpr double countdownY = 1.0;

    /// The name of three cards, first match wins: a straight "LIÊNG", three
    /// of a kind "SÁP", three faces "ẢNH", else the point "0" to "9".
    static QString LiengLabel(const QList<CardData>& cards);
    /// The column of the chip games' shared table that Liêng fills in.
    static BettingColumn column();

    /// The buttons of a turn: call and raise on the own turn, fold too when he owes.
    static QStringList turnButtons(bool mine, bool newTurn);

    StatusLieng statusLieng = StatusLieng::None;
    bool isUserFold = false;
    BettingTable& betting() { return *m_betting; }
    /// The own hand's name, made on its first use and reused.
    QQuickItem* handLabel() const { return m_handLabel; }

    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnSetTurn(const TurnData& data) override;
    void Instance_OnSubmitTurn(const TurnData& data) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    void ReorderCardOnHand() override;
    /// No card of the hand is picked by a tap.
    void touchAt(QPointF) override {}

    void _wc_OnUserCall(const TurnData& turn);
    void _wc_OnUserFold(const TurnData& turn);
    void _wc_OnUserRaise(const TurnData& turn);
    void _wc_OnCalculatePot(const TurnData& turn);
    void _wc_OnNotifyChickenBet(const CasinoTurnData& turn);

protected:
    void AddListener() override;
    void RemoveListener() override;

private:
    void showHandLabel();
    void hideHandLabel();
    static void placeCountdown();

    Lifetime m_liengEvents;
    std::unique_ptr<BettingTable> m_betting;
    QPointer<QQuickItem> m_handLabel;
};
