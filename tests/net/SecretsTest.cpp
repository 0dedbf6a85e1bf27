#include "LogCapture.h"
#include "ChannelFixture.h"
#include "GameBase.h"

#include <QDirIterator>
#include <QFile>

namespace {
class SecretsTest : public ChannelFixture {};
}  // namespace

// A whole session: a login from the stored account, the API token handed
// over, a dropped connection recovered, a logout. Not one log line, line of
// the log panel or file the client and the portal wrote holds a secret.
TEST_F(SecretsTest, NoLogLineOrStoredFileOfAFullSessionHoldsThePasswordTheTokenOrTheSignature)
{
    LogCapture log;
    const QString apiToken = QStringLiteral("tok-5f0c2a91e7d34b68");
    GameBase::apiToken = apiToken;
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    WarpRequest::SendMessageApiToken();
    ASSERT_TRUE(dropConnection());
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    ASSERT_EQ(state(), WarpConnectionState::CONNECTED);
    int logouts = 0;
    client->OnLogoutDone.subscribe(owner, [&](WarpResponseResultCode result) {
        EXPECT_EQ(result, WarpResponseResultCode::SUCCESS);
        ++logouts;
    });
    WarpRequest::Logout();
    ASSERT_TRUE(live([&] { return logouts == 1; }));
    EXPECT_EQ(portal.sessions().liveSessions(), 0);
    GameBase::apiToken.clear();

    ASSERT_EQ(logins.size(), 2);
    QStringList secrets{QString::fromUtf8(password), QString::fromUtf8(passwordTail), apiToken};
    for (const auto& login : logins)
        secrets << login->sign;

    QStringList written = log.lines() + UILogView::events() + feedback.lines + feedback.errors;
    ASSERT_GT(written.size(), 20) << "the run was logged";
    QList<QByteArray> files;
    QDirIterator each(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        QFile file(each.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        files << file.readAll();
    }
    ASSERT_GE(files.size(), 2) << "the client's settings and the portal's accounts";
    for (const QString& secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        for (const QString& line : written)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        for (const QByteArray& file : files)
            EXPECT_FALSE(file.contains(secret.toUtf8()));
    }
}
