// Trên Dưới: a start takes the stake and shows the first card; each guess
// draws the next, and the pending win rides until it is collected or lost.
#include "MiniCardGames.h"

#include "PortalLobby.h"
#include "PortalPlaces.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcHighLow, "practice.highlow")

using Places = PortalPlaces;
}  // namespace

// The pointer leads into `m_games` and is good only until `end` erases the game, so it must not be
// kept across events. Null when the session has no game.
const MiniCardGames::Game* MiniCardGames::gameOf(qint32 session) const
{
    const auto found = m_games.find(session);
    return found == m_games.end() ? nullptr : &found->second;
}

// Builds the answer to a start and to a guess alike. `win` and `chips` come from the caller,
// because at the end of a game they differ from what `game` and the book hold at that moment.
// Without an offer both directions show 0.
QJsonObject MiniCardGames::drawReply(const Game& game, qint64 chips, bool jackpotWon, qint64 win) const
{
    // A game that ended offers nothing more.
    const MiniCardRules::Offer offer = !jackpotWon && win > 0
                                           ? MiniCardRules::offer(game.pending, game.card.rank).value_or(MiniCardRules::Offer{})
                                           : MiniCardRules::Offer{};
    return {{Places::typeKey, play},
            {QStringLiteral("cards"), QJsonArray{MiniCardRules::toJson(game.card)}},
            {QStringLiteral("high"), offer.high},
            {QStringLiteral("low"), offer.low},
            {QStringLiteral("winChips"), win},
            {QStringLiteral("chips"), chips},
            {QStringLiteral("numA"), game.aces},
            {QStringLiteral("timeCountDown"), timeCountDown},
            {QStringLiteral("isWinJackpot"), jackpotWon}};
}

// Gives the player a fresh `timeCountDown` seconds, divided by the pace; starting a running timer
// begins its time again. The timer holds the session's number and not the game, which may be gone
// when it fires. Running out collects for the player rather than losing his win.
void MiniCardGames::armExpiry(qint32 session, Game& game)
{
    if (!game.expiry) {
        game.expiry = std::make_shared<QTimer>();
        game.expiry->setSingleShot(true);
        connect(game.expiry.get(), &QTimer::timeout, this, [this, session] { collectFor(session); });
    }
    game.expiry->start(qint64(timeCountDown * 1000 / m_pace));
}

ScriptedReply MiniCardGames::start(const PortalRequest& request, qint64 level)
{
    const QJsonObject refused{{Places::typeKey, play}};
    const qint32 session = request.sessionId;
    // One game a session: a second start would overwrite a pending win.
    if (m_games.contains(session))
        return Places::reply(highLow, notNow, refused);
    const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(session));
    // 0 when the account is unknown or the level has no pot, so this also turns away stakes that
    // are not offered.
    const qint64 pot = account ? potOf(highLow, level) : 0;
    if (!pot)
        return Places::reply(highLow, Places::badRequest, refused);
    if (account->gold < level)
        return Places::reply(highLow, shortOfChips, refused);
    // One hundredth of the stake goes to the fund and the rest to the house. At 10000 the entries
    // are -10000, +9900 and +100, which sum to 0.
    const Chips share = Chips(level / 100);
    AccountBook::Settlement booking{highLowLobby, qint32(level), level,
                                    {{account->id, -level, true, 0}, {AccountBook::house, level - *share, false}},
                                    0, AccountBook::Entry{AccountBook::potAccount(pot), *share, false}};
    booking.takesFee = false;
    booking.potId = pot;
    booking.ticketStake = level;
    // Booked before the game is made, so a booking that fails leaves no game and no card behind.
    const std::optional<QList<qint64>> totals = m_book.settleWithPot(booking);
    if (!totals) {
        qCWarning(lcHighLow) << "a start at" << level << "is not booked:" << m_book.error();
        return Places::reply(highLow, Places::badRequest, refused);
    }
    Game& game = m_games[session];
    game.accountId = account->id;
    game.name = account->displayName;
    game.level = level;
    // The stake itself rides first: a game that runs out before any guess pays it back whole.
    game.pending = level;
    game.card = draw();
    game.turn = 1;
    game.aces = game.card.rank == 1 ? 1 : 0;
    armExpiry(session, game);
    // The first card answers no guess, which -1 marks; later turns carry 1 or 0.
    keep(game.accountId, highLow,
         {{QStringLiteral("bet"), level}, {QStringLiteral("turn"), game.turn},
          {QStringLiteral("result"), MiniCardRules::toJson(game.card)}, {QStringLiteral("isHigh"), -1},
          {QStringLiteral("win"), game.pending}});
    tellFund(highLow, level);
    QJsonObject reply = drawReply(game, totals->first(), false, game.pending);
    reply.insert(QStringLiteral("jackpot"), m_book.heldIn(pot));
    return Places::reply(highLow, Places::success, reply);
}

