/*
 * Starts a whole practice site in a temporary directory for each test, registers two players on
 * its web side and logs them in on its game port. Requests go out as JSON and are matched to their
 * replies by code; the tests then look past the reply, into the site's profiles, accounts and
 * mailboxes or through the other player's eyes, to see that a refusal changed nothing and a
 * success was kept.
 */
#include "RawClient.h"

#include "PracticeSite.h"

#include <QJsonArray>

// The portal's social side over real TCP: records, avatars, passwords,
// friendships and mail, against two players with accounts and a seated bot.
namespace {
// Results seen below: 0 is done, 4 refuses a player, mail or avatar that is unknown or not the
// asker's to use, 3 a malformed list of mails, and 1 a password change.
constexpr quint8 userInfo = 5, avatar = 6, addFriend = 41, getFriends = 42, sendMail = 43, getMails = 44,
                 changePassword = 46, readMail = 49, deleteMails = 50, deleteFriend = 83, articles = 123;

class PortalSocialTest : public ::testing::Test {
protected:
    // Must stay above `site`: members are built in order, and the site takes its path from this
    // directory. They are destroyed in reverse, so the site is gone before its files are removed.
    QTemporaryDir dir;
    PracticeSite site{{.dataDir = dir.filePath(QStringLiteral("site")), .hashIterations = 1000}};
    RawClient minh, lan;

    void SetUp() override
    {
        ASSERT_TRUE(site.start()) << site.error().toStdString();
        join(minh, "minhkhoi88");
        join(lan, "lanhuong99");
    }
    void join(RawClient& client, const char* username)
    {
        ASSERT_EQ(site.web().accounts().registerAccount(username, QStringLiteral("matkhau-1"), {}, {}),
                  PortalAccounts::Registration::Made);
        ASSERT_TRUE(client.connectTo(site.game().game().port()));
        ASSERT_TRUE(client.logIn(username, QStringLiteral("matkhau-1")));
    }
    // The name must be registered, as the account found is used without a check.
    qint32 idOf(const char* username) { return site.game().accounts().find(username)->id; }
    static QByteArray json(const QJsonObject& body) { return QJsonDocument(body).toJson(QJsonDocument::Compact); }
    // Silence gives result -1, which no test expects, so it shows up in the caller's comparison.
    RawClient::Frame answer(RawClient& client, quint8 code, const QJsonObject& body)
    {
        client.send(code, json(body));
        const auto frame = client.await(false, code);
        return frame.value_or(RawClient::Frame{.result = -1});
    }
    // Status -1 leaves no mail out for having been read: a letter read below is still listed.
    QJsonArray mailsOf(RawClient& client)
    {
        return answer(client, getMails, {{"status", -1}, {"page", 0}}).body.value("messages").toArray();
    }
};

TEST_F(PortalSocialTest, ARecordShowsThePhoneAndWalletToItsOwnerAloneAndTellsAFriend)
{
    // Lan needs a verified phone first; otherwise its absence from Minh's view would prove
    // nothing.
    ASSERT_TRUE(site.profiles().verify(idOf("lanhuong99"), QStringLiteral("0912345678")) ==
                PlayerProfiles::Verification::Verified);
    const RawClient::Frame own = answer(lan, userInfo, {{"userId", idOf("lanhuong99")}});
    EXPECT_EQ(own.result, 0);
    EXPECT_EQ(own.body.value("mobile").toString(), "0912345678");
    EXPECT_TRUE(own.body.contains("wallet"));

    EXPECT_EQ(answer(minh, addFriend, {{"friendId", idOf("lanhuong99")}}).result, 0);
    const RawClient::Frame other = answer(minh, userInfo, {{"userId", idOf("lanhuong99")}});
    EXPECT_EQ(other.result, 0);
    EXPECT_TRUE(other.body.value("isFriend").toBool());
    // The phone is looked for at both levels of the reply, since the nested `user` could carry it
    // too.
    EXPECT_FALSE(other.body.contains("mobile") || other.body.contains("wallet")
                 || other.body.value("user").toObject().contains("mobile"));
    EXPECT_EQ(other.body.value("user").toObject().value("id").toInt(), idOf("lanhuong99"));
    // The friendship is one way, and an unknown player is refused.
    EXPECT_FALSE(answer(lan, userInfo, {{"userId", idOf("minhkhoi88")}}).body.value("isFriend").toBool());
    EXPECT_EQ(answer(minh, userInfo, {{"userId", 123456}}).result, 4);
    EXPECT_EQ(answer(minh, addFriend, {{"friendId", 123456}}).result, 4);
}

TEST_F(PortalSocialTest, ASeatedBotHasARecordAndStaysAFriendAfterHeLeaves)
{
    site.game().bots().start(1000);
    // Stopping leaves the seated bots in their places, where the loop finds one. Neither client
    // has joined a table, so whoever sits there is a bot.
    site.game().bots().stop();
    const PortalPlaces::Player* bot = nullptr;
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies())
        for (const PortalPlaces::Table* table : site.game().places().tablesOf(lobby.id))
            for (const PortalPlaces::Player& seated : table->players)
                bot = bot ? bot : &seated;
    ASSERT_TRUE(bot);
    // Copied before the next request, because `bot` points into a table's list of players, which
    // may change while requests are handled.
    const qint32 botId = bot->accountId;
    const QString name = bot->displayName;
    const RawClient::Frame record = answer(minh, userInfo, {{"userId", botId}});
    EXPECT_EQ(record.result, 0);
    EXPECT_EQ(record.body.value("user").toObject().value("displayName").toString(), name);

