#pragma once
#include "GameManager.h"
#include "Lifetime.h"
#include "TableRecords.h"
#include "WarpClient.h"

#include <QByteArray>

/// The controller of a dealer table. It keeps no table state of its own: it
/// turns each message of the server into calls on the dealer table's view
/// controller, which holds the seats, the room, the pots and the chips. It
/// hears the table's events from its creation until it goes with the scene.
class CasinoGameManager : public GameManager {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameManager::GameManager;

    /// Fills the table from the room record the join brought, and asks for the room's information.
    void LoadScene() override;
    /// The room-state machine: the record's state, the board resets it calls for and the buttons.
    void HandleRoomState(RoomInfo room, bool isNotiRoomChange);

    // The server's messages
    void _wc_OnGetRoomInfo(qint32 requestType, qint32 resultCode, const QByteArray& payLoad);
    void _wc_OnRoomStateChanged(const QByteArray& payLoad, WarpContentTypeCode type);
    void _wc_OnSetBet(const CasinoTurnData& casinoTurn);
    void _wc_OnClearBet(const CasinoTurnData& data);
    void Wc_OnJoinRoom(const Room& data);
    void _wc_OnLeaveRoom(const Room& data, qint32 resultCode);
    void Wc_OnUserSitDownDone(const CasinoData& data);
    void Wc_OnUserStandUpDone(const CasinoData& data);

    /// A board reset's wait after the round's settling begins.
    static constexpr Seconds resetAfterSettling{2.5};

protected:
    void AddListener() override;
    void RemoveListener() override;
    void OnUnloadScene() override { RemoveListener(); }

private:
    /// The lobbies whose states are numbered from the dealer's wait (STOP -1 to CALCULATE 6).
    static bool newNumbering();
    void refreshPlayersInRoom() const;
    /// Frees a seat's view and takes the user off the board.
    static void emptySeat(qint32 userId);

    Lifetime m_listening;
};