ScriptedReply MiniCardGames::guess(const PortalRequest& request, const QJsonObject& body)
{
    const QJsonObject refused{{Places::typeKey, play}};
    const qint32 session = request.sessionId;
    const auto found = m_games.find(session);
    if (found == m_games.end())
        return Places::reply(highLow, notNow, refused);
    Game& game = found->second;
    const bool higher = body.value(QLatin1String("isHigh")).toBool();
    // A multiple that is missing or below 1 counts as 1, a plain guess.
    const qint64 multiple = std::max<qint64>(1, body.value(QLatin1String("multiple")).toInteger(1));
    // Reckoned anew from the card and the win kept here, so the client's word on the odds is never
    // needed. A refusal from here to the draw leaves card, win and timer as they were.
    const std::optional<MiniCardRules::Offer> offer = MiniCardRules::offer(game.pending, game.card.rank);
    const qint64 offered = offer ? (higher ? offer->high : offer->low) : 0;
    if (!MiniCardRules::soundMultiple(multiple) || offered <= 0) {
        qCInfo(lcHighLow) << "a guess is refused: nothing is offered that way, or its multiple is unknown";
        return Places::reply(highLow, Places::badRequest, refused);
    }
    const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(session));
    const qint64 pot = account ? potOf(highLow, game.level) : 0;
    // With 10000 riding and a multiple of 3 he adds 20000 of his own, and a right guess then
    // brings three times the offer. At 1 nothing is added or booked.
    const Chips put = Chips(game.pending) * (multiple - 1);
    const Chips won = Chips(offered) * multiple;
    if (!pot || !put.valid() || !won.valid() || *won > AccountBook::cap)
        return Places::reply(highLow, Places::badRequest, refused);
    if (*put > account->gold)
        return Places::reply(highLow, shortOfChips, refused);
    qint64 chips = account->gold;
    if (*put > 0) {
        // The lucky multiple puts more of his own in beside what rides.
        const Chips share = Chips(*put / 100);
        AccountBook::Settlement booking{highLowLobby, qint32(game.level), game.level,
                                        {{account->id, -*put, true, 0}, {AccountBook::house, *put - *share, false}},
                                        0, AccountBook::Entry{AccountBook::potAccount(pot), *share, false}};
        booking.takesFee = false;
        booking.potId = pot;
        // Booked before the next card is drawn, so a failed booking can still refuse the guess
        // with nothing shown.
        const std::optional<QList<qint64>> totals = m_book.settleWithPot(booking);
        if (!totals)
            return Places::reply(highLow, Places::badRequest, refused);
        chips = totals->first();
        tellFund(highLow, game.level);
    }
    const PortalCard next = draw();
    // Must come before `game.card` is replaced, as it compares the old card with the new.
    const bool right = MiniCardRules::wins(game.card.rank, next.rank, higher);
    game.card = next;
    game.pending = right ? *won : 0;
    ++game.turn;
    // Counted on a miss too: a third ace wins the fund even when the guess was wrong, and then the
    // fund is all he gets.
    if (next.rank == 1)
        ++game.aces;
    keep(game.accountId, highLow,
         {{QStringLiteral("bet"), game.level}, {QStringLiteral("turn"), game.turn},
          {QStringLiteral("result"), MiniCardRules::toJson(next)}, {QStringLiteral("isHigh"), higher ? 1 : 0},
          {QStringLiteral("win"), game.pending}});
    const bool fundWon = game.aces >= acesForFund;
    if (!right || fundWon) {
        // The end follows the card: a miss pays nothing, the third ace pays the fund beside what rides.
        const Game shown = game;
        const qint64 fundNow = m_book.heldIn(pot);
        // The coming payment is reckoned ahead, as `end` has not booked it yet; the balance in the
        // reply is likewise the present one plus this win.
        const qint64 win = fundWon ? *(Chips(game.pending) + fundNow) : 0;
        // Queued, so `end` runs from the event loop after this reply is returned and its notice
        // follows the card. The session is captured, not the game, which `end` looks up again.
        QMetaObject::invokeMethod(this, [this, session, fundWon] { end(session, fundWon); }, Qt::QueuedConnection);
        QJsonObject reply = drawReply(shown, fundWon ? *(Chips(chips) + win) : chips, fundWon, win);
        reply.insert(QStringLiteral("jackpot"), fundNow);
        return Places::reply(highLow, Places::success, reply);
    }
    armExpiry(session, game);
    QJsonObject reply = drawReply(game, chips, false, game.pending);
    reply.insert(QStringLiteral("jackpot"), m_book.heldIn(pot));
    return Places::reply(highLow, Places::success, reply);
}

