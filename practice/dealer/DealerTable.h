#pragma once
#include "DealerRules.h"
#include "MatchSettlement.h"
#include "PortalPlaces.h"

#include <QHash>
#include <QSet>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <array>
#include <chrono>
#include <functional>
#include <optional>

/// One table the house keeps: its matches, state by state, with the bets on
/// its six pots, the dealer seat, the pots the dealer sells and those bought,
/// and its bots' part in them. Its rules are the portal's own: the throw, the
/// winning pots and their rates. At the end the house, the seated dealer or a
/// pot's buyer takes the other side of every bet, and the match's money moves
/// in the portal's one settlement, which tells each player his own change.
class DealerTable {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr qint32 pots = 6, houseSeat = -2, standing = -1;

    // Table requests, in "type"
    static constexpr qint32 bet = 214, cancelBet = 219, sitDown = 224, takeDealer = 225, giveUpDealer = 226,
                            sellPot = 227, buyPot = 228, takeAll = 229, standUp = 230, players = 220;
    // Notices
    static constexpr quint8 matchStarted = 6, matchEnded = 10, betPlaced = 38, betCancelled = 58, seated = 63,
                            tookDealer = 64, gaveUpDealer = 65, soldPot = 66, boughtPot = 67, tookAll = 68,
                            returnedPots = 69, stood = 70, roomState = 71;

    enum class Game : quint8 { xocDia, bauCua, taiXiu };
    /// The new numbering's states; the old one counts from the deal (0) to the settling (4).
    enum State : qint32 { idle = -1, waiting = 0, dealing = 1, betting = 2, selling = 3, buying = 4, ending = 5, settling = 6 };

    struct Lucky {
        qint32 pot = 0;  // from 0
        qint32 rate = 2;
    };
    /// How a table tells its humans; the bots hear nothing.
    using Teller = std::function<void(const ScriptedReply& notice)>;
    /// A player's balance as the account book has it.
    using Balance = std::function<qint64(const PortalPlaces::Player& player)>;
    /// How a match's money moves: the portal's one settlement.
    using Settle = std::function<std::optional<MatchSettlement::Outcome>(PortalPlaces::Table& table,
                                                                         const QList<MatchSettlement::Result>& results)>;
    /// Tells each human at the table a notice of his own.
    using TellEach = std::function<void(const std::function<ScriptedReply(const PortalPlaces::Player& human)>& noticeFor)>;
    /// The results a table remembers for its room's information.
    static constexpr qsizetype historyKept = 30;

    DealerTable() = default;
    DealerTable(qint32 lobbyId, qint32 tableId, qint64 stake);

    static bool isDealerLobby(qint32 lobbyId);
    /// Lobbies 28 and 29: seats, a dealer seat that players take, pots sold and bought.
    static bool isNewNumbering(qint32 lobbyId) { return lobbyId == 28 || lobbyId == 29; }
    /// How long a state lasts at pace 1; 0 for one that waits on nothing.
    std::chrono::milliseconds length(qint32 state) const;
    /// The state after `state`: the house dealing skips the sale and the purchase.
    qint32 after(qint32 state) const;
    qint32 betState() const;
    qint32 dealState() const;
    qint32 endState() const;

    // The clock
    /// Moves on to whatever is due at `now`, with the table's players; `pace` divides every wait.
    void advance(PortalPlaces::Table& table, Clock::time_point now, double pace, const Teller& tell,
                 const Balance& balance);
    /// Ends the running state now: the next advance moves on.
    void endStateNow() { m_due = {}; }
    /// Between a match's end and the next bets (the rest, at the new rooms the wait, and the deal), ends the running
    /// state now and each one after it as it begins, so the bets open at once; from the bets to the end it changes
    /// nothing. False at the dealer's Tài Xỉu, whose deal is its betting.
    bool endDealNow();
    void makeNextLucky(Lucky lucky) { m_forcedLucky = lucky; }
    /// Where the match's money goes and how each player hears his part.
    void payThrough(Settle settle, TellEach tellEach);
    /// Fixes the next throw (coins 0 or 1, or dice 1 to 6); false when the game cannot show it.
    bool fixThrow(const QList<qint32>& faces);
    const DealerRules::Game& rules() const;
    /// The last results, oldest first; none at the dealer's Tài Xỉu.
    const QJsonArray& history() const { return m_history; }

    // Requests of a player at the table; an empty reply when the notices answer it
    ScriptedReply act(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body,
                      const Teller& tell, const Balance& balance);

    // What the table tells
    QJsonObject user(const PortalPlaces::Player& player, const Balance& balance) const;
    QJsonArray users(const PortalPlaces::Table& table, const Balance& balance) const;
    QJsonObject room(Clock::time_point now) const;
    QJsonObject turnData(const PortalPlaces::Table& table, const Balance& balance, Clock::time_point now) const;

    qint32 state() const { return m_state; }
    std::array<qint64, pots> potTotals() const;
    qint64 betOf(qint32 accountId) const;
    /// The account id of the player in the dealer seat; 0 while the house deals.
    qint32 dealer() const { return m_dealer; }
    const QHash<qint32, qint32>& buyers() const { return m_buyers; }
    QList<qint32> sold() const { return m_sold; }
    std::optional<Lucky> lucky() const { return m_lucky; }

