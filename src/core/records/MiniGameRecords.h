#pragma once
#include "TableState.h"

#include <limits>


/// One history line of a mini game, slot, the fruit slot, the roulette or the lottery.
struct HistoryBase {
    qint32 id = 0;
    QString displayName;
    QString time;
    qint64 bet = 0;
    qint64 win = 0;
    QString desc;
    qint64 add = 0;
    qint64 sub = 0;
    qint64 total = 0;
    qint32 code = 0;
    qint64 gold = 0;
    qint64 koin = 0;
    qint32 largFace = 0;
    qint32 smallFace = 0;
    qint64 betMax = 0;
    qint64 betMin = 0;
    CardData result;
    qint64 payback = 0;
    QList<qint32> faces;
    qint32 point = 0;
    qint32 isHigh = 0;
    qint32 turn = 0;
    QString numbers;
    qint64 value = 0;
    qint32 type = 0;
    QString dateTime;
    RECORD_FIELDS(id, displayName, time, bet, win, desc, add, sub, total, code, gold, koin, largFace, smallFace, betMax,
                  betMin, result, payback, faces, point, isHigh, turn, numbers, value, type, dateTime)

    /// A line that returned money reads as a return, whatever its win says.
    bool isReturn() const { return payback >= 1; }
};

/// The payload of every mini-game reply and mini-room notice.
struct Mini_RootData {
    qint32 id = 0;
    bool isSub = false;
    qint64 jackpot = 0;
    qint32 type = 0;
    qint32 chipType = 0;
    qint64 betChips = 0;
    qint32 status = 0;
    qint64 chips = 0;
    qint32 freeSpins = 0;
    bool isWinJackpot = false;
    /// The player's balances after the play, when the reply gives them.
    std::optional<qint64> koin;
    qint64 winGolds = 0;
    std::optional<qint64> gold;
    qint64 winChips = 0;
    qint64 matchId = 0;
    qint64 myMaxBet = 0;
    qint64 myMinBet = 0;
    QString desc;
    QList<CardData> cards;
    HistoryBase vi;
    std::optional<QList<HistoryBase>> history;
    RoomInfo room;
    qint64 betMin = 0;
    qint64 betMax = 0;
    /// The balance after a result; none when the reply leaves it out.
    std::optional<qint64> chip;
    qint64 chipChange = 0;
    qint32 userId = 0;
    qint64 bet = 0;
    qint64 total = 0;
    qint32 pot = 0;
    qint64 totalPot = 0;
    qint32 ResultCode = 0;
    qint64 payback = 0;
    qint32 spinID = 0;
    qint64 high = 0;
    qint64 low = 0;
    qint32 numA = 0;
    qint32 timeCountDown = 0;
    qint32 startCountDown = 0;
    RECORD_FIELDS(id, isSub, jackpot, type, chipType, betChips, status, chips, freeSpins, isWinJackpot, koin, winGolds,
                  gold, winChips, matchId, myMaxBet, myMinBet, desc, cards, vi, history, room, betMin, betMax, chip,
                  chipChange, userId, bet, total, pot, totalPot, ResultCode, payback, spinID, high, low, numA,
                  timeCountDown, startCountDown)
};

/// History lines already written out.
struct HistoryData {
    QList<QString> data;
    RECORD_FIELDS(data)
};

/// The kind of a mini Tài Xỉu reply, read first to choose the record of the rest.
struct TypeTaiXiu {
    qint32 type = 0;
    RECORD_FIELDS(type)
};

/// One line of the player's own mini Tài Xỉu history.
struct TXHistory {
    qint32 id = 0;
    QString time;
    qint64 betMax = 0;
    qint64 betMin = 0;
    QString result;
    qint64 win = 0;
    qint32 chipType = 0;
    qint64 payback = 0;
    RECORD_FIELDS(id, time, betMax, betMin, result, win, chipType, payback)
};

/// The trend columns of each result.
struct ValueTaiXiu {
    QList<qint32> Tai;
    QList<qint32> Xiu;
    RECORD_FIELDS(Tai, Xiu)
};

/// The trend reply.
struct DataSoiCau {
    QList<ValueTaiXiu> list;
    qint32 type = 0;
    qint32 totalTai = 0;
    qint32 totalXiu = 0;
    RECORD_FIELDS(list, type, totalTai, totalXiu)
};

struct ItemTotalHistoryMatch {
    qint64 win_amount = 0;
    qint64 bet = 0;
    qint64 money_back = 0;
    RECORD_FIELDS(win_amount, bet, money_back)
};