    EXPECT_EQ(answer(minh, addFriend, {{"friendId", botId}}).result, 0);
    EXPECT_EQ(answer(minh, addFriend, {{"friendId", idOf("lanhuong99")}}).result, 0);
    const QJsonArray friends = answer(minh, getFriends, {}).body.value("friends").toArray();
    ASSERT_EQ(friends.size(), 2);
    EXPECT_EQ(answer(minh, deleteFriend, {{"friendId", idOf("lanhuong99")}}).result, 0);
    const QJsonArray left = answer(minh, getFriends, {}).body.value("friends").toArray();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0].toObject().value("displayName").toString(), name);
}

TEST_F(PortalSocialTest, AnAvatarIsOneOfTheThirtyTwoAndIsKept)
{
    struct Case {
        const char* avatar;
        int result;
    };
    // Tries both sides of the upper limit, 32 and 33, and 0 just below the lowest. Text that is no
    // number is refused like a number out of range.
    for (const Case& c : {Case{"5", 0}, Case{"32", 0}, Case{"33", 4}, Case{"0", 4}, Case{"", 4}, Case{"năm", 4}})
        EXPECT_EQ(answer(minh, avatar, {{"avatar", c.avatar}}).result, c.result) << c.avatar;
    // The last accepted choice stands: the four refusals after "32" did not overwrite it.
    EXPECT_EQ(site.profiles().byId(idOf("minhkhoi88"))->avatar, 32);
}

TEST_F(PortalSocialTest, APasswordChangesOnlyWithTheOldOneAndAFittingNewOne)
{
    struct Case {
        const char* old;
        const char* fresh;
        int result;
    };
    // Each refused case breaks one rule: a wrong old password, then a new one of 5 characters,
    // then one of 20. The change that works comes last, as after it "matkhau-1" would no longer be
    // the right old password.
    for (const Case& c : {Case{"sai-roi-1", "matkhau-2", 1}, Case{"matkhau-1", "ngan5", 1},
                          Case{"matkhau-1", "mot-mat-khau-qua-dai", 1}, Case{"matkhau-1", "matkhau-2", 0}})
        EXPECT_EQ(answer(minh, changePassword, {{"oldPassword", c.old}, {"newPassword", c.fresh}}).result, c.result)
            << c.fresh;
    EXPECT_TRUE(site.game().accounts().authenticate("minhkhoi88", "matkhau-2"));
    EXPECT_FALSE(site.game().accounts().authenticate("minhkhoi88", "matkhau-1"));
}

