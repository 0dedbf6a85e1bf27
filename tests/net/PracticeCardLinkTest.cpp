/*
 * Tops up and cashes out with telco cards through request 126, where the `type` in the JSON picks
 * the action. A card sent in is accepted first and credited after a check, which the player hears
 * as notice 8. A cash-out opens a transaction, needs the code sent to the phone, and then debits
 * the balance and mails the card. The tests compare replies, notices and the account book, and the
 * web's `takeCard` shares its record of used cards with the game link.
 */
#include "SiteFixture.h"
#include "records/SocialRecords.h"

#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>

namespace {
/// Telco cards over the game connection at the portal, played by players over their own sockets.
class PracticeCardLinkTest : public SiteFixture {
protected:
    void SetUp() override
    {
        SiteFixture::SetUp();
        // A short check lets credits arrive well within the waits of the tests.
        site.payments().setCardCheck(std::chrono::milliseconds(20));
    }
    static QJsonObject ask(PortalPeer& peer, const QByteArray& json)
    {
        peer.send(126, json);
        const auto reply = hear(peer, false, 126);
        return reply ? reply->body : QJsonObject{{QStringLiteral("success"), false}, {QStringLiteral("message"), "none"}};
    }
    qint64 gold(const char* name) { return book().find(QString::fromLatin1(name))->gold; }
    QString transaction(PortalPeer& peer)
    {
        // Must come before the request, which is what draws the code. Tests can then confirm with
        // 246810.
        site.web().codes().fixNext(QStringLiteral("246810"));
        const QJsonObject reply = ask(peer, R"({"type":8,"telco_id":1,"amount":50000})");
        EXPECT_TRUE(reply.value("success").toBool()) << reply.value("message").toString().toStdString();
        EXPECT_FALSE(QJsonDocument(reply).toJson().contains("246810")) << "the code goes to the phone alone";
        return reply.value("data").toObject().value("trans_id").toString();
    }
    static QByteArray confirm(const QString& transId, const char* code)
    {
        return R"({"type":9,"trans_id":")" + transId.toUtf8() + R"(","otp":")" + code + R"("})";
    }
};
}  // namespace

