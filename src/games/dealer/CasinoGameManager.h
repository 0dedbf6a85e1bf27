#pragma once
#include "CasinoRoomStates.h"
#include "GameManager.h"
#include "Lifetime.h"
#include "TableRecords.h"
#include "WarpClient.h"

#include <QByteArray>

/// The controller of a dealer table. It keeps no table state of its own: it
/// turns each message of the server into calls on the dealer table's view
/// controller, which holds the seats, the room, the pots, the chips and the
/// bowl. It hears the table's events from its creation until it goes with
/// the scene, and whatever it has put off (a state's toast, the board's
/// reset, the leave after the match) goes with it.
class CasinoGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    /// Fills the table from the room record the join brought, and asks for the room's information.
    void LoadScene() override;
    /// The room-state machine: the record's state by its numbering's table, then the room, the buttons and the countdown.
    void HandleRoomState(RoomInfo room, bool isNotiRoomChange);

    // The server's messages
    void _wc_OnGetRoomInfo(qint32 requestType, qint32 resultCode, const QByteArray& payLoad);
    void _wc_OnStartMatch(const QByteArray& payLoad);
    /// The end of a match, the step every game takes first: the toggles go, and the leave the player asked for.
    virtual void _wc_OnEndMatch(const QByteArray& payLoadBytes);
    void _wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type);
    void _wc_OnSetBet(const CasinoTurnData& casinoTurn);
    void _wc_OnClearBet(const CasinoTurnData& data);
    void Wc_OnJoinRoom(const Room& data);
    void _wc_OnLeaveRoom(const Room& data, qint32 resultCode);
    void _wc_OnGetPlayers(const QList<UserData>& users);
    void _wc_OnReconnected(qint32 resultCode);

    // The dealer's notices
    void Wc_OnUserSitDownDone(const CasinoData& data);
    void Wc_OnUserStandUpDone(const CasinoData& data);
    void Wc_OnUserPassOwnerDone(const CasinoData& data);
    void Wc_OnUserTakeOwnerDone(const CasinoData& data);
    void Wc_OnOwnerSellPotDone(const CasinoData& data);
    void Wc_OnUserBuyPotDone(const CasinoData& data);
    void Wc_OnReturnBetDone(const CasinoData& data);
    void Wc_OnOwnerTakeAllDone(const CasinoData& data);

    /// How many deals this table has begun: a match's payout still running when the count moves is overtaken.
    quint64 dealsBegun() const { return m_deals; }

    /// The leave after the match, once the end-of-match notice is in.
    static constexpr Seconds autoLeaveDelay{3};
    /// The returned pots' texts stand this far apart, in world units.
    static constexpr double returnedLineStep = 0.75;

protected:
    void AddListener() override;
    void RemoveListener() override;
    void OnUnloadScene() override { RemoveListener(); }

    /// The class's name for the debug lines.
    QString name() const;

private:
    static CasinoRoomStates::Numbering numbering();
    void act(const CasinoRoomStates::Row& row, const RoomInfo& room);
    void toast(const CasinoRoomStates::Row& row);
    void refreshPlayersInRoom() const;
    void askRoomInformation() const;
    /// Frees a seat's view and takes the user off the board.
    static void emptySeat(qint32 userId);

    Lifetime m_listening;
    quint64 m_deals = 0;
};