TEST_F(PortalSocialTest, AMailReachesItsPlayerNewestFirstAndOnlyItsOwnerReadsOrDeletesIt)
{
    // Each login leaves the welcome once, and the articles come after the login's reply.
    EXPECT_TRUE(minh.await(false, articles));
    // The welcome alone.
    ASSERT_EQ(mailsOf(lan).size(), 1);
    EXPECT_EQ(answer(minh, sendMail, {{"userId", 999999}, {"title", "Chào"}, {"message", "Đi đâu?"}}).result, 4);
    EXPECT_EQ(answer(minh, sendMail, {{"userId", idOf("lanhuong99")}, {"title", "Chào Lan"}, {"message", "Vào bàn"}})
                  .result,
              0);
    // The command's title has underscores for spaces, and its text a backslash and an n, two
    // characters, for each line break; the checks below expect both turned back.
    ASSERT_TRUE(site.social().perform("mail", {"lanhuong99", "Quà_tặng", "Thẻ\\nMã thẻ: 1234\\nSố Seri: 99"}));
    const QJsonArray mails = mailsOf(lan);
    // Welcome, letter and prize; the letter to the unknown player left nothing here. Newest first
    // puts the prize at 0 and the letter at 1.
    ASSERT_EQ(mails.size(), 3);
    const QJsonObject prize = mails[0].toObject(), letter = mails[1].toObject();
    EXPECT_EQ(prize.value("title").toString(), "Quà tặng");
    EXPECT_EQ(prize.value("content").toString(), "Thẻ\nMã thẻ: 1234\nSố Seri: 99");
    EXPECT_EQ(prize.value("type").toInt(), 0);
    // A player's letter has type 3 and names its sender; the mail sent by command has type 0.
    EXPECT_EQ(letter.value("type").toInt(), 3);
    EXPECT_EQ(letter.value("sender").toObject().value("id").toInt(), idOf("minhkhoi88"));

    const QString letterId = QString::number(letter.value("id").toInteger());
    // Even the letter's sender may neither read nor delete it once it is in Lan's box.
    EXPECT_EQ(answer(minh, readMail, {{"msgId", letter.value("id")}}).result, 4);
    EXPECT_EQ(answer(minh, deleteMails, {{"msgIds", letterId}}).result, 4);
    EXPECT_EQ(answer(lan, deleteMails, {{"msgIds", "1 OR 1=1"}}).result, 3);
    EXPECT_EQ(answer(lan, readMail, {{"msgId", letter.value("id")}}).result, 0);
    // Reading keeps the letter at its place in the list and only changes its status.
    EXPECT_EQ(mailsOf(lan)[1].toObject().value("status").toInt(), 1);
    EXPECT_EQ(answer(lan, deleteMails, {{"msgIds", letterId}}).result, 0);
    EXPECT_EQ(mailsOf(lan).size(), 2);
    // Minh still has just his welcome: sending leaves no copy with the sender.
    EXPECT_EQ(mailsOf(minh).size(), 1);
}

TEST_F(PortalSocialTest, ALinkRewardIsBookedOnceByTheAccount)
{
    EXPECT_TRUE(site.social().rewardLink("minhkhoi88"));
    EXPECT_FALSE(site.social().rewardLink("minhkhoi88"));
    const qint32 id = idOf("minhkhoi88");
    // The reward must be in the ledger as well as in the balance, so the two still agree.
    EXPECT_EQ(site.game().accounts().ledgerTotal(id), site.game().accounts().find("minhkhoi88")->gold);
    // The payment is filed under the account's own id.
    EXPECT_TRUE(site.game().accounts().hasPayment("link", QString::number(id)));
    // The welcome and one mail for the reward; the refused second call adds none.
    EXPECT_EQ(mailsOf(minh).size(), 2);
    EXPECT_EQ(site.game().accounts().audit(), QString());
    EXPECT_EQ(site.game().accounts().auditPayments(), QString());
}
}  // namespace
