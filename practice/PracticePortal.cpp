#include "PracticePortal.h"

#include <QDir>

namespace {
QString accountsFile(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(QStringLiteral("accounts.sqlite"));
}
}  // namespace

PracticePortal::PracticePortal(const QString& dataDir, int hashIterations, QObject* parent)
    : QObject(parent), m_accounts(accountsFile(dataDir), hashIterations), m_sessions(m_game, m_accounts),
      m_spins(accountsFile(dataDir))
{
    // While the portal's own players come and go, they do so between matches too.
    m_tables.botsBetweenMatches = [this](PortalPlaces::Table& table) -> std::optional<PortalBots::Change> {
        return m_bots.running() ? m_bots.betweenMatches(table) : std::nullopt;
    };
}

bool PracticePortal::start(quint16 gamePort)
{
    return m_accounts.isOpen() && m_spins.isOpen() && m_game.listen(gamePort);
}
