#include "PracticePortal.h"

#include <QDir>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPortal, "practice.portal")

QString accountsFile(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(QStringLiteral("accounts.sqlite"));
}
}  // namespace

PracticePortal::PracticePortal(const QString& dataDir, int hashIterations, QObject* parent)
    : QObject(parent), m_accounts(accountsFile(dataDir), hashIterations), m_sessions(m_game, m_accounts),
      m_spins(accountsFile(dataDir)), m_slots(m_game, m_sessions, m_accounts, m_places, accountsFile(dataDir)),
      m_chat(m_game, m_sessions, m_accounts, m_places, accountsFile(dataDir)),
      m_taiXiu(m_game, m_sessions, m_accounts, m_mini, accountsFile(dataDir)),
      m_rewards(m_game, m_sessions, m_accounts, accountsFile(dataDir))
{
    // The bots' table talk goes as their apps would send it: a line to the table's chat, an emoticon over the seat.
    m_chat.botSays = [this](qint32 tableId, qint32 accountId, const QString& line) {
        m_tables.roomLine(tableId, accountId, line);
    };
    m_chat.botEmoticon = [this](qint32 tableId, qint32 accountId, qint32 number) {
        m_tables.showEmoticon(tableId, accountId, number);
    };
    // While the portal's own players come and go, they do so between matches too.
    m_tables.botsBetweenMatches = [this](PortalPlaces::Table& table) -> std::optional<PortalBots::Change> {
        return m_bots.running() ? m_bots.betweenMatches(table) : std::nullopt;
    };
    // A human alone at a table gets company as a player between matches would: the table hears him sit down.
    m_bots.joinLonely = [this](qint32 tableId) { return m_tables.botsChange(tableId); };
    m_lobby.miniPlayers = [this](qint32 game) { return static_cast<qint32>(m_mini.subscribers(game).size()); };
    // The fund board shows the card mini games' funds as their rooms read them.
    m_jackpot.readFunds([this](qint32 game, qint64 level) { return m_mini.jackpot(game, level); });
    m_lobby.slotFund = [this](qint32 lobbyId) { return m_slots.largestFund(lobbyId); };
}

bool PracticePortal::start(quint16 gamePort)
{
    if (!m_accounts.isOpen() || !m_spins.isOpen() || !m_slots.isOpen() || !m_chat.isOpen() || !m_taiXiu.isOpen()
        || !m_rewards.isOpen())
        return false;
    // What the book still held when the portal last stopped goes back to those who paid it in.
    if (const int pots = MatchSettlement(m_accounts).payBackOpenPots())
        qCInfo(lcPortal) << pots << "pots held since the last run were paid back";
    return m_game.listen(gamePort);
}
