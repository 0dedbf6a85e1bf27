#include "WebFixture.h"

namespace {
class AccountsTest : public WebFixture {
protected:
    AccountsTest()
    {
        channel.base = portal.apiBase().toString() + "api/";
        shell.runsVersionCheck = false;
        HttpRequest::Instance().GetApiToken();
        EXPECT_TRUE(settle([&] { return shell.tokenStatus.has_value(); }));
        HttpRequest::OnRegisterDone.subscribe(owner, [this](WarpResponseResultCode code, std::shared_ptr<UserData> account,
                                                            const QString& message) {
            registrations.append({code, std::move(account), message});
        });
        HttpRequest::OnRequestOTPToChangePasswordDone.subscribe(owner, [this](RECOVERPASSWORD s) { recoveries << s; });
        HttpRequest::OnRecoverPasswordDone.subscribe(owner, [this](RECOVERPASSWORD s) { recoveries << s; });
        // The agencies are the whole portal's; the web side alone serves a page of two.
        portal.addRoute("GET", "/api/dealer_cfg", [](const PracticeWebPortal::FormFields&, bool) {
            return std::pair<int, QByteArray>{
                200, QByteArrayLiteral(R"({"status":0,"message":"","data":{"locked":false,"agency":[)"
                                       R"({"add":"12 Hàng Bạc","name":"Minh","tel":"0901","fb":"https://x/1","userId":"1001"},)"
                                       R"({"add":"45 Lê Lợi","name":"Hà","tel":"0902","fb":"https://x/2","userId":"1002"}]}})")};
        });
    }
    std::optional<QString> storedPassword()
    {
        return await(credentials.read(owner, HttpRequest::devicePasswordKey)).secret;
    }

    struct Registration {
        WarpResponseResultCode code;
        std::shared_ptr<UserData> account;
        QString message;
    };
    QList<Registration> registrations;
    QList<RECOVERPASSWORD> recoveries;
};
}  // namespace

TEST(AccountReplies, RecoveryStatusPassesTheServersNumberThrough)
{
    const struct {
        const char* body;
        RECOVERPASSWORD status;
    } cases[] = {
        {R"({"status": 4})", RECOVERPASSWORD::INVALID_OTP},
        {R"({"status": 0, "message": "ok"})", RECOVERPASSWORD::OK},
        {R"({"status": 9})", static_cast<RECOVERPASSWORD>(9)},
        {R"({"message": "no status"})", RECOVERPASSWORD::BAD_REQUEST},
        {R"({"status": "4"})", RECOVERPASSWORD::BAD_REQUEST},
        {"", RECOVERPASSWORD::BAD_REQUEST},
        {"<html>", RECOVERPASSWORD::BAD_REQUEST},
    };
    for (const auto& [body, status] : cases)
        EXPECT_EQ(HttpRequest::readRecoverStatus(body), status) << body;
}

TEST(AccountReplies, AgenciesAreReadInOrderAndUnreadableOnesSkipped)
{
    const auto agencies = HttpRequest::readAgencies(R"({"status": 0, "data": {"locked": false, "agency": [
        {"add": "12 Hàng Bạc", "name": "Minh", "tel": "0901", "fb": "fb/minh", "userId": "1001"},
        {"add": "1 Lê Lợi", "name": "Hà", "tel": "0902", "fb": "fb/ha"},
        {"add": "2 Lê Lợi", "name": "Lan", "tel": "0903", "fb": "fb/lan", "userId": "x7"},
        {"add": "3 Lê Lợi", "name": "Tú", "tel": "0904", "fb": "fb/tu", "userId": "1004"}]}})");
    ASSERT_TRUE(agencies);
    ASSERT_EQ(agencies->size(), 2);
    EXPECT_EQ((*agencies)[0].passport, "12 Hàng Bạc");
    EXPECT_EQ((*agencies)[0].displayName, "Minh");
    EXPECT_EQ((*agencies)[0].mobile, "0901");
    EXPECT_EQ((*agencies)[0].faceBookId, "fb/minh");
    EXPECT_EQ((*agencies)[0].id, 1001);
    EXPECT_EQ((*agencies)[1].id, 1004);

    for (const char* refused : {
             R"({"status": 0, "data": {"locked": false, "agency": [{"add": "a", "name": "b", "tel": "c", "fb": "d"}]}})",
             R"({"status": 0, "data": {"locked": true, "agency": [{"add": "a", "name": "b", "tel": "c", "fb": "d", "userId": "1"}]}})",
             R"({"status": 1, "data": {"locked": false, "agency": [{"add": "a", "name": "b", "tel": "c", "fb": "d", "userId": "1"}]}})",
             R"({"status": 0, "data": {"locked": false, "agency": []}})", ""})
        EXPECT_FALSE(HttpRequest::readAgencies(refused)) << refused;
}