// True says that a game was ended, not that money was paid: `end` gives back a balance even when
// its booking failed.
bool MiniCardGames::collectFor(qint32 session)
{
    if (!m_games.contains(session))
        return false;
    return end(session, false).has_value();
}

std::optional<qint64> MiniCardGames::end(qint32 session, bool fundWon)
{
    const auto found = m_games.find(session);
    if (found == m_games.end())
        return std::nullopt;
    // A copy, since the erasing below would leave a reference dangling. The game goes before any
    // money moves, so a second call finds none and cannot pay twice.
    const Game game = found->second;
    m_games.erase(found);
    const qint64 pot = potOf(highLow, game.level);
    const qint64 fundBefore = pot ? m_book.heldIn(pot) : 0;
    // A won fund is emptied to the player and seeded again by the house. With 20000 riding, 500000
    // in the fund and a seed of 100000, he gets 520000, the house changes by -120000 and the fund
    // by -400000: sum 0. In a plain end `fundChange` is not booked.
    const Chips seed = fundWon ? Chips(game.level) * highLowSeed : Chips(0);
    const Chips win = Chips(game.pending) + (fundWon ? Chips(fundBefore) : Chips(0));
    const Chips houseChange = Chips(0) - game.pending - seed;
    const Chips fundChange = seed - fundBefore;
    std::optional<qint64> chips;
    // Three ways on: sums that do not fit pay nothing, a win of 0 needs no booking, and the rest
    // is booked.
    if (!win.valid() || !houseChange.valid() || !fundChange.valid() || (fundWon && !pot)) {
        qCWarning(lcHighLow) << "the end of a game at" << game.level << "would not fit; nothing is paid";
    } else if (*win > 0) {
        AccountBook::Settlement booking{highLowLobby, qint32(game.level), game.level,
                                        {{game.accountId, *win, true, *win}, {AccountBook::house, *houseChange, false}}};
        booking.takesFee = false;
        std::optional<QList<qint64>> totals;
        if (fundWon) {
            booking.held = AccountBook::Entry{AccountBook::potAccount(pot), *fundChange, false};
            booking.potId = pot;
            totals = m_book.settleWithPot(booking);
        } else {
            totals = m_book.settle(booking);
        }
        if (totals)
            chips = totals->first();
        else
            qCWarning(lcHighLow) << "the end of a game at" << game.level << "is not booked:" << m_book.error();
    }
    // `chips` is set only by a booking that went through, so a failed one reports 0 paid and,
    // below, the balance as the book has it.
    const qint64 paid = chips ? *win : 0;
    if (!chips) {
        const std::optional<AccountBook::Account> account = m_book.find(m_sessions.usernameOf(session));
        chips = account ? account->gold : 0;
    }
    if (fundWon && paid > 0) {
        std::deque<QJsonObject>& wins = m_fundWins[highLow];
        wins.push_back({{QStringLiteral("displayName"), game.name},
                        {QStringLiteral("time"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM HH:mm:ss"))},
                        {QStringLiteral("bet"), game.level},
                        {QStringLiteral("win"), paid}});
        // The newest stand at the back, so the oldest fall out first.
        while (qsizetype(wins.size()) > historyShown)
            wins.pop_front();
        tellFund(highLow, game.level);
    }
    qCInfo(lcHighLow) << "a game at" << game.level << "ends paying" << paid;
    // One who left no longer hears the game: his balance reaches him as money of its own.
    if (paid > 0 && !m_rooms.subscription(session, highLow))
        m_server.pushTo(session, Places::notice(PortalLobby::moneyChanged,
                                                PortalLobby::moneyBody(*chips, paid, AccountBook::matchSettled)));
    // Sent for lost games too. The fund counts as won here only if it was really paid.
    m_server.pushTo(session, Places::notice(ended, {{QStringLiteral("winChips"), paid},
                                                    {QStringLiteral("chips"), *chips},
                                                    {QStringLiteral("isWinJackpot"), fundWon && paid > 0}}));
    return chips;
}