struct ItemUserHistoryMatch {
    QString time;
    QString name;
    qint64 win_amount = 0;
    qint64 bet = 0;
    qint64 money_back = 0;
    RECORD_FIELDS(time, name, win_amount, bet, money_back)
};

/// One mini Tài Xỉu game with everybody's bets on both sides, and its paging.
struct ItemDataHistoryMatch {
    QString date;
    QString point;
    qint32 match_id = 0;
    qint32 total_page = 0;
    qint32 page = 0;
    qint32 pre_match_id = 0;
    qint32 next_match_id = 0;
    QString result;
    ItemTotalHistoryMatch total_big;
    ItemTotalHistoryMatch total_small;
    QList<ItemUserHistoryMatch> big;
    QList<ItemUserHistoryMatch> small;
    RECORD_FIELDS(date, point, match_id, total_page, page, pre_match_id, next_match_id, result, total_big, total_small,
                  big, small)
};

struct DataHistoryMatchTaiXiu {
    ItemDataHistoryMatch data;
    qint32 type = 0;
    RECORD_FIELDS(data, type)
};

struct ItemTopWinTaiXiu {
    qint32 index = 0;
    QString name;
    qint64 win_amount = 0;
    RECORD_FIELDS(index, name, win_amount)
};

struct ItemTopSeriWinDaily {
    qint32 index = 0;
    QString name;
    qint64 win_count = 0;
    qint64 win_amount = 0;
    qint64 reward = 0;
    QString status;
    RECORD_FIELDS(index, name, win_count, win_amount, reward, status)
};

struct UserTopRankTX {
    QString displayName;
    double amount = 0;
    RECORD_FIELDS(displayName, amount)
};

struct UserTopRankData {
    QList<UserTopRankTX> day;
    QList<UserTopRankTX> week;
    QList<UserTopRankTX> month;
    RECORD_FIELDS(day, week, month)
};

/// The mini Tài Xỉu headline.
struct DataTopUser {
    qint32 type = 0;
    QList<QString> top3;
    QString new_user;
    RECORD_FIELDS(type, top3, new_user)
};

/// The rows of reel faces.
struct Slots {
    static constexpr int rows = 3;
    static constexpr int columns = 5;
    static constexpr int symbols = 7;

    QList<QList<qint32>> faces;
    RECORD_FIELDS(faces)
};

/// One winning line of a slot.
struct PayLine {
    qint32 line = 0;
    qint32 face = 0;
    QList<qint32> matched;
    RECORD_FIELDS(line, face, matched)
};

/// A reel cell.
struct Point {
    qint32 x = 0;
    qint32 y = 0;
    Point() = default;
    Point(qint32 x, qint32 y) : x(x), y(y) {}
    RECORD_FIELDS(x, y)
};

/// The result of one slot spin. It also pays faces offline, as the server
/// should: the calculator is no screen's, the server's figures are shown.
struct Result {
    /// What five 1s on a line pay: the room's fund, which only the server knows.
    static constexpr qint32 jackpot = std::numeric_limits<qint32>::max();
    /// What `count` of `symbol` on a line pays: above 0 times the line bet, below 0 free spins, or `jackpot`.
    static qint32 GetBonus(int count, int symbol);
    /// Pays the faces held on `selectedLines` at `betChips` a line; false, the sums partly made,
    /// when the faces are not three rows of five or a sum would leave the 64-bit range.
    bool CalculateResult(const QList<qint32>& selectedLines);

    Slots reelSlots;  // the key "slots": a keyword of Qt's
    qint32 jackpotNum = 0;
    qint32 freeSpins = 0;
    qint64 winCash = 0;
    qint64 betChips = 0;
    qint32 bonusGame = 0;
    QList<PayLine> payLines;
    bool isWinJackpot = false;
    void fields(FieldVisitor& visitor)
    {
        visitor.field("slots", reelSlots);
        HALVEX_FOR_EACH(HALVEX_VISIT_FIELD, jackpotNum, freeSpins, winCash, betChips, bonusGame, payLines, isWinJackpot)
    }
};

/// One day's lottery result: the prize numbers by payout.
struct LotteryHistory {
    QString date;
    QString x90;
    QList<QString> x9;
    QList<QString> x3_5;
    RECORD_FIELDS(date, x90, x9, x3_5)
};

/// The slot reply.
struct SLOT_ResultData {
    Result result;
    qint64 chips = 0;
    qint32 spinID = 0;
    qint64 jackpot = 0;
    qint32 type = 0;
    qint32 roomId = 0;
    QList<HistoryBase> slotHistory;
    QList<HistoryBase> history;
    QList<LotteryHistory> results;
    RECORD_FIELDS(result, chips, spinID, jackpot, type, roomId, slotHistory, history, results)
};

