/*
 * Turns the server's fund and ticket messages into rows of text for the scene. A full reply goes
 * to OnJackPotSuperBigDone, which writes the figures outright; an update goes to
 * OnNotifiJackPotAllDone, which counts up or down to them once m_filled is set. Both end in
 * askAgainIn, so each reply sets up the next ask while the board is shown. A running count sits in
 * m_counts under its row and has to be killed before other figures are written there, and changes
 * reach the scene through announce.
 */
#include "ManagerJackpotSuperBig.h"

#include "AppUtils.h"
#include "ManagerUserTicket.h"
#include "WarpClient.h"
#include "WarpRequest.h"

#include <QVariantList>
#include <utility>

namespace {
/// The board asks again after this when the server names no count time.
constexpr double defaultNext = 10;
constexpr qint64 levels[] = {100, 1000, 10000};
}  // namespace

// The first board made holds the shared pointer; a later one leaves it alone but still listens for
// itself.
void ManagerJackpotSuperBig::created()
{
    if (!s_instance)
        s_instance = this;
    listen();
}

void ManagerJackpotSuperBig::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void ManagerJackpotSuperBig::listen()
{
    // One subscription each for the board's life, however often it is shown again; from its creation,
    // so that a ticket won before the board was ever opened still lights its mark.
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileAlive(client->OnNotifiTicketDone, [this](const std::shared_ptr<TicketUser>& ticket, const auto&) {
        if (ticket)
            OnNotifiTicketDone(*ticket);
    });
    whileAlive(client->OnJackPotSuperBigDone, [this](const std::shared_ptr<JackpotSuperBig>& data, const auto&) {
        if (data)
            OnJackPotSuperBigDone(*data);
    });
    whileAlive(client->OnNotifiJackPotAllDone, [this](const std::shared_ptr<JackpotSuperBig>& data, const auto&) {
        if (data)
            OnNotifiJackPotAllDone(*data);
    });
}

void ManagerJackpotSuperBig::setShown(bool shown)
{
    // Setting the same value again must not clear m_filled, or the next update would jump to its
    // figures instead of counting.
    if (m_shown == shown)
        return;
    m_shown = shown;
    // An opening shows the figures of the reply to its own ask at once, whatever came while the board
    // was hidden (the lobby's ticker asks too); the replies after it count on from there.
    if (!shown)
        cancelInvoke(QStringLiteral("askFunds"));
    else
        m_filled = false;
    emit shownChanged();
}

void ManagerJackpotSuperBig::askAgainIn(double seconds)
{
    if (!m_shown)
        return;
    // The name lets setShown cancel the waiting ask when the board is hidden. A time of 0 or less
    // falls back to 10 seconds.
    invoke(QStringLiteral("askFunds"), Seconds(seconds > 0 ? seconds : defaultNext),
           [] { WarpRequest::GetTopFund(levels[0]); });
}

void ManagerJackpotSuperBig::setTicketEffect(QQuickItem* effect)
{
    if (effect == popupEffectGetTicket)
        return;
    popupEffectGetTicket = effect;
    // The flag is cleared as it is read, so a ticket won earlier shows its effect once; a null
    // effect leaves it set for the next one.
    if (effect && std::exchange(m_effectDue, false))
        effect->setVisible(true);
    emit boardMade();
}

void ManagerJackpotSuperBig::setMarks(ManagerUserTicket* marks)
{
    if (marks == userTicket)
        return;
    userTicket = marks;
    // Marks being taken away leave the due flags untouched, so they wait for the next set.
    if (marks)
        for (int level = 0; level < 3; ++level)
            if (std::exchange(m_marksDue[level], false))
                marks->OpenTicketResult(level);
    emit boardMade();
}

void ManagerJackpotSuperBig::OnNotifiTicketDone(const TicketUser& ticket)
{
    if (popupEffectGetTicket)
        popupEffectGetTicket->setVisible(true);
    else
        m_effectDue = true;
    // A ticket of 1000 gives index 1. A bet that matches no level still shows the effect above,
    // but changes no mark and no count.
    const int index = ticket.bet == 100 ? 0 : ticket.bet == 1000 ? 1 : ticket.bet == 10000 ? 2 : -1;
    if (index < 0)
        return;
    if (userTicket)
        userTicket->OpenTicketResult(index);
    else
        m_marksDue[index] = true;
    // The statistic carries the whole count for each level, so it replaces the text shown and
    // nothing is added up here.
    const qint16 counts[] = {ticket.statistic.bet_100, ticket.statistic.bet_1k, ticket.statistic.bet_10k};
    UpdateTicket(index, QString::number(counts[index]));
}

