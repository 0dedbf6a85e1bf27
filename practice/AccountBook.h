#pragma once
#include "SqliteFile.h"
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <array>
#include <functional>
#include <optional>

/// The portal's accounts, on disk in SQLite, so they survive a restart. A
/// password is kept only as a salted PBKDF2-HMAC-SHA256 hash, with the count
/// of rounds it was made with. Every statement binds its values; nothing a
/// client sends becomes SQL.
///
/// Beside the accounts lies the ledger: every change of a balance is one
/// entry with its cause, booked in the same transaction as the balance, so a
/// balance always equals the sum of its account's entries. A new account's
/// first entry is its opening balance.
///
/// A match's settlement is one booking too: an entry for every seat's change
/// and one for the house's fee, which together sum to zero. A seat of the
/// portal's own players and the house keep no account here: their entries
/// stand in the ledger, marked as kept elsewhere, and move no balance.
///
/// Every amount is a whole 64-bit number checked on its way in: a change that
/// would wrap, leave a balance below zero or past `cap` is refused in its
/// transaction, and the file itself refuses a balance that is not such a number.
class AccountBook {
public:
    struct Account {
        qint32 id = 0;
        QString username;
        QString displayName;
        qint64 gold = 0;
        qint64 koin = 0;
    };

    /// The rounds of a new hash by today's guidance for PBKDF2-HMAC-SHA256; tests may ask for fewer.
    static constexpr int defaultHashIterations = 600'000;
    /// `at` as the ledger writes its times: in UTC, to the second.
    static QString ledgerTime(const QDateTime& at);

