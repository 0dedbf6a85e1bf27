/*
 * Runs a visit to the super jackpot window: Open shows it, a join reply names the level and
 * enables play, Play sends the request, and the result reply is checked before the reels and the
 * win panel follow. showResult and revealAfterReels are routines that spread that last stretch
 * over time, with the fund and the balance written at its end. Play and the lists each have a
 * lock, and m_betIndex, the joined level's bet amount, is what the play and list requests carry.
 */
#include "MinigameSuperJackpot.h"

#include "AppUtils.h"
#include "ManagerAnimaResultFromSuperJackpot.h"
#include "ManagerJackpotSuperBig.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

#include <QLoggingCategory>
#include <QRegularExpression>

namespace {
Q_LOGGING_CATEGORY(lcSuperJackpot, "halvex.superjackpot")

/// Level 0, 1 or 2; -1 for a bet that is none of the three.
int levelOf(qint64 bet) { return bet == 100 ? 0 : bet == 1000 ? 1 : bet == 10000 ? 2 : -1; }

constexpr Seconds listLock{2.0};
constexpr Seconds winDelay{1.5};
}  // namespace

void MinigameSuperJackpot::created()
{
    // The first instance stays; a later one leaves before it listens, so no reply is handled
    // twice.
    if (s_instance)
        return deleteLater();
    s_instance = this;
    SuperJackpotWindow::instance = this;
    listen();
}

void MinigameSuperJackpot::destroying()
{
    // A rejected duplicate comes through here too, so each pointer is cleared only by the instance
    // it names.
    if (s_instance == this)
        s_instance = nullptr;
    if (SuperJackpotWindow::instance == this)
        SuperJackpotWindow::instance = nullptr;
}

void MinigameSuperJackpot::listen()
{
    // The join goes out with the tap that opens the window, and its reply may come before the window
    // has faded in: the replies are heard for the window's life, and only while it is open.
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileAlive(client->OnJoinJackPotSuperDone, [this](const auto& reply, const auto&) {
        if (reply && m_shown)
            OnJoinJackPotSuperDone(*reply);
    });
    whileAlive(client->OnJackPotSuperResultDone, [this](const auto& reply, const auto&) {
        if (reply && m_shown)
            OnJackPotSuperResultDone(*reply);
    });
    whileAlive(client->OnJackPotSuperHistoryDone, [this](const auto& reply, const auto&) {
        if (reply && m_shown)
            OnJackPotSuperHistoryDone(*reply);
    });
    whileAlive(client->OnJackPotSuperRatingDone, [this](const auto& reply, const auto&) {
        if (reply && m_shown)
            OnJackPotSuperRatingDone(*reply);
    });
}

QString MinigameSuperJackpot::ConvertBetToName(qint64 bet)
{
    switch (bet) {
    case 100: return QStringLiteral("Như Ý");
    case 1000: return QStringLiteral("Đại Cát");
    case 10000: return QStringLiteral("Phát Tài");
    default: return QStringLiteral("null");
    }
}

QList<int> MinigameSuperJackpot::facesOf(const QString& faces)
{
    QList<int> numbers;
    // Any run of digits is a number, so "2-5-6" gives 2, 5 and 6. At most six digits of a run are
    // read, which keeps the conversion within an int.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (const QRegularExpressionMatch& match : number.globalMatch(faces))
        numbers << match.captured().left(6).toInt();
    return numbers;
}

void MinigameSuperJackpot::Open()
{
    if (m_shown)
        return;
    // A new visit waits for its own join before it plays.
    m_joined = false;
    // 0 is none of the three bets, so no level's name or request can be left over from the last
    // visit.
    m_betIndex = 0;
    m_shown = true;
    // The level lit is the one joined; until the join, the one the window was opened for.
    ResetTogglesJackpot(m_style);
    emit shownChanged();
    emit changed();
}