TEST(AccountReplies, TelcoNamesMustEachHaveTheirAnswer)
{
    const auto open = HttpRequest::readTelcoStatus(R"({"data": {"keys": ["viettel", "vina"], "values": [true, false]}})");
    ASSERT_TRUE(open);
    EXPECT_EQ(*open, (HttpRequest::TelcoStatus{{"viettel", true}, {"vina", false}}));
    EXPECT_FALSE(HttpRequest::readTelcoStatus(R"({"data": {"keys": ["viettel", "vina"], "values": [true]}})"));
    EXPECT_FALSE(HttpRequest::readTelcoStatus(R"({"data": {"keys": ["viettel"]}})"));

    const auto topup = HttpRequest::readTopupStatus(R"({"data": {"viettel": true, "note": "bảo trì"}})");
    ASSERT_TRUE(topup);
    EXPECT_EQ(topup->value("note").toString(), "bảo trì");
    EXPECT_FALSE(HttpRequest::readTopupStatus(R"({"data": []})"));
}

TEST_F(AccountsTest, QuickRegistrationAndTheDeviceCheckKeepThePasswordInTheCredentialStoreOnly)
{
    int actions = 0;
    complete(HttpRequest::Instance().IAuthCheckDevice([&] { ++actions; }));
    ASSERT_TRUE(shell.loginUser);
    EXPECT_FALSE(shell.loginUser->success);
    EXPECT_EQ(actions, 1);

    complete(HttpRequest::Instance().IRegisterQuick(QString::fromUtf8("Minh Khôi"), 3, [&] { ++actions; }));
    ASSERT_TRUE(shell.registerUser);
    EXPECT_TRUE(shell.registerUser->success);
    EXPECT_TRUE(shell.registerUser->data.password.isEmpty());
    const QString username = shell.registerUser->data.username;
    const auto password = storedPassword();
    ASSERT_TRUE(password && !password->isEmpty());
    EXPECT_TRUE(portal.accounts().checkPassword(username, *password));

    complete(HttpRequest::Instance().IAuthCheckDevice([&] { ++actions; }));
    EXPECT_EQ(actions, 3);
    EXPECT_TRUE(shell.loginUser->success);
    EXPECT_EQ(shell.loginUser->data.username, username);
    EXPECT_TRUE(shell.loginUser->data.password.isEmpty());
}

TEST_F(AccountsTest, RegistrationPassesTheServersStatusWithTheAccountThatWasSent)
{
    complete(HttpRequest::Instance().Register("minhkhoi", "matkhau1", "0912345678", "", "", 0));
    complete(HttpRequest::Instance().Register("thuha88", "matkhau2", "0912345678", "", "", 0));
    complete(HttpRequest::Instance().Register("minhkhoi", "matkhau3", "0987654321", "", "", 0));
    ASSERT_EQ(registrations.size(), 3);
    EXPECT_EQ(registrations[0].code, WarpResponseResultCode::SUCCESS);
    EXPECT_EQ(registrations[1].code, WarpResponseResultCode::REG_MOBILE_REGISTERED);
    ASSERT_TRUE(registrations[1].account);
    EXPECT_EQ(registrations[1].account->username, "thuha88");
    EXPECT_EQ(registrations[1].account->password, "matkhau2");
    EXPECT_EQ(registrations[1].account->mobile, "0912345678");
    EXPECT_EQ(registrations[2].code, WarpResponseResultCode::REG_USER_EXIST);

    // Without a granted token the portal refuses, and the refusal's number comes through.
    GameBase::apiToken = "forged";
    complete(HttpRequest::Instance().Register("lanphuong", "matkhau4", "", "", "", 0));
    EXPECT_EQ(registrations.last().code, static_cast<WarpResponseResultCode>(401));
}

