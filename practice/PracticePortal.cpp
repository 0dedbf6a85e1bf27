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
    : QObject(parent), m_accounts(accountsFile(dataDir), hashIterations), m_sessions(m_game, m_accounts)
{
}

bool PracticePortal::start(quint16 gamePort) { return m_accounts.isOpen() && m_game.listen(gamePort); }
