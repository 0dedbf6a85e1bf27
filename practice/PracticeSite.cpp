#include "PracticeSite.h"

#include <QDir>
#include <QJsonDocument>

namespace {
QString accountsFile(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(QStringLiteral("accounts.sqlite"));
}

QString field(const PracticeWebPortal::FormFields& form, const char* name)
{
    for (const auto& [key, value] : form)
        if (key == QLatin1String(name))
            return value;
    return {};
}

QByteArray status(int number, const QString& message)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), number}, {QStringLiteral("message"), message}})
        .toJson(QJsonDocument::Compact);
}
}  // namespace

PracticeSite::PracticeSite(Options options)
    : m_options(std::move(options)),
      m_game(m_options.dataDir, m_options.hashIterations),
      m_profiles(accountsFile(m_options.dataDir)),
      m_accounts(m_game.accounts(), m_profiles)
{
    PracticeWebPortal::Options web;
    web.dataDir = m_options.dataDir;
    web.accounts = &m_accounts;
    web.tester = m_options.tester;
    m_web = std::make_unique<PracticeWebPortal>(web);
    m_game.sessions().describePlayer = [this](QJsonObject& player) { describe(player); };
    m_web->addRoute("POST", "/api/user/change_name", [this](const PracticeWebPortal::FormFields& form, bool token) {
        return changeName(form, token);
    });
}

bool PracticeSite::start()
{
    if (!m_game.accounts().isOpen() || !m_profiles.isOpen()) {
        m_error = QStringLiteral("the accounts cannot be opened: ") + m_game.accounts().error() + m_profiles.error();
        return false;
    }
    if (!m_game.start(m_options.gamePort)) {
        m_error = QStringLiteral("the game server cannot listen on port %1").arg(m_options.gamePort);
        return false;
    }
    if (!m_web->start()) {
        m_error = m_web->error();
        return false;
    }
    if (!m_options.bundleFolder.isEmpty() && !m_web->serveBundles(m_options.bundleFolder)) {
        m_error = QStringLiteral("no bundle manifest in ") + m_options.bundleFolder;
        return false;
    }
    m_web->setGameServer(QStringLiteral("127.0.0.1"), m_game.game().port());
    m_settingsFile = m_web->writeSettings();
    if (m_settingsFile.isEmpty()) {
        m_error = QStringLiteral("the client's settings file cannot be written");
        return false;
    }
    return true;
}

void PracticeSite::describe(QJsonObject& player) const
{
    const auto profile = m_profiles.byName(player.value(QLatin1String("username")).toString());
    if (!profile)
        return;
    player.insert(QStringLiteral("displayName"), profile->displayName);
    player.insert(QStringLiteral("avatar"), QString::number(profile->avatar));
    player.insert(QStringLiteral("mobile"), profile->mobile);
}

std::pair<int, QByteArray> PracticeSite::changeName(const PracticeWebPortal::FormFields& form, bool tokenGranted)
{
    if (!tokenGranted)
        return {401, status(-1, QStringLiteral("Phiên làm việc không hợp lệ, vui lòng mở lại ứng dụng"))};
    bool ok = false;
    const qint32 uid = field(form, "uid").toInt(&ok);
    const QString name = field(form, "name").trimmed();
    if (!ok || name.isEmpty())
        return {200, status(-1, QStringLiteral("Tên hiển thị không hợp lệ"))};
    if (!m_profiles.rename(uid, name))
        return {200, status(-1, QStringLiteral("Không tìm thấy người chơi"))};
    return {200, status(0, QStringLiteral("Đổi tên hiển thị thành công"))};
}
