#include "WebFixture.h"

#include <QLocale>

namespace {
class FormsTest : public WebFixture {
protected:
    FormsTest()
    {
        channel.base = portal.apiBase().toString() + "api/";
        shell.runsVersionCheck = false;
        HttpRequest::Instance().GetApiToken();
        EXPECT_TRUE(settle([&] { return shell.tokenStatus.has_value(); }));
        token = GameBase::apiToken;
    }
    QByteArray lastBody(const QString& path) const
    {
        for (auto it = portal.received().crbegin(); it != portal.received().crend(); ++it)
            if (it->path == path)
                return it->body;
        return {};
    }
    QString token;
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
}  // namespace

TEST_F(FormsTest, EveryFormGoesOutInTheOrderOfItsEndpointAndFullyEncoded)
{
    ASSERT_FALSE(token.isEmpty());
    const QString password = text("p+ss&w=rd ễ");
    const QString phrase = PracticeWebPortal::defaultDeviceCheckPhrase;
    HttpRequest& client = HttpRequest::Instance();
    const struct {
        std::function<Routine()> call;
        const char* path;
        FormFields fields;
    } cases[] = {
        {[&] { return client.Register("minhkhoi", password, "0912345678", "mk@example.vn", "ref7", 42); },
         "/api/auth/register",
         {{"token", token}, {"username", "minhkhoi"}, {"password", password}, {"mobile", "0912345678"},
          {"email", "mk@example.vn"}, {"referralCode", "ref7"}, {"captcha", "42"}, {"provider_code", "PZ"},
          {"client_version", "1.0.0"}, {"platform", "Android"}, {"model", GameBase::model},
          {"device_uuid", "device-7f3a"}, {"refCode", ""}, {"ref_agent_id", "-1"}}},
        {[&] { return client.RequestOTP("minhkhoi", "0912345678"); },
         "/api/auth/otp",
         {{"username", "minhkhoi"}, {"mobile", "0912345678"}, {"token", token}}},
        {[&] { return client.RequestOTPToChangePassword("minhkhoi"); },
         "/api/auth/forgetpassword",
         {{"username", "minhkhoi"}, {"token", token}}},
        {[&] { return client.RecoverPassword("minhkhoi", "123456", password); },
         "/api/auth/recoverpassword",
         {{"username", "minhkhoi"}, {"otp", "123456"}, {"password", password}, {"token", token}}},
        {[&] { return client.ForgotPassword("minhkhoi", "0912345678"); },
         "/api/auth/forgetpassword",
         {{"username", "minhkhoi"}, {"mobile", "0912345678"}, {"token", token}}},
        {[&] { return client.IAuthCheckDevice({}); },
         "/api/auth/check_device",
         {{"token", phrase}, {"device_uuid", "device-7f3a"}}},
        {[&] { return client.IRegisterQuick(text("Minh Khôi"), 7, {}); },
         "/api/auth/register/quick",
         {{"token", phrase}, {"device_uuid", "device-7f3a"}, {"fullname", text("Minh Khôi")},
          {"platform", "Android"}, {"avatar", "7"}, {"model", "11"}, {"client_version", "1.0.0"}}},
    };
    for (const auto& [call, path, fields] : cases) {
        complete(call());
        EXPECT_EQ(lastBody(path), HttpTransport::encodeForm(fields)) << path;
    }
    EXPECT_TRUE(lastBody("/api/auth/recoverpassword").contains("password=p%2Bss%26w%3Drd%20%E1%BB%85"));

    HttpRequest::Instance().GetVersionConfigureCaching();
    ASSERT_TRUE(settle([&] { return portal.count("/api/version_cfg") == 1; }));
    EXPECT_EQ(lastBody("/api/version_cfg"), "os_type=2&version=1.0.0&providerCode=PZ");
    EXPECT_EQ(lastBody("/api/initialize"),
              HttpTransport::encodeForm({{"api_key", GameBase::api_key},
                                         {"api_secret", GameBase::api_secret},
                                         {"version", "1.0.0"}}));
}
