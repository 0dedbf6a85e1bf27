/*
 * Answers the lucky wheel's requests, settles spins and lets a command set tickets or the next
 * result. A request arrives through the handler registered in the constructor; answer() finds the
 * player and picks a branch by the request's type, and spinFor() draws two slice indexes, prices
 * them with prizeOf() and has the account book settle the spin before any message is built. Ticket
 * counts come from the book whenever they are reported, so the wheel keeps no copy of them.
 * Between requests it carries over a fixed result, which perform() sets and the next settled spin
 * uses up.
 */
#include "PortalWheel.h"

#include "AccountBook.h"
#include "PortalDice.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QRandomGenerator>
#include <QTimer>

namespace {
using Places = PortalPlaces;

/// An amount with its thousands marked by dots, as the players read it.
QString xu(qint64 amount)
{
    // Works from the right, so an insertion never shifts the places still to come: 1234567 gets a
    // dot at 4, then at 1, and reads 1.234.567. Up to three digits the loop does not run.
    QString text = QString::number(amount);
    for (qsizetype at = text.size() - 3; at > 0; at -= 3)
        text.insert(at, QLatin1Char('.'));
    return text;
}

QString cardName(const QString& type)
{
    if (type == QLatin1String("card_vtt"))
        return QStringLiteral("Viettel");
    if (type == QLatin1String("card_vms"))
        return QStringLiteral("Mobifone");
    // Any type but the two above ends here, so a new kind of card on the wheel needs its own test
    // first.
    return QStringLiteral("Vinaphone");
}

/// A card's number and serial: digits from the system's own source, never the seeded one.
QString digits(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text.append(QLatin1Char('0' + static_cast<char>(QRandomGenerator::system()->bounded(10))));
    return text;
}
}  // namespace

// A slice is known by its index here: spins are drawn, booked and sent to the player as indexes,
// so the order must match the list he got in the configuration reply.
const PortalWheel::Slice PortalWheel::bigWheel[slices] = {
    {"gold", "1K", 1'000},     {"card_vtt", "", 10'000}, {"gold", "2K", 2'000},   {"gold", "5K", 5'000},
    {"card_vms", "", 20'000},  {"gold", "10K", 10'000},  {"gold", "1K", 1'000},   {"card_vnp", "", 10'000},
    {"gold", "20K", 20'000},   {"gold", "2K", 2'000},    {"gold", "50K", 50'000}, {"gold", "5K", 5'000}};

// The spin slices carry the value 1, which lets prizeOf() multiply by them like any other: the
// amount stays as it is.
const PortalWheel::Slice PortalWheel::smallWheel[slices] = {
    {"multiply", "x1", 1}, {"multiply", "x2", 2}, {"multiply", "x1", 1}, {"multiply", "x3", 3},
    {"spin", "+1 lượt", 1}, {"multiply", "x1", 1}, {"multiply", "x4", 4}, {"multiply", "x2", 2},
    {"multiply", "x1", 1}, {"multiply", "x5", 5}, {"multiply", "x2", 2}, {"spin", "+1 lượt", 1}};

PortalWheel::PortalWheel(GameServer& server, PortalSessions& sessions, AccountBook& accounts)
    : m_server(server), m_sessions(sessions), m_accounts(accounts)
{
    server.handle(rotationLucky, [this](const PortalRequest& request) { return answer(request); });
}

QJsonArray PortalWheel::wheelList(const Slice (&wheel)[slices])
{
    QJsonArray list;
    for (const Slice& slice : wheel)
        list.append(QJsonObject{{QStringLiteral("type"), QLatin1String(slice.type)},
                                {QStringLiteral("text"), QString::fromUtf8(slice.text)},
                                {QStringLiteral("value"), slice.value}});
    return list;
}

// Both indexes must be from 0 to 11, as nothing is checked here. Small 3 (x3) on big 8 (20K) gives
// 60000 and no ticket; small 4 (a spin) on big 10 (50K) gives 50000 and one ticket. On a card the
// amount is 0 and the multiplier has no effect, but a ticket won with it still counts.
std::pair<qint64, qint32> PortalWheel::prizeOf(int small, int big)
{
    const Slice& prize = bigWheel[big];
    const Slice& times = smallWheel[small];
    const qint32 freeWon = QLatin1String(times.type) == QLatin1String("spin") ? 1 : 0;
    if (QLatin1String(prize.type) != QLatin1String("gold"))
        return {0, freeWon};
    return {prize.value * times.value, freeWon};
}

ScriptedReply PortalWheel::countNotice(qint32 accountId) const
{
    const AccountBook::Tickets tickets = m_accounts.ticketsOf(accountId);
    return Places::notice(ticketCount, {{QStringLiteral("free_tickets"), tickets.free},
                                        {QStringLiteral("tickets"), tickets.paid}});
}

void PortalWheel::signedIn(const QString& username, const QString& day)
{
    const auto account = m_accounts.find(username);
    if (!account)
        return;
    m_accounts.giveDailyTicket(account->id, day);
    // After the login's own reply, which the connection reads first.
    QTimer::singleShot(0, &m_server, [this, username, id = account->id] {
        // Looked up when the timer fires, not at the login, because the player may have gone by
        // then; the counts are read then too.
        if (const qint32 session = m_sessions.sessionOf(username))
            m_server.pushTo(session, countNotice(id));
    });
}