void MinigameSuperJackpot::ChangeStyle(int index)
{
    if (index < 0 || index > 2)
        return;
    m_style = index;
    emit styleChanged();
}

void MinigameSuperJackpot::ResetTogglesJackpot(int index)
{
    if (index < 0 || index > 2)
        return;
    m_lit = index;
    emit styleChanged();
}

void MinigameSuperJackpot::Play()
{
    if (!m_joined || m_playLocked || levelOf(m_betIndex) < 0)
        return;
    // The lock goes on before the request leaves, so a second tap sends no second play.
    m_playLocked = true;
    m_winShown = false;
    emit changed();
    WarpRequest::StartPlayJackpotSuper(m_betIndex);
}

void MinigameSuperJackpot::unlockPlay()
{
    m_playLocked = false;
    emit changed();
}

void MinigameSuperJackpot::lockLists()
{
    m_listLocked = true;
    emit changed();
    // Both lists share this one lock: asking for the history also holds back the rating for the
    // two seconds.
    invoke(QStringLiteral("unlockLists"), listLock, [this] {
        m_listLocked = false;
        emit changed();
    });
}

void MinigameSuperJackpot::OpenHistory()
{
    if (m_listLocked)
        return;
    m_panel = HistoryPanel;
    // The old rows go before the panel changes, so the history never stands under the rating's
    // heading while its reply is awaited.
    m_rows.clear();
    lockLists();
    WarpRequest::HistoryJackpotSuper(m_betIndex);
}

void MinigameSuperJackpot::OpenRating()
{
    if (m_listLocked)
        return;
    m_panel = RatingPanel;
    m_rows.clear();
    lockLists();
    WarpRequest::RatingJakpotSuper(m_betIndex);
}

void MinigameSuperJackpot::ClosePanel()
{
    m_panel = NoPanel;
    emit changed();
}

void MinigameSuperJackpot::CloseWin()
{
    m_winShown = false;
    emit changed();
}

void MinigameSuperJackpot::closeGame()
{
    // A second close does nothing, so one visit sends one leave request.
    if (!m_shown)
        return;
    m_shown = false;
    m_joined = false;
    m_panel = NoPanel;
    m_winShown = false;
    emit shownChanged();
    emit changed();
    WarpRequest::UnJoinJackpotSuper(0);
}

void MinigameSuperJackpot::GetTicket()
{
    const ManagerJackpotSuperBig* board = ManagerJackpotSuperBig::instance();
    if (!board || !board->itemTicket)
        return;
    // Label 0 is the fund and keeps its text; only the three ticket counts are taken from the
    // board.
    m_labels[1] = QString::number(board->itemTicket->bet_100);
    m_labels[2] = QString::number(board->itemTicket->bet_1k);
    m_labels[3] = QString::number(board->itemTicket->bet_10k);
    emit changed();
}

void MinigameSuperJackpot::OnJoinJackPotSuperDone(const JackpotSuper<jackpotMoney>& reply)
{
    if (levelOf(reply.bet) < 0) {
        qCInfo(lcSuperJackpot) << "a join reply names no level; the window waits";
        return;
    }
    m_labels = {AppUtils::FormatStringByComma(reply.data.jackpot), QString::number(reply.data.bet_100),
                QString::number(reply.data.bet_1k), QString::number(reply.data.bet_10k)};
    // The bet amount is stored, not the level's index: a reply for 1000 keeps 1000 here and lights
    // toggle 1.
    m_betIndex = reply.bet;
    m_joined = true;
    ResetTogglesJackpot(levelOf(reply.bet));
    emit changed();
}

void MinigameSuperJackpot::writeTicket(qint64 level, qint32 count)
{
    // The level comes as a bet amount. For 10000 the index is 2, so label 3 changes, while the
    // board is told index 2; an amount that names no level changes neither.
    const int index = levelOf(level);
    if (index < 0)
        return;
    m_labels[index + 1] = QString::number(count);
    if (ManagerJackpotSuperBig* board = ManagerJackpotSuperBig::instance())
        board->UpdateTicket(index, QString::number(count));
}