/// The spin request of a slot. The stake keeps its 32-bit width on the wire.
struct SlotRequest {
    qint32 type = 0;
    qint32 deal = 0;
    QList<qint32> line;
    RECORD_FIELDS(type, deal, line)
};

struct XengResult {
    qint64 betChips = 0;
    qint32 pos = 0;
    qint32 luckyNum = 0;
    qint64 winChips = 0;
    qint32 number = 0;
    QList<qint32> luckyPosition;
    RECORD_FIELDS(betChips, pos, luckyNum, winChips, number, luckyPosition)
};

/// The fruit-slot reply.
struct XengResponse {
    XengResult result;
    qint64 winChips = 0;
    qint64 chips = 0;
    qint32 type = 0;
    qint32 spinID = 0;
    RECORD_FIELDS(result, winChips, chips, type, spinID)
};

/// Super jackpot: the join reply.
struct jackpotMoney {
    qint64 jackpot = 0;
    qint16 bet_100 = 0;
    qint16 bet_1k = 0;
    qint16 bet_10k = 0;
    RECORD_FIELDS(jackpot, bet_100, bet_1k, bet_10k)
};

/// Super jackpot: the play reply.
struct jackpotsupeResult {
    QString faces;
    qint64 winning_amount = 0;
    qint64 new_gold = 0;
    qint32 new_ticket = 0;
    qint64 new_fund = 0;
    bool jackpot = false;
    RECORD_FIELDS(faces, winning_amount, new_gold, new_ticket, new_fund, jackpot)
};

struct jackpotsuperHistory {
    QString date;
    QString username;
    qint64 winning_amount = 0;
    QString faces;
    RECORD_FIELDS(date, username, winning_amount, faces)
};

struct listjackpotsuperHistory {
    QList<jackpotsuperHistory> history;
    RECORD_FIELDS(history)
};

struct jackpotsuperRating {
    QString date;
    qint32 user_id = 0;
    QString fullname;
    QString faces;
    qint64 winning_amount = 0;
    RECORD_FIELDS(date, user_id, fullname, faces, winning_amount)
};

struct listjackpotsuperRating {
    QList<jackpotsuperRating> rank_table;
    RECORD_FIELDS(rank_table)
};

/// Tickets per bet level.
struct ItemTicket {
    qint16 bet_100 = 0;
    qint16 bet_1k = 0;
    qint16 bet_10k = 0;
    RECORD_FIELDS(bet_100, bet_1k, bet_10k)
};

/// The super-jackpot ticket notice.
struct TicketUser {
    qint64 bet = 0;
    QString message;
    ItemTicket statistic;
    RECORD_FIELDS(bet, message, statistic)
};

/// One zone's jackpot funds by bet level.
struct StatisticItem {
    qint64 fund_100 = 0;
    qint64 fund_1k = 0;
    qint64 fund_10k = 0;
    RECORD_FIELDS(fund_100, fund_1k, fund_10k)
};

/// The funds of every zone.
struct JackPotItemData {
    StatisticItem LUCKY_SPIN;
    StatisticItem SLOT3;
    StatisticItem SLOT2;
    StatisticItem SLOT;
    StatisticItem SLOT4;
    StatisticItem SLOT5;
    StatisticItem SLOT6;
    StatisticItem SLOT7;
    StatisticItem SLOT8;
    StatisticItem SIEUHUTHANTAI;
    StatisticItem LOTTERY;
    StatisticItem MINI_POKER;
    StatisticItem TAIXIU;
    StatisticItem CAOTHAP;
    RECORD_FIELDS(LUCKY_SPIN, SLOT3, SLOT2, SLOT, SLOT4, SLOT5, SLOT6, SLOT7, SLOT8, SIEUHUTHANTAI, LOTTERY, MINI_POKER,
                  TAIXIU, CAOTHAP)
};

/// The jackpot fund board.
struct JackpotSuperBig {
    qint16 type = 0;
    qint16 next = 0;
    JackPotItemData zones;
    ItemTicket superJarTicketOfUser;
    float givingGoldFee = 0;
    RECORD_FIELDS(type, next, zones, superJarTicketOfUser, givingGoldFee)
};

struct ItemJackPotAll {
    qint64 jackpot1 = 0;
    qint64 jackpot2 = 0;
    qint64 jackpot3 = 0;
    RECORD_FIELDS(jackpot1, jackpot2, jackpot3)
};

/// The main screen's jackpot ticker.
struct JackpotAllMainScene {
    float time = 0;
    QList<ItemJackPotAll> data;
    RECORD_FIELDS(time, data)
};
