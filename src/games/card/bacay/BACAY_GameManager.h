#pragma once
#include "CardGameManager.h"

#include <QPointer>
#include <QQuickItem>

struct CasinoTurnData;
struct UserData;

/// The Ba Cây table, against the owner who banks (Ba Cây) or for the chicken
/// pot (Ba Cây gà): three cards dealt face down, a tap turns one face up, the
/// show button lays the whole hand at the seat with its value, the others'
/// hands come as they show them, and the end settles with chips from the
/// losers to the host and, at Ba Cây, from him to the winners. Each value
/// label belongs to its hand and goes with it when the next deal or
/// `ClearCards` clears the board.
class BACAY_GameManager : public CardGameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using CardGameManager::CardGameManager;

    static inline const QString submitButton = QStringLiteral("BACAY_submit_btn");
    /// The chips from the host to the winners follow those from the losers after this.
    static constexpr Seconds chipsBack{1.5};
    /// The second coin burst to another's chicken-pot take follows the first after this.
    static constexpr Seconds secondBurst{0.7};

    // What the end decides, apart from its effects
    /// The host of the end's chips: at Ba Cây the first listed owner, at Ba Cây gà the first listed gain; 0 for none.
    static qint32 hostOf(const QList<UserData>& users, LobbyId lobby);
    /// The user who took the chicken pot: the first listed player with an id, place 0 and a gain; 0 for none.
    static qint32 potTakerOf(const QList<UserData>& users);
    /// The slider's room bets for a stake: 0 when the room has no bet.
    static qint64 sliderUnits(qint64 stake, qint64 roomBet) { return roomBet == 0 ? 0 : stake / roomBet; }

    void StartMatch(const QList<CardData>& cards, bool skipAnimate) override;
    void Instance_OnStartMatch(const QByteArray& payLoadBytes) override;
    void Instance_OnPassOwner(const TurnData& data) override;
    /// Turn notices change nothing at a Ba Cây table.
    void Instance_OnSetTurn(const TurnData&) override {}
    void Instance_OnSubmitTurn(const TurnData& data) override;
    void Instance_OnEndMatch(const QByteArray& payLoadBytes) override;
    /// A press turns the rightmost own card under it face up; nothing under a table button.
    void touchAt(QPointF scenePoint) override;
    void _wc_OnNotifySetBet(const CasinoTurnData& turn);
    void _wc_OnNotifyChickenBet(const CasinoTurnData& turn);

    /// One chip flies from one seat's avatar to another's; dropped, with a log line, where either has no seat.
    static void SpawnChipEfx(qint32 toId, qint32 fromId);
    /// The value labels on the board, one for each shown hand.
    const QList<QPointer<QQuickItem>>& valueLabels() const { return m_valueLabels; }

protected:
    void AddListener() override;
    void RemoveListener() override;
    void boardCleared() override;

private:
    /// Lays a shown card at its row's place and turns it up; the second card brings the hand's value.
    void layShownCard(Card* card, QPointF target, const QString& value, bool carriesValue);
    /// The hand's value under its middle card; shown for `owner` (0 the player himself).
    void placeValue(QPointF at, const QString& value, qint32 owner);
    void clearValueLabels();
    void endFor(const UserData& user, qint32 specialty, qint32 host, QList<qint32>& winners, QList<qint32>& losers);
    void flyChips(qint32 host, const QList<qint32>& winners, const QList<qint32>& losers);
    void takePot(const QList<UserData>& users);
    /// The start countdown moved clear of the shown hands, which lie on the felt until the deal.
    static void placeCountdown();
    /// Shows the stake slider set to a stake of the own user.
    static void showOwnStake(qint64 stake, bool shown);

    Lifetime m_baCayEvents;
    QList<QPointer<QQuickItem>> m_valueLabels;
};
