#include "WebFixture.h"

#include <QDirIterator>

namespace {
class SecretsTest : public WebFixture {};

QString filesUnder(const QString& folder)
{
    QString all;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            all += QString::fromUtf8(file.readAll());
    }
    return all;
}
}  // namespace

TEST_F(SecretsTest, NoSecretReachesALogLineOrAStoredFile)
{
    LogCapture log;
    channel.ConnectServer();
    ASSERT_TRUE(settle([&] { return shell.autoLoginChecked; }));
    channel.GetListEvent();
    ASSERT_TRUE(settle([&] { return HttpRequest::Instance().infoBannerEvent.has_value(); }));

    const QString password = QStringLiteral("Mk+bí&mật=9");
    complete(HttpRequest::Instance().IRegisterQuick(QStringLiteral("Minh"), 2, {}));
    complete(HttpRequest::Instance().Register("minhkhoi", password, "0912345678", "", "", 0));
    complete(HttpRequest::Instance().RequestOTPToChangePassword("minhkhoi"));
    const QString code = portal.lastCode("minhkhoi");
    complete(HttpRequest::Instance().RecoverPassword("minhkhoi", code, password + "2"));
    GameBase::sign = QStringLiteral("sig-5b21e0");
    // Failures are logged too, here and remotely: their texts hold paths, not values.
    portal.setBehaviour("/api/auth/check_device", PracticeWebPortal::Behaviour::Fail500);
    complete(HttpRequest::Instance().IAuthCheckDevice({}));
    ASSERT_TRUE(settle([&] { return !portal.errorLog().isEmpty(); }));
    const HttpRequestHelper<QString> helper;
    complete(helper.IGetRequest(QUrl(portal.apiBase().toString() + "api/missing?token=" + GameBase::apiToken
                                     + "&sign=" + GameBase::sign),
                                {}, {}));

    const QString logs = log.all();
    const QString files = filesUnder(clientDir.path());
    const QString sink = portal.errorLog().last().mess;
    ASSERT_TRUE(shell.registerUser);
    const QStringList secrets{GameBase::api_key, GameBase::api_secret, PracticeWebPortal::defaultDeviceCheckPhrase,
                              GameBase::apiToken, GameBase::sign, password, password + "2", code};
    for (const QString& secret : secrets) {
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(logs.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(logs.contains(QUrl::toPercentEncoding(secret))) << secret.toStdString();
        EXPECT_FALSE(files.contains(secret)) << secret.toStdString();
        EXPECT_FALSE(sink.contains(secret)) << secret.toStdString();
    }
    EXPECT_TRUE(logs.contains("/api/missing")) << "the failure is still reported by its path";
    GameBase::sign.clear();
}