TEST_F(PracticeCardLinkTest, ACardIsTakenOnceWhicheverWayItCameAndItsHistoryMasksThePin)
{
    PortalPeer& minh = logIn("minhchau");
    const QJsonArray telcos = ask(minh, R"({"type":1})").value("data").toArray();
    ASSERT_EQ(telcos.size(), 3);
    EXPECT_EQ(telcos[2].toObject().value("telco_name").toString(), "Vinaphone");
    const QJsonArray vina = ask(minh, R"({"type":2,"telco_id":"3"})").value("data").toArray();
    ASSERT_EQ(vina.size(), 6);
    EXPECT_EQ(vina[0].toObject().value("win").toInteger(), 9000);

    // A card sent by the web is refused here, and nothing more is credited.
    ASSERT_EQ(site.payments().takeCard("minhchau", "VTT", "12345678901", "111122223334", 50000).status, 0);
    // Waiting here also takes this credit's notice off the queue. Left there, it would be mistaken
    // for the credit of the second card further down.
    ASSERT_TRUE(hear(minh, true, 8));
    EXPECT_EQ(gold("minhchau"), 150000);
    QJsonObject reply =
        ask(minh, R"({"type":3,"telco_id":"1","card_serial":"12345678901","card_pin":"999988887776","amount":50000})");
    // The PIN differs from the one sent by the web, so it is the serial that gives the used card
    // away.
    EXPECT_FALSE(reply.value("success").toBool());
    EXPECT_EQ(reply.value("message").toString(), QStringLiteral("Thẻ đã được sử dụng"));

    reply = ask(minh, R"({"type":3,"telco_id":"2","card_serial":"55555555555","card_pin":"1111222233124","amount":20000})");
    EXPECT_TRUE(reply.value("success").toBool());
    // This reply means only that the card was accepted. The credit is booked later and announced
    // by its own notice.
    EXPECT_EQ(reply.value("message").toString(), QStringLiteral("Thẻ đang được xử lý"));
    const auto credit = hear(minh, true, 8);
    ASSERT_TRUE(credit);
    EXPECT_EQ(credit->body.value("type").toInt(), 2);
    EXPECT_EQ(credit->body.value("total").toInteger(), 170000);
    // The same card over the game link again: refused too.
    reply = ask(minh, R"({"type":3,"telco_id":"2","card_serial":"55555555555","card_pin":"1111222233126","amount":20000})");
    EXPECT_EQ(reply.value("message").toString(), QStringLiteral("Thẻ đã được sử dụng"));

    const QJsonArray history = ask(minh, R"({"type":4})").value("data").toArray();
    // Two cards were credited and two attempts refused; the refused ones leave no row.
    ASSERT_EQ(history.size(), 2);
    const QJsonObject newest = history[0].toObject();
    // The last three digits stay readable and the stars keep the length: ten stars for a PIN of 13
    // digits, nine for the one of 12 below.
    EXPECT_EQ(newest.value("card_pin").toString(), "**********124");
    EXPECT_EQ(newest.value("card_serial").toString(), "55555555555");
    EXPECT_EQ(newest.value("win").toInteger(), 20000);
    EXPECT_EQ(history[1].toObject().value("card_pin").toString(), "*********334");
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeCardLinkTest, ACashOutDebitsOnceByItsTransactionAndMailsTheCard)
{
    // Logs in with no phone number, so there is nowhere to send a code and cashing out is closed
    // to her.
    PortalPeer& lan = logIn("lanhuong", "");
    QJsonObject reply = ask(lan, R"({"type":5})");
    EXPECT_EQ(reply.value("code").toInt(), 1);
    EXPECT_EQ(reply.value("message").toString(), QStringLiteral("Tài khoản cần có số điện thoại để đổi thưởng"));
    EXPECT_FALSE(ask(lan, R"({"type":8,"telco_id":1,"amount":50000})").value("success").toBool());

    PortalPeer& minh = logIn("minhchau");
    EXPECT_EQ(ask(minh, R"({"type":5})").value("code").toInt(), 0);
    EXPECT_EQ(ask(minh, R"({"type":6})").value("data").toArray().size(), 2);
    const QJsonArray values = ask(minh, R"({"type":7,"telco_id":"1"})").value("data").toArray();
    ASSERT_EQ(values.size(), 6);
    EXPECT_EQ(values[2].toObject().value("amount").toInteger(), 50000);
    // A card costs more than its face value: 50,000 takes 60,000 from the balance, the amount
    // debited below.
    EXPECT_EQ(values[2].toObject().value("amount_game").toInteger(), 60000);
    // An amount not on offer, or past the balance, asks no code.
    EXPECT_FALSE(ask(minh, R"({"type":8,"telco_id":1,"amount":30000})").value("success").toBool());
    EXPECT_FALSE(ask(minh, R"({"type":8,"telco_id":1,"amount":500000})").value("success").toBool());

    const QString transId = transaction(minh);
    ASSERT_FALSE(transId.isEmpty());
    // A single wrong code leaves the transaction open, so the right one still works afterwards.
    EXPECT_EQ(ask(minh, confirm(transId, "111111")).value("message").toString(), QStringLiteral("Mã xác thực không đúng"));
    reply = ask(minh, confirm(transId, "246810"));
    EXPECT_TRUE(reply.value("success").toBool());
    const auto debit = hear(minh, true, 8);
    ASSERT_TRUE(debit);
    EXPECT_EQ(debit->body.value("change").toInteger(), -60000);
    EXPECT_EQ(debit->body.value("total").toInteger(), 40000);
    // Sent twice, it is booked once.
    reply = ask(minh, confirm(transId, "246810"));
    EXPECT_EQ(reply.value("message").toString(), QStringLiteral("Giao dịch đã hoàn tất"));
    EXPECT_EQ(gold("minhchau"), 40000);
    // Another's transaction is none of his.
    EXPECT_FALSE(ask(lan, confirm(transId, "246810")).value("success").toBool());

    minh.send(44, R"({"status":-1,"page":0})");
    const auto mails = hear(minh, false, 44);
    ASSERT_TRUE(mails);
    QStringList cards;
    // The mailbox may hold other mail, so only messages with the card marker count. There must be
    // exactly one, although the transaction was confirmed twice.
    for (const QJsonValue& mail : mails->body.value("messages").toArray())
        if (const QString content = mail.toObject().value("content").toString();
            content.contains(QString::fromUtf8(Message::cardCodeMarker)))
            cards.append(content);
    ASSERT_EQ(cards.size(), 1);
    const QString content = cards[0];
    // The mail is a title, the code marker, the card's code, the serial marker and the serial, in
    // that order. A client can split it the same way.
    const QStringList parts = content.split(QString::fromUtf8(Message::cardCodeMarker));
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[0], QStringLiteral("Đổi thưởng thẻ Viettel 50.000"));
    const QStringList card = parts[1].split(QString::fromUtf8(Message::cardSerialMarker));
    ASSERT_EQ(card.size(), 2);
    EXPECT_EQ(card[0].size(), 13);
    EXPECT_EQ(card[1].size(), 14);
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeCardLinkTest, ThreeWrongCodesVoidTheTransactionAndAShortBalanceBooksNothing)
{
    PortalPeer& minh = logIn("minhchau");
    QString transId = transaction(minh);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ask(minh, confirm(transId, "000000")).value("message").toString(), QStringLiteral("Mã xác thực không đúng"));
    // The right code comes too late after three wrong ones, and the message tells this from a
    // fourth wrong try.
    EXPECT_EQ(ask(minh, confirm(transId, "246810")).value("message").toString(), QStringLiteral("Giao dịch đã hết hạn"));
    EXPECT_EQ(gold("minhchau"), 100000);

    // A newer code voids the older transaction; a balance spent meanwhile is refused.
    const QString older = transaction(minh);
    transId = transaction(minh);
    EXPECT_EQ(ask(minh, confirm(older, "246810")).value("message").toString(), QStringLiteral("Giao dịch đã hết hạn"));
    // Spends 50,000 behind the open transaction. The remaining 50,000 no longer covers the price
    // of 60,000, so the balance has to be checked again on confirming, not just when the
    // transaction was opened.
    ASSERT_EQ(book().bookPayment({.accountId = book().find("minhchau")->id, .kind = "cashout", .reference = "spent",
                                  .amount = -50000, .type = 17, .debit = true}),
              AccountBook::PaymentResult::Booked);
    EXPECT_FALSE(ask(minh, confirm(transId, "246810")).value("success").toBool());
    EXPECT_EQ(gold("minhchau"), 50000);
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeCardLinkTest, JudgeEndsTheChecksUnderWayOrTheNextOneAtOnceAndEachCardIsCreditedOnce)
{
    // Replaces the short check from SetUp, so that within this test a credit can come only from
    // `judge`.
    site.payments().setCardCheck(std::chrono::hours(1));
    PortalPeer& minh = logIn("minhchau");
    // Takes the notice it finds, so one credit can't satisfy two waits.
    const auto heardWithin = [&](int milliseconds) {
        return waitForEvents([&] { return bool(minh.take(true, 8)); }, milliseconds);
    };
    // A card under check is judged when told, once.
    ASSERT_EQ(site.payments().takeCard("minhchau", "VTT", "12345678901", "111122223334", 50000).status, 0);
    EXPECT_FALSE(heardWithin(200)) << "an hour's check is not over";
    EXPECT_EQ(site.payments().perform(QStringLiteral("judge"), {}), "ok");
    // Read without waiting: `judge` books the credit before it returns, and the notice follows.
    EXPECT_EQ(gold("minhchau"), 150000);
    ASSERT_TRUE(heardWithin(8000));
    // Told with none under check, the next card taken is judged a moment after its own reply.
    EXPECT_EQ(site.payments().perform(QStringLiteral("judge"), {}), "ok");
    ASSERT_EQ(site.payments().takeCard("minhchau", "VMS", "22222222222", "111122223334", 20000).status, 0);
    // The balance hasn't moved yet when `takeCard` returns, so its caller has the reply before the
    // credit is booked.
    EXPECT_EQ(gold("minhchau"), 150000);
    ASSERT_TRUE(heardWithin(8000));
    EXPECT_EQ(gold("minhchau"), 170000);
    // That wish is spent: a third card waits its hour.
    ASSERT_EQ(site.payments().takeCard("minhchau", "VMS", "33333333333", "111122223334", 20000).status, 0);
    // Had the earlier `judge` stayed in force, this card would be credited within moments like the
    // second one.
    EXPECT_FALSE(heardWithin(200));
    EXPECT_EQ(gold("minhchau"), 170000);
    EXPECT_EQ(site.payments().perform(QStringLiteral("judge"), {QStringLiteral("now")}), "fail: judge takes nothing");
    EXPECT_EQ(book().audit(), QString());
}