void ManagerJackpotSuperBig::UpdateTicket(int index, const QString& ticketNew)
{
    if (index < 0 || index > 2)
        return;
    // Both ticket rows show the same counts, so the one column is written in each.
    for (const int row : ticketRows) {
        inforViewAllObjecs[row][index] = ticketNew;
        m_present[row] = true;
    }
    announce();
}

QString ManagerJackpotSuperBig::zoneName(int row)
{
    switch (row) {
    case SIEUHUTHANTAI: return QStringLiteral("Siêu Hũ Thần Tài");
    case SLOT: return QStringLiteral("Đập Hũ");
    case SLOT2: return QStringLiteral("Đập Hũ 2");
    case SLOT3: return QStringLiteral("Đập Hũ 3");
    case TAIXIU: return QStringLiteral("Tài Xỉu");
    case LOTTERY: return QStringLiteral("Xổ Số");
    case MINI_POKER: return QStringLiteral("Mini Poker");
    case CAOTHAP: return QStringLiteral("Cao Thấp");
    // These rows start at 10 while their names start at 4: row 12 gives 12 - 10 + 4, the name
    // ending in 6.
    case SLOT4: case SLOT5: case SLOT6: case SLOT7: case SLOT8:
        return QStringLiteral("Đập Hũ %1").arg(row - SLOT4 + 4);
    default: return {};
    }
}

std::array<std::optional<StatisticItem>, ManagerJackpotSuperBig::rowCount>
ManagerJackpotSuperBig::fundsOf(const JackpotSuperBig& data)
{
    const JackPotItemData& z = data.zones;
    // Each fund is paired with its row, so the order of this list does not matter; SLOT2 may stand
    // before SLOT.
    const std::pair<Row, const StatisticItem*> zones[] = {
        {SIEUHUTHANTAI, &z.SIEUHUTHANTAI}, {SLOT2, &z.SLOT2}, {SLOT, &z.SLOT},   {SLOT3, &z.SLOT3},
        {TAIXIU, &z.TAIXIU},               {LOTTERY, &z.LOTTERY}, {MINI_POKER, &z.MINI_POKER}, {CAOTHAP, &z.CAOTHAP},
        {SLOT4, &z.SLOT4},                 {SLOT5, &z.SLOT5}, {SLOT6, &z.SLOT6}, {SLOT7, &z.SLOT7}, {SLOT8, &z.SLOT8},
    };
    std::array<std::optional<StatisticItem>, rowCount> funds{};
    // A kept fund is never empty at every level: a zone with none is one the server keeps no fund for.
    for (const auto& [row, item] : zones)
        if (item->fund_100 > 0 || item->fund_1k > 0 || item->fund_10k > 0)
            funds[row] = *item;
    return funds;
}

void ManagerJackpotSuperBig::keep(const JackpotSuperBig& data)
{
    itemTicket = data.superJarTicketOfUser;
    givingGoldFee = data.givingGoldFee;
    m_next = data.next;
}

void ManagerJackpotSuperBig::OnJackPotSuperBigDone(const JackpotSuperBig& data)
{
    keep(data);
    const auto funds = fundsOf(data);
    for (int row = 0; row < rowCount; ++row) {
        // Ticket rows are picked out first: fundsOf leaves them empty, and the last branch would
        // mark them absent.
        if (row == ticketRows[0] || row == ticketRows[1])
            FillDataTicket(row, data.superJarTicketOfUser);
        else if (funds[row])
            FillDataDefault(row, *funds[row]);
        else
            m_present[row] = false;
    }
    m_filled = true;
    announce();
    askAgainIn(m_next);
}

