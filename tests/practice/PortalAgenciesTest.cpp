/*
 * Runs a whole practice site in a temporary directory and asks it about agencies as a logged-in
 * game client. Requests go out under one code, and their `type` chooses between the list, the
 * rates and the icon; the icon is switched from the site's side with `perform`. The second test
 * compares the published agencies with the accounts the game holds.
 */
#include "RawClient.h"

#include "PracticeSite.h"

#include <QJsonArray>

// The portal's agencies over real TCP: the list, the rates and the icon's
// switch, and the agencies' own accounts, which a transfer can reach.
namespace {
constexpr quint8 requestAgent = 118;

class PortalAgenciesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after `dir`, so the site is destroyed before the directory it keeps its data in is
    // removed.
    PracticeSite site{{.dataDir = dir.filePath(QStringLiteral("site")), .hashIterations = 1000}};
    RawClient minh;

    void SetUp() override
    {
        ASSERT_TRUE(site.start()) << site.error().toStdString();
        // The account is made on the web side and used to log in on the game side, so both must
        // work on the same accounts. The site has to be started first, since the port is asked of
        // the running game.
        ASSERT_EQ(site.web().accounts().registerAccount("minhkhoi88", QStringLiteral("matkhau-1"), {}, {}),
                  PortalAccounts::Registration::Made);
        ASSERT_TRUE(minh.connectTo(site.game().game().port()));
        ASSERT_TRUE(minh.logIn("minhkhoi88", QStringLiteral("matkhau-1")));
    }
    QJsonObject answer(const QJsonObject& body)
    {
        minh.send(requestAgent, QJsonDocument(body).toJson(QJsonDocument::Compact));
        const auto frame = minh.await(false, requestAgent);
        // With no frame the result is an empty object, whose fields read as false, 0 or empty.
        return frame ? frame->body : QJsonObject();
    }
};
}  // namespace

TEST_F(PortalAgenciesTest, TheListRatesAndIconAnswerByTypeAndOthersAreRefused)
{
    const QJsonObject list = answer({{"type", 0}});
    EXPECT_TRUE(list.value("success").toBool());
    const QJsonArray agencies = list.value("data").toArray();
    ASSERT_EQ(agencies.size(), 3);
    QList<int> links;
    bool onlySells = false;
    for (const QJsonValue& each : agencies) {
        const QJsonObject agency = each.toObject();
        links << agency.value("contact_links").toArray().size();
        // Becomes true once an agency does only one of the two, buying or selling.
        onlySells |= agency.value("can_buy").toBool() != agency.value("can_sell").toBool();
        EXPECT_EQ(agency.value("currency").toString(), "VND");
    }
    // The order counts as well as the numbers, and the last agency shows that having no contact
    // link is allowed.
    EXPECT_EQ(links, QList<int>({3, 2, 0}));
    EXPECT_TRUE(onlySells);
    EXPECT_TRUE(agencies[0].toObject().value("contact_links").toArray()[0].toObject().value("contact_link")
                    .toString().startsWith("https://"));

    const QJsonObject buy = answer({{"type", 2}});
    EXPECT_EQ(buy.value("type").toInt(), 2);
    EXPECT_DOUBLE_EQ(buy.value("data").toObject().value("ratio").toDouble(), 1.0);
    EXPECT_EQ(answer({{"type", 5}}).value("type").toInt(), 5);

    // For type 10, `success` is the switch itself: true until the icon is set to 0. The value 2 is
    // neither on nor off and is refused.
    EXPECT_TRUE(answer({{"type", 10}}).value("success").toBool());
    EXPECT_EQ(site.agencies().perform("agency", {"icon", "0"}), "ok");
    EXPECT_FALSE(answer({{"type", 10}}).value("success").toBool());
    EXPECT_TRUE(site.agencies().perform("agency", {"icon", "2"})->startsWith("fail"));

    const QJsonObject unknown = answer({{"type", 99}});
    EXPECT_FALSE(unknown.value("success").toBool());
    // The text "0" is not taken for the number 0, which would have returned the list.
    EXPECT_FALSE(answer({{"type", "0"}}).value("success").toBool()) << "a type is a number";
}

TEST_F(PortalAgenciesTest, TheAgenciesAreAccountsWhoseIdsTheDealerPageGives)
{
    // The test registers no agency, so these accounts must come from the site itself. Their ids
    // have to match the published ones, or a transfer to a listed id would miss the agency.
    for (const PortalAgencies::Agency& agency : PortalAgencies::agencies()) {
        const auto account = site.game().accounts().find(agency.username);
        ASSERT_TRUE(account) << agency.username.toStdString();
        EXPECT_EQ(account->id, agency.id);
        EXPECT_FALSE(site.game().accounts().authenticate(agency.username, QString())) << "nobody logs in as one";
    }
    EXPECT_EQ(site.game().accounts().audit(), QString());
}