    /// One bot bet while bets are open; false when none can.
    bool botBet(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);
    /// A bet that the seated bot `accountId` places on `pot` (from 1) at the next betting, at once while bets are
    /// open, checked as any bet: none when it is placed or waits for the bets to open, else why it is refused.
    /// One refused as the bets open is logged and dropped; a bot with an ordered bet places no other that match.
    std::optional<QString> orderBotBet(PortalPlaces::Table& table, qint32 accountId, qint32 pot, qint64 amount,
                                       const Teller& tell, const Balance& balance);

private:
    void enter(PortalPlaces::Table& table, qint32 state, Clock::time_point now, double pace, const Teller& tell,
               const Balance& balance);
    void deal(const Teller& tell);
    void returnPots(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);
    void endMatch(PortalPlaces::Table& table, const Balance& balance);
    /// Who takes the other side of the bets on `pot`: its buyer, the seated dealer or the house.
    qint32 counterparty(const PortalPlaces::Table& table, qint32 pot) const;
    QJsonObject endNotice(const PortalPlaces::Player& human, const QJsonObject& vi, const QList<qint32>& faces,
                          const QHash<qint32, qint64>& paid, const QJsonArray& users,
                          const MatchSettlement::Outcome& outcome, const Balance& balance) const;
    void botsBeforeTheMatch(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);
    void botDealerSells(PortalPlaces::Table& table, const Teller& tell);
    void botsBuy(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);
    void botDealerLeaves(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);
    void planBotBets(const PortalPlaces::Table& table, Clock::time_point now, double pace);
    bool dealerSeatMoves() const;
    /// A state between a match's end and the next bets.
    bool beforeBets(qint32 state) const;
    qint32 maxSold() const { return m_game == Game::xocDia ? 2 : 3; }
    /// The pots a player may bet on: the dealer's Tài Xỉu has two.
    qint32 potCount() const { return m_game == Game::taiXiu ? 2 : pots; }

    struct Refusal {
        quint8 result;
        const char* why;
    };
    /// Why a bet of `amount` on `pot` (from 1) by `player` is refused now; none when it may stand.
    std::optional<Refusal> betRefusal(const PortalPlaces::Player& player, qint32 pot, qint64 amount,
                                      const Balance& balance) const;
    struct OrderedBet {
        qint32 accountId;
        qint32 pot;
        qint64 amount;
    };
    /// Places the bets ordered for the bots, as the bets open.
    void placeOrderedBets(PortalPlaces::Table& table, const Teller& tell, const Balance& balance);

    ScriptedReply placeBet(PortalPlaces::Table& table, PortalPlaces::Player& player, const QJsonObject& body,
                           const Teller& tell, const Balance& balance);
    ScriptedReply cancel(PortalPlaces::Table& table, const PortalPlaces::Player& player, const Teller& tell,
                         const Balance& balance);
    ScriptedReply seat(PortalPlaces::Table& table, PortalPlaces::Player& player, bool down, const Teller& tell,
                       const Balance& balance);
    ScriptedReply takeSeat(PortalPlaces::Table& table, PortalPlaces::Player& player, const Teller& tell,
                           const Balance& balance);
    ScriptedReply leaveSeat(PortalPlaces::Table& table, PortalPlaces::Player& player, const Teller& tell,
                            const Balance& balance);
    ScriptedReply sell(const PortalPlaces::Player& player, qint32 pot, const Teller& tell);
    ScriptedReply buy(const PortalPlaces::Player& player, qint32 pot, const Teller& tell, const Balance& balance);
    ScriptedReply all(const PortalPlaces::Player& player, const Teller& tell);
    void accept(const PortalPlaces::Player& player, qint32 pot, qint64 amount, const Teller& tell,
                const Balance& balance);
    /// The dealer seat's new holder, or the house's with none; `toSeat` is where the last one goes.
    void seatDealer(PortalPlaces::Table& table, PortalPlaces::Player* holder);
    QJsonArray potSlots() const;

    qint32 m_lobbyId = 0, m_tableId = 0;
    qint64 m_stake = 0;
    Game m_game = Game::bauCua;
    qint32 m_state = idle;
    Clock::time_point m_due, m_entered;
    std::chrono::milliseconds m_stateLength{0};
    QHash<qint32, std::array<qint64, pots>> m_bets;  // account id to its money on the pots
    qint32 m_dealer = 0;
    bool m_botDealer = false;
    QList<qint32> m_sold;             // pots from 1 the dealer sells
    QHash<qint32, qint32> m_buyers;   // pot from 1 to the account id of its buyer
    bool m_tookAll = false;
    std::optional<Lucky> m_lucky, m_forcedLucky;
    /// Each state up to the bets ends as it begins.
    bool m_dealEnds = false;
    QList<Clock::time_point> m_botBets;  // when the match's bot bets are due
    QList<OrderedBet> m_orderedBets;     // the bots' bets ordered for the next betting
    QSet<qint32> m_ordered;              // the bots whose bets this match were ordered: they place no others
    std::optional<QList<qint32>> m_forcedThrow;
    QJsonArray m_history;
    Settle m_settle;
    TellEach m_tellEach;
};
