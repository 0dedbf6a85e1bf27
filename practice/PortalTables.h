#pragma once
#include "CardMatches.h"
#include "PortalBots.h"
#include "PortalPlaces.h"

#include <QSet>
#include <functional>

/// The portal's tables: joining, creating and leaving one with notices to the
/// players already there, the room's information, readiness and the start of
/// a match, and the table's chat. The rules of each game come with the game.
class PortalTables {
public:
    // Requests
    static constexpr quint8 signOut = 4;
    static constexpr quint8 createRoom = 20;
    static constexpr quint8 joinRoom = 22;
    static constexpr quint8 leaveRoom = 25;
    static constexpr quint8 chatRoom = 26;
    static constexpr quint8 updatePeers = 28;
    static constexpr quint8 getRoomInfo = 29;
    static constexpr quint8 emotion = 64;
    static constexpr quint8 iconChat = 124;
    static constexpr quint8 inviteToPlay = 51;
    // Actions at a table, in "type"
    static constexpr qint32 ready = 201;
    static constexpr qint32 unready = 205;
    static constexpr qint32 playersInRoom = 220;
    // Notices
    static constexpr quint8 joined = 1;
    static constexpr quint8 left = 2;
    static constexpr quint8 matchStarted = 6;
    static constexpr quint8 readied = 7;
    static constexpr quint8 matchEnded = 10;
    static constexpr quint8 unreadied = 15;
    static constexpr quint8 ownerPassed = 17;
    static constexpr quint8 chatLine = 20;
    /// A line for the speaker's speech bubble, and an emoticon over his seat.
    static constexpr quint8 seatChatLine = 49;
    static constexpr quint8 seatIcon = 76;
    static constexpr quint8 invitation = 21;
    static constexpr quint8 roomOpened = 83;
    static constexpr quint8 roomClosed = 84;

    static constexpr auto matchRunning = "Ván đang diễn ra, bạn sẽ rời bàn khi ván kết thúc";
    /// Seconds of a turn, as the join reply tells.
    static constexpr qint32 intervalPlay = 30;

    /// Answers `server`'s table requests; all of them must outlive it.
    PortalTables(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places);

    /// Ends the match at a table, as its game does when the hand is settled; false when none runs there.
    bool finishMatch(qint32 tableId);
    /// The card tables' matches.
    CardMatches& matches() { return m_matches; }
    /// Opens a standing table behind a password in a lobby, for a road to join; its id, or none for an unknown lobby.
    std::optional<qint32> openLocked(qint32 lobbyId, qint64 bet, const QString& password);

    // Around the match: removals, money between seats, seats held for a player who went
    static constexpr quint8 removed = 5;
    static constexpr quint8 chipsChanged = 16;
    /// Removes a seated player at once; the table hears it, he too. False when he sits not there.
    bool kick(qint32 tableId, qint32 accountId);
    /// One of the portal's own players sits down at a table, or one gets up, as between two matches; false
    /// when no table has that id or nobody can.
    bool botsChange(qint32 tableId);
    /// Moves `amount` from one seated player to another in one booking and tells the table; why not, or none when done.
    std::optional<QString> moveChips(qint32 tableId, qint32 from, qint32 to, qint64 amount);
    /// A seated player's line in his speech bubble, as his app sends it; false when he sits not there.
    bool say(qint32 tableId, qint32 accountId, const QString& text);
    /// A seated player's emoticon over his seat, as his app sends it; false when he sits not there or it is no emoticon.
    bool showEmoticon(qint32 tableId, qint32 accountId, qint32 number);
    /// A seated player's line to the table's chat, as his app sends it; false when he sits not there.
    bool roomLine(qint32 tableId, qint32 accountId, const QString& text);
    /// The portal's own players' change between two matches; none keeps them still.
    std::function<std::optional<PortalBots::Change>(PortalPlaces::Table&)> botsBetweenMatches;

private:
    ScriptedReply join(const PortalRequest& request);
    ScriptedReply create(const PortalRequest& request);
    ScriptedReply leave(const PortalRequest& request);
    ScriptedReply roomInformation(const PortalRequest& request);
    ScriptedReply act(const PortalRequest& request);
    ScriptedReply chat(const PortalRequest& request);
    /// A seated player's line to his table under `notice`; false when he sits not there or it is empty.
    bool tellLine(qint32 tableId, qint32 accountId, const QString& text, quint8 notice, qint32 type);
    /// An emoticon over the sender's seat, for the whole table; nothing is answered.
    ScriptedReply icon(const PortalRequest& request);
    /// Asks everyone who watches the table's lobby without a seat to come and play.
    ScriptedReply invite(const PortalRequest& request);
    ScriptedReply seat(PortalPlaces::Player player, PortalPlaces::Table& table);
    ScriptedReply readiness(qint32 session, PortalPlaces::Table& table, bool isReady);
    /// Takes the session off its table and tells those who stay.
    void standUp(qint32 session);
    void tellTable(const PortalPlaces::Table& table, const ScriptedReply& notice, qint32 except = 0);
    /// Hears the matches' ends and moves for those who went mid-match.
    void followMatches();
    /// A session goes: mid-match its seat waits for the match's end, else it stands up.
    void standUpOrHold(qint32 session);
    /// Once a match has ended: who cannot cover the stake is removed, who went stands up, bots come and go.
    void afterMatch(qint32 tableId);
    void botsComeAndGo(PortalPlaces::Table& table);
    /// The seat a player's account holds at `table` under another session, as after he dropped.
    static PortalPlaces::Player* heldSeat(PortalPlaces::Table& table, qint32 accountId, qint32 session);
    /// The player's balance: the book's for a person, the seat's own for a bot.
    qint64 balanceOf(const PortalPlaces::Player& player) const;
    void tellLobby(qint32 lobbyId, const ScriptedReply& notice, qint32 except);

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    CardMatches m_matches{m_server, m_places, m_accounts};
    /// Accounts that signed out mid-match: their seats wait for its end.
    QSet<qint32> m_away;
    /// What waits for the end of a match's notices; it goes with the tables.
    QObject m_afterMatch;
};