void MinigameSuperJackpot::OnJackPotSuperResultDone(const JackpotSuper<jackpotsupeResult>& reply)
{
    // A description means there is no result to play out: the text is shown, and play is unlocked
    // because no reveal will follow.
    if (!reply.desc.isEmpty()) {
        ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = reply.desc});
        return unlockPlay();
    }
    const QList<int> faces = facesOf(reply.data.faces);
    // The reels need exactly three faces from 1 to 6, so "1-2-7" or a fourth number ends the play
    // here with the lock released.
    if (faces.size() != 3 || std::ranges::any_of(faces, [](int face) { return face < 1 || face > 6; })) {
        qCWarning(lcSuperJackpot) << "a play reply is refused: its faces are not three dice";
        return unlockPlay();
    }
    listResult = faces;
    // Look 3 is the ordinary win. A jackpot at 1000 takes look 1, and the lower bound keeps -1,
    // from a bet that names no level, out of the look.
    int look = 3;
    if (reply.data.jackpot) {
        look = std::max(0, levelOf(reply.bet));
        writeTicket(reply.bet, reply.data.new_ticket);
    }
    start(showResult(reply.data, look));
}

// The result is taken by value because the routine goes on after its caller has returned, when a
// reference to the reply could be dangling.
Routine MinigameSuperJackpot::showResult(jackpotsupeResult result, int look)
{
    co_await wait(Seconds(0));
    m_winText = AppUtils::FormatStringByComma(result.winning_amount);
    writeTicket(m_betIndex, result.new_ticket);
    emit changed();
    // Without reels the reveal starts directly, so the win still shows and the play lock still
    // comes off.
    if (!runner) {
        start(revealAfterReels(result, look));
        co_return;
    }
    runner->Show(listResult, [this, result, look] { start(revealAfterReels(result, look)); });
}

Routine MinigameSuperJackpot::revealAfterReels(jackpotsupeResult result, int look)
{
    co_await wait(winDelay);
    m_winShown = true;
    m_winLook = look;
    // The new fund and balance are held back until the win panel shows, so they do not give the
    // result away while the dice still roll.
    m_labels[0] = AppUtils::FormatStringByComma(result.new_fund);
    if (ShellState::me)
        ShellState::me->gold = result.new_gold;
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        shell->wallet()->report(result.new_gold);
    m_playLocked = false;
    emit changed();
}

QVariantMap MinigameSuperJackpot::rowOf(const QString& date, const QString& name, const QString& faces,
                                        const QString& level, qint64 amount)
{
    QVariantList dice;
    // At most three dice go into a row, however many numbers the text holds; fewer are passed on
    // as they are.
    for (const int face : facesOf(faces).mid(0, 3))
        dice << face;
    return {{QStringLiteral("date"), date},
            {QStringLiteral("name"), name},
            {QStringLiteral("faces"), dice},
            {QStringLiteral("level"), level},
            {QStringLiteral("amount"), AppUtils::FormatStringByComma(amount)}};
}

void MinigameSuperJackpot::OnJackPotSuperHistoryDone(const JackpotSuper<listjackpotsuperHistory>& reply)
{
    m_rows.clear();
    const QString level = ConvertBetToName(reply.bet);
    // The player who played is not shown.
    for (const jackpotsuperHistory& row : reply.data.history)
        m_rows << rowOf(row.date, QString(), row.faces, level, row.winning_amount);
    emit changed();
}

void MinigameSuperJackpot::OnJackPotSuperRatingDone(const JackpotSuper<listjackpotsuperRating>& reply)
{
    m_rows.clear();
    const QString level = ConvertBetToName(reply.bet);
    for (const jackpotsuperRating& row : reply.data.rank_table)
        m_rows << rowOf(row.date, row.fullname, row.faces, level, row.winning_amount);
    emit changed();
}