    /// Opens the book at `path`, making it and its table when absent; new hashes take `hashIterations` rounds.
    explicit AccountBook(const QString& path, int hashIterations = defaultHashIterations);
    AccountBook(const AccountBook&) = delete;
    AccountBook& operator=(const AccountBook&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    /// Why the book is not open, or why the last change failed.
    QString error() const { return m_file.error(); }

    /// A new account; none when the name is taken or empty, or the password is.
    std::optional<Account> create(const QString& username, const QString& password, const QString& displayName = {},
                                  qint64 gold = 0);
    /// User names compare without regard to case.
    std::optional<Account> find(const QString& username) const;
    /// The account when `password` opens it.
    std::optional<Account> authenticate(const QString& username, const QString& password) const;
    /// Puts a hash of `password` in place of the account's; false when there is no such account.
    bool setPassword(const QString& username, const QString& password);

    /// The causes an entry carries, as the money notice names them.
    static constexpr qint32 opening = 0;
    static constexpr qint32 smsTopUp = 1;
    static constexpr qint32 videoReward = 6;
    /// A match's settlement in a lobby; its lobby id goes with the entry.
    static constexpr qint32 matchSettled = 100;
    /// The house's fee on a settlement's gains.
    static constexpr qint32 matchFee = 101;
    /// The account the fee entries name: the house, which keeps no balance here.
    static constexpr qint32 house = 0;
    /// Money the book holds for a table between its matches (Ba Cây gà's chicken pot).
    static constexpr qint32 heldForTable = 102;
    /// A stake paid into a pot the book holds, under its payer.
    static constexpr qint32 potStake = 103;
    /// No balance grows past this: far above any real one, far below a wrap.
    static constexpr qint64 cap = 1'000'000'000'000'000;

    /// Books `change` on the account with its cause; the new balance, or none
    /// when the account is unknown or the balance would go below zero.
    std::optional<qint64> book(qint32 accountId, qint64 change, qint32 type, qint32 lobbyId = 0);
    /// One account's part of a booking.
    struct Entry {
        qint32 accountId = 0;
        qint64 change = 0;
        /// False for a balance kept elsewhere, as a bot's at his seat: the entry is written, no balance moves.
        bool onBook = true;
        /// In a settlement: what the seat won before the house's fee, 0 for a seat that won nothing.
        qint64 gain = 0;
    };
    /// Books every entry in one transaction, so that money moved between
    /// accounts is never half moved; the new balances in order, or none (and
    /// nothing booked) when any account is unknown or would go below zero.
    std::optional<QList<qint64>> book(const QList<Entry>& entries, qint32 type, qint32 lobbyId = 0);
    /// A match's money: each seat's change and the house's fee, with where it was played.
    struct Settlement {
        qint32 lobbyId = 0;
        qint32 tableId = 0;
        qint64 bet = 0;
        QList<Entry> seats;
        qint64 fee = 0;
        /// What the match puts into or takes from money the book holds for the table, when it holds any.
        std::optional<Entry> held;
        /// Whether the house's fee rule holds: not at the house's own tables, nor for a pot paid back.
        bool takesFee = true;
        /// The pot that `held` belongs to, and whether this booking empties and closes it.
        qint64 potId = 0;
        bool closesPot = false;
        /// What the first seat staked toward super-jackpot tickets (a spin at a slot or a card mini game),
        /// counted by `settleWithPot` in its transaction; 0 counts nothing.
        qint64 ticketStake = 0;
    };
    /// Books a settlement in one transaction: an entry per seat and one for the
    /// fee, all under one settlement number. The new balances in seat order (0
    /// for a seat kept elsewhere), or none (and nothing booked) when the
    /// changes and the fee do not sum to zero, or a balance would go below zero.
    std::optional<QList<qint64>> settle(const Settlement& settlement);
    /// Told of each settlement once it is booked: the portal's headlines name its big wins.
    std::function<void(const Settlement& settlement)> settled;
    /// Empty when the book adds up, else its first fault, naming the entry or
    /// account: each account's running balance, replayed entry by entry, stays
    /// whole and never goes below zero and ends at its balance; every
    /// settlement's entries sum to zero, and its fee is the fee rule's on its
    /// gains; the money held is each open pot's stakes, and none outside one.
    QString audit() const;

    /// A pot the book holds for a table: money staked into it, under an id of
    /// its own that no later pot takes, until it is taken or paid back and closed.
    struct Pot {
        qint64 id = 0;
        qint32 lobbyId = 0;
        qint32 tableId = 0;
        qint64 bet = 0;
        qint64 held = 0;
        /// Who staked into it and how much in all, in the order they first did.
        QList<Entry> payers;
    };
    /// The account a pot's money is held under: below every player's, the house's and a table's.
    static constexpr qint32 potAccount(qint64 potId) { return static_cast<qint32>(-1'000'000 - potId); }
    /// A new open pot for a table; its id, or 0 when the book refuses.
    qint64 openPot(qint32 lobbyId, qint32 tableId, qint64 bet);
    /// A game's own record of a booking, written on the book's connection inside the booking's
    /// transaction before its entries: false (a record kept before, or refused) books nothing.
    using Alongside = std::function<bool(const QSqlDatabase& book)>;
    /// Books a stake paid into an open pot: the payer's entry and the pot's, in one transaction with
    /// `alongside`. The payer's new balance (0 for one kept elsewhere), or none (nothing booked) when
    /// the pot is closed, he cannot pay or `alongside` says no.
    std::optional<qint64> stakeIntoPot(qint64 potId, const Entry& payer, const Alongside& alongside = {});
    /// Pays part of a payer's stakes back out of an open pot, booked as a stake taken back: his entry and
    /// the pot's, in one transaction with `alongside`. His new balance (0 for one kept elsewhere), or none
    /// (nothing booked) when the pot is closed, holds less or `alongside` says no.
    std::optional<qint64> returnFromPot(qint64 potId, const Entry& payee, const Alongside& alongside = {});
    /// Books a settlement whose seats pay into or out of its open pot (`potId`, with `held` the pot's change):
    /// each seat's entry counts as a stake of the pot, so what the pot holds stays its stakes, and the pot
    /// stays open. The new balances in seat order and the settlement's number in `number`, or none (and
    /// nothing booked) as `settle` refuses.
    std::optional<QList<qint64>> settleWithPot(const Settlement& settlement, qint64* number = nullptr);
    /// Every pot still open, oldest first.
    QList<Pot> openPots() const;
    /// What the book holds in a pot.
    qint64 heldIn(qint64 potId) const { return heldFor(potAccount(potId)); }
    /// What the book holds under `accountId` for a table: the sum of its held entries.
    qint64 heldFor(qint32 accountId) const;
    /// The sum of the account's entries; 0 for an unknown one.
    qint64 ledgerTotal(qint32 accountId) const;
    /// How many matches the account settled in `lobbyId`.
    qint64 matchesIn(qint32 accountId, qint32 lobbyId) const;

    // Payments (AccountBookPayments.cpp)

    /// The causes of money bought: a telco card, a store purchase, an e-wallet transfer.
    static constexpr qint32 cardTopUp = 2;
    static constexpr qint32 storeTopUp = 3;
    static constexpr qint32 walletTopUp = 11;
    /// Money bought, credited once by what it was paid with: its kind ("card",
    /// "store", "ewallet") and its reference within the kind. A secret that came
    /// with it (a PIN, a receipt) is kept as its hash alone.
    struct Payment {
        qint32 accountId = 0;
        QString kind;
        QString reference;
        qint64 amount = 0;
        qint32 type = 0;
        QByteArray secretHash;
        /// A payment out of the account (a cash-out) carries a negative amount and says so.
        bool debit = false;
        /// A further step booked in the same transaction (a gift code's count of uses); false books nothing.
        std::function<bool(QSqlDatabase& database)> within;
        /// What a history may show of what paid: a card's code masked but its last three.
        QString shown;
    };
    enum class PaymentResult { Booked, Repeat, Refused };
    /// Books the payment's row and its credit in one transaction; a reference
    /// booked before books nothing. The new balance in `total` when booked.
    PaymentResult bookPayment(const Payment& payment, qint64* total = nullptr);
    /// Whether that kind and reference has been credited.
    bool hasPayment(const QString& kind, const QString& reference) const;
    /// Empty when every payment row has its one credit and every credit booked as a payment its one row.
    QString auditPayments() const;
    /// One payment row as the player's history tells it.
    struct PaymentRow {
        QString kind;
        QString reference;
        QString shown;
        qint64 amount = 0;
        QDateTime bookedAt;
    };
    /// The account's payments of `kinds`, oldest first.
    QList<PaymentRow> paymentsOf(qint32 accountId, const QStringList& kinds) const;

    /// The cause of Xu spent on vouchers.
    static constexpr qint32 voucherExchange = 18;
    /// Debits `cost` for `count` vouchers, which the account then holds, in one transaction booked once by `reference`.
    PaymentResult buyVouchers(qint32 accountId, qint32 count, qint64 cost, const QString& reference,
                              qint64* total = nullptr);
    /// The vouchers the account holds.
    qint64 vouchersOf(qint32 accountId) const;

    // Rankings (AccountBookRankings.cpp)

    /// An account's place in a ranking, counted from 1, with what it is ranked by.
    struct Ranked {
        qint32 accountId = 0;
        QString displayName;
        qint64 amount = 0;
        qint32 position = 0;
    };
    /// Accounts by their gains: the sum of their settlements' winning entries booked from `from` up to
    /// (not including) `to`, either open when invalid. The most first, ties by account id; an account
    /// that gained nothing has no place.
    QList<Ranked> gainsRanking(const QDateTime& from = {}, const QDateTime& to = {}) const;
    /// Every account by its balance, the richest first, ties by account id.
    QList<Ranked> balanceRanking() const;
    /// The name an account shows, empty for an unknown one.
    QString displayNameOf(qint32 accountId) const;
    /// What an account's settled matches came to: wins, losses and draws.
    struct Record {
        qint32 accountId = 0;
        QString displayName;
        qint64 wins = 0;
        qint64 losses = 0;
        qint64 draws = 0;
        qint64 matches() const { return wins + losses + draws; }
    };
    /// Every account's record in `lobbyId`, or in every lobby for 0; an account that settled none has none.
    QList<Record> records(qint32 lobbyId = 0) const;

    // The safe and transfers between players (AccountBookMoves.cpp)

    /// The cause of money moved between the balance and the safe, and of a transfer between players.
    static constexpr qint32 safeMove = 16;
    static constexpr qint32 transferSent = 8;
    /// A transfer's fee, booked to the house.
    static constexpr qint32 transferFee = 104;
    /// What a move left: the account's balance and safe after it.
    struct Moved {
        qint64 gold = 0;
        qint64 safe = 0;
    };
    enum class MoveResult { Booked, Repeat, Refused };
    /// What the account keeps in its safe.
    qint64 safeOf(qint32 accountId) const;
    /// Moves `toSafe` from the balance into the safe (a negative amount back out) in one
    /// transaction, once by its kind and reference: a repeat books nothing and reads
    /// what the first move left into `moved`.
    MoveResult moveSafe(qint32 accountId, qint64 toSafe, const QString& kind, const QString& reference, Moved* moved);
    /// Books a transfer once by its reference: the sender −`amount`, the recipient
    /// +`received`, the house the rest, all in one transaction; `moved` has the sender's.
    MoveResult transfer(qint32 from, qint32 to, qint64 amount, qint64 received, const QString& reference, Moved* moved);
    /// The id the next account made takes, when no account has it; from then on ids follow it.
    void numberNext(qint32 id) { m_nextId = id; }
    /// Empty when each safe equals its entries and never went below zero, and every move sums to zero.
    QString auditMoves() const;

    // The lucky wheel's tickets and spins (AccountBookWheel.cpp)

    /// The cause of a wheel's prize.
    static constexpr qint32 wheelPrize = 24;
    struct Tickets {
        qint32 free = 0;
        qint32 paid = 0;
    };
    Tickets ticketsOf(qint32 accountId) const;
    /// Sets both counts; false for an unknown account or a count below zero.
    bool setTickets(qint32 accountId, Tickets tickets);
    /// Gives the account its free ticket of `day` once; true when given now.
    bool giveDailyTicket(qint32 accountId, const QString& day);
    /// What a spin left: its number, which is its reference, the balance and the tickets.
    struct Spun {
        qint64 number = 0;
        qint64 gold = 0;
        Tickets left;
    };
    /// Spends one ticket, a free one first, and books `prize` (0 for none) and `freeWon` tickets
    /// with the spin's row in one transaction; none, and nothing booked, when no ticket is left or
    /// the prize is out of range.
    std::optional<Spun> spinWheel(qint32 accountId, qint32 small, qint32 big, qint64 prize, qint32 freeWon);


    // The lottery's bets and draws (AccountBookLottery.cpp)

    /// The lottery's lobby, and the causes of a lottery stake and of its pay.
    static constexpr qint32 lotteryLobby = 23;
    static constexpr qint32 lotteryStake = 105;
    static constexpr qint32 lotteryPay = 106;
    /// One bet on the day's draw: its row's id is its reference.
    struct LotteryBet {
        qint64 id = 0;
        qint32 accountId = 0;
        qint32 kind = 0;
        QList<qint32> numbers;
        qint64 value = 0;
        /// The draw it waits for, "dd/MM/yyyy"; the one it was drawn in once drawn.
        QString drawDate;
        bool drawn = false;
        qint64 win = 0;
        QDateTime placedAt;
    };
    /// Books the bet's row and its stake (the player's entry and the house's) in one
    /// transaction; the new balance, with the bet's id in `bet.id`, or none and nothing booked.
    std::optional<qint64> placeLotteryBet(LotteryBet& bet);
    /// The bets not drawn yet, oldest first.
    QList<LotteryBet> waitingLotteryBets() const;
    /// An account's last `limit` bets, the newest first.
    QList<LotteryBet> lotteryBetsOf(qint32 accountId, int limit) const;
    /// A day's draw: its date, "dd/MM/yyyy", and its prizes in order, the special first.
    struct LotteryDraw {
        QString date;
        QStringList prizes;
    };
    /// What a draw paid one bet.
    struct LotteryPaid {
        qint64 betId = 0;
        qint32 accountId = 0;
        qint64 win = 0;
        qint64 total = 0;
    };
    /// Books a draw once by its date: its row, each of `bets` drawn with its win, and each win paid
    /// (the player's entry and the house's), all in one transaction. What was paid, or none (and
    /// nothing booked) when the date was drawn before, a bet is no longer waiting or a pay does not fit.
    std::optional<QList<LotteryPaid>> drawLottery(const LotteryDraw& draw, const QList<LotteryBet>& bets);
    /// The last `limit` draws, the newest first.
    QList<LotteryDraw> lotteryDraws(int limit) const;
    /// Empty when every bet has its one stake entry and every drawn win its one pay, and no lottery entry stands alone.
    QString auditLottery() const;

    // The super jackpot's tickets and plays (AccountBookJackpot.cpp)

    /// The lobby the super jackpot's funds and plays are booked under, as its request code names it.
    static constexpr qint32 jackpotLobby = 122;
    /// Its levels, each with a ticket count and a fund of its own.
    static constexpr qint64 jackpotLevels[] = {100, 1000, 10000};
    /// The account's tickets at each level, in the order of `jackpotLevels`.
    std::array<qint32, 3> jackpotTicketsOf(qint32 accountId) const;
    /// Sets the account's tickets at a level; false for an unknown account or level or a count below zero.
    bool setJackpotTickets(qint32 accountId, qint64 level, qint32 count);
    /// One play of a ticket: its row's id, which is its reference, and what it threw and paid.
    struct JackpotPlay {
        qint64 id = 0;
        qint32 accountId = 0;
        qint64 level = 0;
        QString faces;
        qint64 win = 0;
        bool jackpot = false;
        QString name;
        QDateTime playedAt;
    };
    /// Spends one ticket of the play's level and books `settlement` (the player, the house and the level's
    /// fund through its pot) with the play's row, all in one transaction. The balances as `settleWithPot`
    /// gives them, with the play's id in `play.id` and the tickets left in `ticketsLeft`, or none and
    /// nothing booked when no ticket is left or the settlement is refused.
    std::optional<QList<qint64>> playJackpot(JackpotPlay& play, const Settlement& settlement, qint32* ticketsLeft);
    /// A level's last `limit` plays, newest first, or its best wins, largest first.
    QList<JackpotPlay> jackpotPlays(qint64 level, int limit, bool best) const;
    /// A ticket of a level each time an account's ticket stakes reach another `ticketStakes` × the level.
    static constexpr qint64 ticketStakes = 100;
    /// Told, once its booking is in, of each level whose tickets a stake raised: whose, the level, and his
    /// tickets at every level after it.
    std::function<void(const QString& username, qint64 level, const std::array<qint32, 3>& tickets)> ticketEarned;
    /// Empty when every counted stake carries on its account's running total and earned what that total reached.
    QString auditTickets() const;

    // Agency trading (AccountBookAgency.cpp)

    /// The causes of Xu bought from or sold to an agency, of a gift between players, and of their fees to the house.
    static constexpr qint32 agencyTrade = 26;
    static constexpr qint32 agencyGift = 27;
    static constexpr qint32 agencyFee = 107;
    /// One order with an agency: Xu bought for his money, or Xu sold for the agency's.
    struct AgencyOrder {
        enum Status : qint32 { Waiting = 0, Done = 1, Closed = 2 };
        qint64 id = 0;
        qint32 accountId = 0;
        qint32 agencyId = 0;
        bool buy = true;
        /// What names it once for its account: the client's request id, or the sale's transaction.
        QString request;
        /// The Xu it moves, the agency's currency it stands for, and the house's fee in Xu.
        qint64 amount = 0;
        qint64 money = 0;
        qint64 fee = 0;
        qint32 status = Waiting;
        QDateTime placedAt;
    };
    /// Places a waiting order once by its account, side and request; the order, or the first one
    /// (with `repeat` set) when that request was placed before; none when the book refuses.
    std::optional<AgencyOrder> placeAgencyOrder(const AgencyOrder& order, bool* repeat = nullptr);
    std::optional<AgencyOrder> agencyOrder(qint64 id) const;
    /// The order placed under that account, side and request, if any.
    std::optional<AgencyOrder> agencyOrder(qint32 accountId, bool buy, const QString& request) const;
    /// What the move booked under that kind and reference left, if it was booked.
    std::optional<Moved> movedBy(const QString& kind, const QString& reference) const;
    /// The newest order still waiting on that side, 0 for none.
    qint64 lastWaitingAgencyOrder(bool buy) const;
    /// An account's orders on one side, the newest first.
    QList<AgencyOrder> agencyOrdersOf(qint32 accountId, bool buy, int limit) const;
    /// Books a waiting order's money (`entries`, summing to zero, his first) under the order's
    /// number and marks it done, in one transaction; a second booking of it books nothing.
    MoveResult settleAgencyOrder(qint64 orderId, const QList<Entry>& entries, Moved* moved);
    /// A waiting order closed unbooked; false when it is not waiting.
    bool closeAgencyOrder(qint64 orderId);
    /// Books `entries` (summing to zero, the mover's first) once by kind and reference, with
    /// `alongside` in the same transaction; a repeat books nothing and reads what the first left.
    MoveResult moveAmong(const QString& kind, const QString& reference, const QList<Entry>& entries, qint32 type,
                         Moved* moved, const Alongside& alongside = {});

private:
    static QStringList wheelSchema();
    static QStringList jackpotSchema();
    static QStringList lotterySchema();
    struct Secret;
    std::optional<Secret> secretOf(const QString& username) const;
    /// One entry inside a transaction that the caller opened; the new balance, or none.
    std::optional<qint64> bookOne(const Entry& entry, qint32 type, qint32 lobbyId, qint64 settlementId = 0,
                                  qint64 potId = 0, std::optional<qint64> gain = std::nullopt);
    /// A lottery bet's entry for an account and the house's against it, inside a transaction that the caller opened.
    std::optional<qint64> bookLottery(qint64 betId, qint32 accountId, qint64 change, qint32 type);
    /// Opens a transaction for a booking into an open pot; false (none opened, the error set) when the pot is not open.
    bool beginOnOpenPot(qint64 potId);
    /// The settlement just written, inside the caller's transaction; 0 when it cannot be read.
    qint64 newestSettlement();
    /// Counts a ticket stake of the settlement's toward the account's tickets, inside the caller's transaction:
    /// the levels whose tickets it raised, or none (the error set) when a total or a count would not fit.
    std::optional<QList<qint64>> earnTickets(qint32 accountId, qint64 stake, qint64 settlementId);
    /// The settlement's row and entries, inside a transaction that the caller opened.
    std::optional<QList<qint64>> settleWithin(const Settlement& settlement, qint32 seatType);
    static QStringList paymentsSchema();
    /// A payer's stake into (`change` above 0) or back out of an open pot, in a transaction of its own.
    std::optional<qint64> movePotStake(qint64 potId, qint32 accountId, qint64 change, bool onBook,
                                       const Alongside& alongside);
    static QStringList movesSchema();
    static QStringList agencySchema();
    /// A move begun: its row's id inside an open transaction, or no id and what the move comes to at once.
    struct BegunMove {
        qint64 id = 0;
        MoveResult otherwise = MoveResult::Refused;
    };
    /// Opens a transaction and books the move's row in it. A reference booked before is a repeat, with
    /// what it left in `moved`; a repeat or a failure rolls the transaction back.
    BegunMove beginMove(const QString& kind, const QString& reference, qint32 accountId, qint64 amount, Moved* moved);
    /// Ties the ledger entry just written to its move.
    static bool markEntry(const QSqlDatabase& database, qint64 moveId);
    /// Writes what the move left on its row.
    static bool closeMove(const QSqlDatabase& database, qint64 moveId, const Moved& moved);
    /// Books the move's row, inside a transaction that the caller opened; its id, or 0 for a repeat, or none.
    std::optional<qint64> openMove(const QString& kind, const QString& reference, qint32 accountId, qint64 amount,
                                   Moved* moved);

    SqliteFile m_file;
    int m_hashIterations;
    qint32 m_nextId = 0;
};