void ManagerJackpotSuperBig::OnNotifiJackPotAllDone(const JackpotSuperBig& data)
{
    // An update before the board was ever filled fills it.
    if (!m_filled)
        return OnJackPotSuperBigDone(data);
    keep(data);
    const auto funds = fundsOf(data);
    // A zone whose fund is gone is hidden and its count stopped. One that has just come is written
    // outright, as it had no figure on show to count from. One that stays counts to its new
    // figure.
    for (int row = 0; row < rowCount; ++row) {
        if (row == ticketRows[0] || row == ticketRows[1])
            FillDataTicket(row, data.superJarTicketOfUser);
        else if (!funds[row]) {
            m_present[row] = false;
            if (m_counts[row])
                m_counts[row]->kill();
        } else if (!m_present[row])
            FillDataDefault(row, *funds[row]);
        else
            FillData(row, *funds[row], m_next);
    }
    announce();
    askAgainIn(m_next);
}

void ManagerJackpotSuperBig::FillDataDefault(int i, const StatisticItem& item)
{
    if (i < 0 || i >= rowCount)
        return;
    // A count still running would overwrite these figures at its next step.
    if (m_counts[i])
        m_counts[i]->kill();
    m_present[i] = true;
    write(i, 0, item.fund_100);
    write(i, 1, item.fund_1k);
    write(i, 2, item.fund_10k);
    announce();
}

void ManagerJackpotSuperBig::FillData(int i, const StatisticItem& item, double time)
{
    RunCounter(i, {item.fund_100, item.fund_1k, item.fund_10k}, time);
}

void ManagerJackpotSuperBig::RunCounter(int i, const std::array<qint64, 3>& moneyNext, double time)
{
    if (i < 0 || i >= rowCount)
        return;
    if (m_counts[i])
        m_counts[i]->kill();
    m_present[i] = true;
    // Each label counts from what it shows to its new figure over the count time.
    std::array<qint64, 3> from{};
    // The start is read back from the label, so a count cut short goes on from the figure it had
    // reached. Text that is no number counts from 0.
    for (int level = 0; level < 3; ++level)
        from[level] = AppUtils::FormartStringDeleteByComa(inforViewAllObjecs[i][level]).toLongLong();
    // Without a count time or an engine no steps would run, so the new figures are written at
    // once.
    if (time <= 0 || !hasEngine()) {
        for (int level = 0; level < 3; ++level)
            write(i, level, moneyNext[level]);
        announce();
        return;
    }
    // From 1000 to 3000, a quarter of the way gives 1000 + 2000 * 0.25 = 1500; a lower target
    // gives a negative difference and counts down.
    m_counts[i] = tweenValue(0, 1, Seconds(time), [this, i, from, moneyNext](double t) {
        for (int level = 0; level < 3; ++level)
            write(i, level, from[level] + qint64(double(moneyNext[level] - from[level]) * t));
        // Every counting row moves each frame: the scene hears of them together, once a frame.
        m_moved = true;
        requestFrames();
    });
    // The end writes the exact figures, since the steps go through a double and drop fractions.
    m_counts[i]->onComplete([this, i, moneyNext] {
        for (int level = 0; level < 3; ++level)
            write(i, level, moneyNext[level]);
        announce();
    });
}

void ManagerJackpotSuperBig::frame()
{
    // Frames are switched off first and asked for again by the next counting step, so they run
    // only while some row is moving.
    requestFrames(false);
    if (std::exchange(m_moved, false))
        announce();
}

void ManagerJackpotSuperBig::FillDataTicket(int i, const ItemTicket& ticket)
{
    if (i < 0 || i >= rowCount)
        return;
    m_present[i] = true;
    // The three counts replace the whole row, in the order of the levels.
    inforViewAllObjecs[i] = {QString::number(ticket.bet_100), QString::number(ticket.bet_1k), QString::number(ticket.bet_10k)};
    announce();
}

void ManagerJackpotSuperBig::write(int row, int level, qint64 amount)
{
    inforViewAllObjecs[row][level] = AppUtils::FormatStringByComma(amount);
}

QVariantList ManagerJackpotSuperBig::listed(const Texts& rows)
{
    QVariantList list;
    for (const auto& row : rows)
        list.append(QStringList{row[0], row[1], row[2]});
    return list;
}

QVariantList ManagerJackpotSuperBig::listed(const std::array<bool, rowCount>& present)
{
    QVariantList list;
    for (const bool shown : present)
        list.append(shown);
    return list;
}

void ManagerJackpotSuperBig::announce()
{
    emit rowsChanged();
    // The copy is updated before the signal, so a listener that leads back here with the same rows
    // does not set it off again.
    if (m_present != m_presentTold) {
        m_presentTold = m_present;
        emit presentChanged();
    }
}
