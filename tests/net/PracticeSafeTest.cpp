/*
 * Plays the safe and player-to-player transfers through real sockets and checks every answer
 * against the account book. A deposit moves gold from wallet to safe at once, while a withdrawal
 * takes two requests: one opens a transaction and has a code sent, the next confirms it with that
 * code. Repeated requests must be answered without moving money twice, and refused ones must leave
 * the balances alone.
 */
#include "SiteFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
/// The safe and transfers at the portal, played by players over their own sockets.
class PracticeSafeTest : public SiteFixture {
protected:
    // With no reply the caller gets a body holding only a result of -1, so later lookups read
    // defaults and nothing empty is dereferenced.
    static QJsonObject ask(PortalPeer& peer, int code, const QByteArray& json)
    {
        peer.send(code, json);
        const auto reply = hear(peer, false, code);
        return reply ? reply->body : QJsonObject{{QStringLiteral("result"), -1}};
    }
    // The account must already be in the book, as the lookup is dereferenced unchecked; the tests
    // log a player in first.
    qint32 idOf(const char* name) { return book().find(QString::fromLatin1(name))->id; }
    qint64 gold(const char* name) { return book().find(QString::fromLatin1(name))->gold; }
    qint64 safe(const char* name) { return book().safeOf(idOf(name)); }
};
}  // namespace

TEST_F(PracticeSafeTest, DepositsAndACodedWithdrawalMoveOnceAndTheBookAddsUp)
{
    PortalPeer& minh = logIn("minhchau");
    // The balance of 100000 covers 5000, so this refusal is not for lack of money.
    EXPECT_FALSE(ask(minh, 119, R"({"type":3,"amount":5000})").value("success").toBool());
    // Past the balance nothing moves.
    EXPECT_FALSE(ask(minh, 119, R"({"type":3,"amount":100001})").value("success").toBool());
    QJsonObject reply = ask(minh, 119, R"({"type":3,"amount":50000,"request_id":"r1"})");
    EXPECT_TRUE(reply.value("success").toBool());
    EXPECT_EQ(reply.value("data").toObject().value("new_wallet").toInteger(), 50000);
    // Besides the reply, the player is sent a notice with the change and the new wallet balance.
    const auto notice = hear(minh, true, 8);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body.value("type").toInt(), 16);
    EXPECT_EQ(notice->body.value("change").toInteger(), -50000);
    EXPECT_EQ(notice->body.value("total").toInteger(), 50000);
    // The same request again is answered alike and books nothing.
    reply = ask(minh, 119, R"({"type":3,"amount":50000,"request_id":"r1"})");
    // A second booking would have left 0 here.
    EXPECT_EQ(reply.value("data").toObject().value("new_wallet").toInteger(), 50000);
    EXPECT_EQ(gold("minhchau"), 50000);
    EXPECT_EQ(ask(minh, 119, R"({"type":0})").value("data").toObject().value("amount").toInteger(), 50000);

    // The safe holds 50000, so 60000 is too much whatever the wallet has.
    EXPECT_EQ(ask(minh, 119, R"({"type":6,"amount":60000})").value("message").toString(),
              QStringLiteral("Số tiền trong két sắt không đủ rút!"));
    // Must come before the withdrawal is asked for: the reply does not reveal the code, so the
    // test has to know it in advance.
    site.web().codes().fixNext(QStringLiteral("246810"));
    reply = ask(minh, 119, R"({"type":6,"amount":30000})");
    ASSERT_TRUE(reply.value("success").toBool());
    EXPECT_FALSE(reply.contains("otp")) << "the code goes to the phone alone";
    const QByteArray transId = reply.value("data").toObject().value("trans_id").toString().toUtf8();
    ASSERT_FALSE(transId.isEmpty());
    // A wrong code must not use up the transaction, because the right one has to work just after.
    EXPECT_FALSE(ask(minh, 119, R"({"type":4,"otp":"111111","trans_id":")" + transId + "\"}").value("success").toBool());
    // The first confirmation pays out; the second finds the transaction spent.
    for (int time = 0; time < 2; ++time) {
        reply = ask(minh, 119, R"({"type":4,"otp":"246810","trans_id":")" + transId + "\"}");
        EXPECT_EQ(reply.value("success").toBool(), time == 0) << time;
    }
    // 30000 moved back: the wallet goes from 50000 to 80000, the safe from 50000 to 20000. The
    // ledger total follows the wallet alone.
    EXPECT_EQ(gold("minhchau"), 80000);
    EXPECT_EQ(safe("minhchau"), 20000);
    EXPECT_EQ(book().ledgerTotal(idOf("minhchau")), 80000);
    EXPECT_EQ(book().audit(), QString());

    PortalPeer& lan = logIn("lanphuong", "");
    // Puts money in the safe first, so that the refusal below is about the missing phone number
    // and not an empty safe.
    ask(lan, 119, R"({"type":3,"amount":20000})");
    EXPECT_EQ(ask(lan, 119, R"({"type":6,"amount":10000})").value("message").toString(),
              QStringLiteral("Tài khoản chưa có số điện thoại"));
}

