/*
 * Checks web calls at two levels: the address and form fields built from the static base, token
 * and signature, and what a request helper holds after an exchange with the practice portal. The
 * first test sends nothing, so it runs without the fixture and manages the shared statics itself.
 * The others are run to their end by WebFixture's scheduler.
 */
#include "WebApi.h"
#include "WebFixture.h"

namespace {
class WebApiTest : public WebFixture {};
using Behaviour = PracticeWebPortal::Behaviour;
}  // namespace

TEST(WebApiCalls, TokenAndSignatureAreAddedAndEveryValueEncoded)
{
    ShellState::API_BASE = "https://api.example/";
    // Both values hold reserved characters: in a query + must become %2B, / %2F, & %26 and = %3D.
    // Form cases expect them raw, since the fields are compared before being written as a body.
    GameBase::apiToken = "t+k/n";
    GameBase::sign = "s&g=n";
    const struct {
        WebApiCall call;
        const char* url;
        FormFields form;
    } cases[] = {
        {WebApi::googleAdmobConfig(), "https://api.example/api/google_admob_config/?token=t%2Bk%2Fn", {}},
        {WebApi::admobInitialize(), "https://api.example/api/admob/initialize/?token=t%2Bk%2Fn&sign=s%26g%3Dn", {}},
        {WebApi::admobReward("tr 1"), "https://api.example/api/admob/reward?transId=tr%201", {}},
        {WebApi::paymentHistory(), "https://api.example/api/payment/history?token=t%2Bk%2Fn&sign=s%26g%3Dn", {}},
        {WebApi::paymentCardCashin("VTT", "1234", "50000", "9876"), "https://api.example/api/payment/card/cashin/",
         {{"token", "t+k/n"}, {"type", "VTT"}, {"serial", "1234"}, {"sign", "s&g=n"}, {"value", "50000"}, {"code", "9876"}}},
        {WebApi::momoInfo("200000"), "https://api.example/api/payment/momo/info",
         {{"token", "t+k/n"}, {"sign", "s&g=n"}, {"amount", "200000"}, {"refresh", "false"}}},
        {WebApi::userChangeName(1001, "Minh"), "https://api.example/api/user/change_name",
         {{"token", "t+k/n"}, {"uid", "1001"}, {"name", "Minh"}}},
        {WebApi::welcomeMessagesConfig(), "https://api.example/api/welcome_messages_config", {}},
    };
    for (const auto& [call, url, form] : cases) {
        // FullyEncoded keeps the escapes; the default PrettyDecoded text would show %20 as a
        // space.
        EXPECT_EQ(call.url.toString(QUrl::FullyEncoded), url);
        EXPECT_EQ(call.form.value_or(FormFields{}), form) << url;
    }
    // These statics outlive the test, so they are emptied for whatever runs next in the process.
    GameBase::apiToken.clear();
    GameBase::sign.clear();
}

TEST_F(WebApiTest, TheRequestObjectKeepsOnlyASuccessfulReply)
{
    const struct {
        Behaviour behaviour;
        bool finished;
        // An HTML page counts as finished and leaves raw data, but yields no parsed value, hence
        // -1. For Fail500 the 0 is not used: an unfinished case expects -1 below.
        int tips;
    } cases[] = {{Behaviour::Answer, true, 3}, {Behaviour::Fail500, false, 0}, {Behaviour::Html, true, -1}};
    for (const auto& [behaviour, finished, tips] : cases) {
        portal.setBehaviour("/api/welcome_messages_config", behaviour);
        const HttpRequestHelper<MessageRequest<MessagesTips>> helper;
        std::optional<bool> outcome;
        complete(WebApi::welcomeMessagesConfig().send(helper, [&] { outcome = false; }, [&] { outcome = true; }));
        // Stays empty if neither callback ran, and must not be dereferenced then.
        ASSERT_TRUE(outcome);
        EXPECT_EQ(*outcome, finished);
        const auto reply = helper.getValue();
        EXPECT_EQ(reply ? int(reply->data.messages.size()) : -1, finished ? tips : -1);
        EXPECT_EQ(helper.getData().isNull(), !finished);
    }
}

TEST_F(WebApiTest, AnEmptyFormIsAnEmptyBody)
{
    const HttpRequestHelper<QString> helper;
    bool finished = false;
    complete(helper.IPostRequest(portal.errorLogUrl(), {}, {}, [&] { finished = true; }));
    EXPECT_TRUE(finished);
    EXPECT_EQ(helper.getValue(), "ok");
    EXPECT_TRUE(portal.received().last().body.isEmpty());
}