TEST_F(AccountsTest, APasswordIsRecoveredWithTheCodeThePortalSent)
{
    complete(HttpRequest::Instance().Register("minhkhoi", "matkhau1", "0912345678", "", "", 0));
    complete(HttpRequest::Instance().RequestOTPToChangePassword("khongco"));
    complete(HttpRequest::Instance().RequestOTPToChangePassword("minhkhoi"));
    complete(HttpRequest::Instance().RecoverPassword("minhkhoi", "000000", "moi+mat&khau"));
    complete(HttpRequest::Instance().RecoverPassword("minhkhoi", portal.lastCode("minhkhoi"), "moi+mat&khau"));
    EXPECT_EQ(recoveries, (QList<RECOVERPASSWORD>{RECOVERPASSWORD::USERNAME_IS_NOT_EXIST, RECOVERPASSWORD::OK,
                                                  RECOVERPASSWORD::INVALID_OTP, RECOVERPASSWORD::OK}));
    EXPECT_TRUE(portal.accounts().checkPassword("minhkhoi", "moi+mat&khau"));

    portal.setBehaviour("/api/auth/recoverpassword", PracticeWebPortal::Behaviour::Html);
    complete(HttpRequest::Instance().RecoverPassword("minhkhoi", "000000", "x"));
    EXPECT_EQ(recoveries.last(), RECOVERPASSWORD::BAD_REQUEST);
}

TEST_F(AccountsTest, TheAgencyListAndTheTelcosComeFromThePortal)
{
    std::optional<WarpResponseResultCode> status;
    std::optional<QList<UserData>> agencies;
    HttpRequest::OnGetDealerConfigDone.subscribe(owner, [&](WarpResponseResultCode code, std::optional<QList<UserData>> list) {
        status = code;
        agencies = std::move(list);
    });
    std::optional<HttpRequest::TelcoStatus> telcos;
    HttpRequest::OnGetTelcoAvailableStatusDone.subscribe(owner, [&](std::optional<HttpRequest::TelcoStatus> t) { telcos = t; });

    complete(HttpRequest::Instance().GetDealerConfig());
    complete(HttpRequest::Instance().CheckTelCoAvailable());
    EXPECT_EQ(status, WarpResponseResultCode::SUCCESS);
    ASSERT_TRUE(agencies);
    EXPECT_EQ(agencies->size(), 2);
    ASSERT_TRUE(telcos);
    EXPECT_EQ(telcos->size(), 3);

    portal.setBehaviour("/api/dealer_cfg", PracticeWebPortal::Behaviour::Fail500);
    complete(HttpRequest::Instance().GetDealerConfig());
    EXPECT_EQ(status, WarpResponseResultCode::BAD_REQUEST);
    EXPECT_FALSE(agencies);
}

TEST_F(AccountsTest, AReplyThatArrivesAfterItsScreenClosedRaisesNothing)
{
    int raised = 0;
    HttpRequest::OnGetDealerConfigDone.subscribe(owner, [&](WarpResponseResultCode, std::optional<QList<UserData>>) { ++raised; });
    portal.setBehaviour("/api/dealer_cfg", PracticeWebPortal::Behaviour::Withhold);
    auto screen = std::make_unique<Lifetime>();
    engine->scheduler().start(*screen, HttpRequest::Instance().GetDealerConfig());
    const RoutineHandle open = engine->scheduler().start(owner, HttpRequest::Instance().GetDealerConfig());
    ASSERT_TRUE(settle([&] { return portal.count("/api/dealer_cfg") == 2; }));
    idle(Seconds(1));
    EXPECT_EQ(raised, 0) << "withheld";

    screen.reset();
    portal.releaseWithheld();
    ASSERT_TRUE(settle([&] { return !open.running(); }));
    idle(Seconds(0.2));
    EXPECT_EQ(raised, 1);
}