TEST_F(PracticeSafeTest, ATransferBooksOnceByTheRateAndRefusalsMoveNothing)
{
    logIn("nhanxu88", "0987654321");
    PortalPeer& minh = logIn("minhchau");
    const qint32 to = idOf("nhanxu88");
    EXPECT_GT(to, 1000000) << "ids have seven digits";
    // The recipient logged in first, so the front socket is his; another login before his would
    // break this.
    PortalPeer& nhan = peers.front();

    const QJsonObject rules = ask(minh, 8, R"({"type":2})");
    EXPECT_EQ(rules.value("data").toObject().value("min").toInt(), 10000);
    EXPECT_DOUBLE_EQ(rules.value("data").toObject().value("rate").toDouble(), 0.97);

    // The amounts sit one step past each limit: 9999 under the minimum of 10000, 50000001 over the
    // maximum, 100001 over the balance. 50000001 is past the balance too, yet must answer 35, so
    // the maximum is checked before the balance.
    const struct {
        QByteArray body;
        int result;
    } refused[] = {
        {R"({"userId":9999999,"amount":10000})", 19},
        {R"({"userId":)" + QByteArray::number(idOf("minhchau")) + R"(,"amount":10000})", 1},
        {R"({"userId":)" + QByteArray::number(to) + R"(,"amount":9999})", 34},
        {R"({"userId":)" + QByteArray::number(to) + R"(,"amount":50000001})", 35},
        {R"({"userId":)" + QByteArray::number(to) + R"(,"amount":100001})", 15},
    };
    for (const auto& c : refused) {
        minh.send(101, c.body);
        const auto reply = hear(minh, false, 101);
        ASSERT_TRUE(reply) << c.body.constData();
        EXPECT_EQ(reply->result, c.result) << c.body.constData();
    }
    EXPECT_EQ(gold("minhchau"), 100000);
    EXPECT_EQ(gold("nhanxu88"), 100000);

    const QByteArray send = R"({"userId":)" + QByteArray::number(to) + R"(,"amount":10000,"message":"Content","request_id":"t1"})";
    // Both sends carry the same request id, so the second gets the same answer and books nothing.
    for (int time = 0; time < 2; ++time) {
        minh.send(101, send);
        const auto reply = hear(minh, false, 101);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->result, 0);
        EXPECT_EQ(reply->body.value("gold").toInteger(), 90000);
    }
    EXPECT_EQ(gold("minhchau"), 90000);
    // The sender pays the full 10000 and the recipient gets 0.97 of it, 9700, on top of his
    // 100000.
    EXPECT_EQ(gold("nhanxu88"), 109700);
    const auto heard = hear(nhan, true, 8);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->body.value("type").toInt(), 8);
    EXPECT_EQ(heard->body.value("total").toInteger(), 109700);
    EXPECT_EQ(book().audit(), QString());
}