ScriptedReply PortalWheel::answer(const PortalRequest& request)
{
    const std::optional<Places::Player> player = Places::playerOf(request, m_sessions, m_accounts);
    if (!player || player->accountId == 0)
        return Places::reply(rotationLucky, Places::invalidSession);
    // A missing type, or one that is no whole number, becomes -1 and so falls to the bad request
    // below.
    const int type = Places::body(request).value(QLatin1String("type")).toInt(-1);
    switch (type) {
    case config: {
        const AccountBook::Tickets tickets = m_accounts.ticketsOf(player->accountId);
        return Places::reply(rotationLucky, Places::success,
                             {{QStringLiteral("type"), config},
                              {QStringLiteral("data"), QJsonObject{{QStringLiteral("ticket"), tickets.paid},
                                                                   {QStringLiteral("free_ticket"), tickets.free},
                                                                   {QStringLiteral("small_circle"), wheelList(smallWheel)},
                                                                   {QStringLiteral("big_circle"), wheelList(bigWheel)}}}});
    }
    case spin:
        return spinFor(player->accountId);
    case leave:
        return Places::reply(rotationLucky, Places::success, {{QStringLiteral("type"), leave}});
    default:
        return Places::reply(rotationLucky, Places::badRequest, {{QStringLiteral("type"), type}});
    }
}

ScriptedReply PortalWheel::spinFor(qint32 accountId)
{
    // The arguments of value_or() are worked out even when a result is fixed, so two numbers are
    // drawn from the dice either way, the small wheel's first. A fixed result therefore does not
    // change how far the dice advance.
    const auto [small, big] = m_fixed.value_or(std::pair{static_cast<int>(PortalDice::dice().bounded(slices)),
                                                         static_cast<int>(PortalDice::dice().bounded(slices))});
    const auto [amount, freeWon] = prizeOf(small, big);
    const std::optional<AccountBook::Spun> spun = m_accounts.spinWheel(accountId, small, big, amount, freeWon);
    // Without a settled spin the reply has the type but no data. Returning here also keeps a fixed
    // result for the next try, since it is cleared only below.
    if (!spun)
        return Places::reply(rotationLucky, Places::success, {{QStringLiteral("type"), spin}});
    m_fixed.reset();
    const Slice& prize = bigWheel[big];
    QString message;
    // An amount of 0 can only mean a card: the gold slices are all above 0 and no small slice has
    // a value below 1.
    if (amount > 0) {
        message = QStringLiteral("Chúc mừng bạn đã nhận được %1 Xu").arg(xu(amount));
    } else {
        const QString card = cardName(QLatin1String(prize.type));
        message = QStringLiteral("Chúc mừng bạn đã nhận được thẻ cào %1 mệnh giá %2đ. Thẻ đã được gửi vào hộp thư của bạn.")
                      .arg(card, xu(prize.value));
        if (mailTo)
            mailTo(accountId, QStringLiteral("Quà vòng quay may mắn"),
                   QStringLiteral("Thẻ cào %1 mệnh giá %2đ\nMã thẻ: %3\nSố Seri: %4")
                       .arg(card, xu(prize.value), digits(13), digits(11)),
                   QStringLiteral("wheel:%1").arg(spun->number));
    }
    if (freeWon > 0)
        message += QStringLiteral(" và thêm %1 lượt quay").arg(freeWon);
    ScriptedReply reply = Places::reply(
        rotationLucky, Places::success,
        {{QStringLiteral("type"), spin},
         {QStringLiteral("data"), QJsonObject{{QStringLiteral("small"), small},
                                              {QStringLiteral("big"), big},
                                              {QStringLiteral("message"), message},
                                              {QStringLiteral("amount"), amount},
                                              {QStringLiteral("new_gold"), spun->gold},
                                              {QStringLiteral("new_ticket"), spun->left.paid},
                                              {QStringLiteral("new_free_ticket"), spun->left.free}}}});
    // The frames go out behind the spin's own reply: first the money notice, if Xu was won, then
    // the ticket counts, which a spin changes in any case.
    if (amount > 0)
        reply.frames.append(
            Places::notice(PortalLobby::moneyChanged, PortalLobby::moneyBody(spun->gold, amount, AccountBook::wheelPrize)).frames);
    reply.frames.append(countNotice(accountId).frames);
    return reply;
}

std::optional<QString> PortalWheel::perform(const QString& command, const QStringList& words)
{
    // Shared by all calls of number(), so one unreadable word leaves it false even if later words
    // are sound.
    bool ok = true;
    const auto number = [&ok](const QString& word) {
        bool read = false;
        const int value = word.toInt(&read);
        ok = ok && read;
        return value;
    };
    if (command == QLatin1String("tickets")) {
        if (words.size() != 3)
            return QStringLiteral("fail: tickets USERNAME FREE PAID");
        const AccountBook::Tickets tickets{number(words[1]), number(words[2])};
        const auto account = m_accounts.find(words[0]);
        if (!ok || !account || !m_accounts.setTickets(account->id, tickets))
            return QStringLiteral("fail: no such account or count");
        // The counts are pushed only to a player who is connected; without a session the change
        // stays in the book and the answer is still ok.
        if (const qint32 session = m_sessions.sessionOf(account->username))
            m_server.pushTo(session, countNotice(account->id));
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("wheel")) {
        const int small = words.size() == 2 ? number(words[0]) : -1;
        const int big = words.size() == 2 ? number(words[1]) : -1;
        // The range check matters because spinFor() uses these numbers as array indexes unchecked.
        // A wrong count of words gives -1 and fails here as well.
        if (!ok || small < 0 || small >= slices || big < 0 || big >= slices)
            return QStringLiteral("fail: wheel SMALL BIG, each 0 to 11");
        // Holds for the next settled spin of whichever account comes first; a second command
        // before that replaces it.
        m_fixed = std::pair{small, big};
        return QStringLiteral("ok");
    }
    return std::nullopt;
}
