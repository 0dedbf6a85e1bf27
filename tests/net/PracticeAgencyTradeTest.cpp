/*
 * Plays buy orders, sales and gifts through request 118, where the `type` in the JSON picks the
 * action, and compares the replies with the balances in the account book. A buy order waits until
 * the agency side confirms or rejects it through `perform`. A sale is booked either on a code sent
 * to the phone or directly by the form. Several tests send one request twice, because a repeat
 * must not move the money again.
 */
#include "PortalAgencyTrade.h"
#include "SiteFixture.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {
/// Trading with an agency at the portal, played by players over their own sockets.
class PracticeAgencyTradeTest : public SiteFixture {
protected:
    void SetUp() override
    {
        // The order matters: the site has to be up before anyone logs in, and the login creates
        // the account that `idOf` looks up and dereferences. The ten million booked on top of the
        // opening 100,000 explains the 10,100,000 the tests expect later.
        SiteFixture::SetUp();
        logIn("daily1", "0900000001");
        agencyId = idOf("daily1");
        ASSERT_TRUE(book().book(agencyId, 10'000'000, AccountBook::smsTopUp));
        // Held in an optional because its parts exist only once the site is set up. The agency
        // list is a callback, and it reads `agencyId` when it is called.
        trade.emplace(PortalAgencyTrade::Parts{
            site.game().game(), site.agencies(), site.game().sessions(), book(), site.profiles(), site.web().codes(),
            [this] {
                return QList<PortalAgencyTrade::Agency>{{.accountId = agencyId, .country = 1, .nickName = "Đại lý Một",
                                                         .currencyName = "VNĐ", .cashInFee = 200, .cashOutFee = 200,
                                                         .record = {{"agent_id", agencyId}, {"nick_name", "Đại lý Một"}}}};
            }});
    }
    QJsonObject ask(PortalPeer& peer, const QByteArray& json)
    {
        peer.send(118, json);
        const auto reply = hear(peer, false, 118);
        // Without a reply the body has no `success` field, which then reads as false.
        return reply ? reply->body : QJsonObject{{QStringLiteral("result"), -1}};
    }
    QByteArray agent() const { return QByteArray::number(agencyId); }
    qint32 idOf(const char* name) { return book().find(QString::fromLatin1(name))->id; }
    qint64 gold(const char* name) { return book().find(QString::fromLatin1(name))->gold; }

    qint32 agencyId = 0;
    std::optional<PortalAgencyTrade> trade;
};
}  // namespace

TEST(AgencyArithmetic, OrdersAreWholeAndRefusedPastSixtyFourBits)
{
    // The rate is in thousandths and the fee in ten-thousandths: 102,000 at rate 1000 with fee 200
    // is 102,000 / 1.02 = 100,000.
    EXPECT_EQ(PortalAgencyTrade::xuFor(102'000, 1000, 200), 100'000);
    EXPECT_EQ(PortalAgencyTrade::xuFor(100'000, 6000, 0), 600'000);
    // Fractions are cut off, not rounded up: 100,001 / 1.02 is 98,040.19.
    EXPECT_EQ(PortalAgencyTrade::xuFor(100'001, 1000, 200), 98'040);
    // The product with the rate no longer fits in 64 bits, so there is no result instead of a
    // wrapped number.
    EXPECT_EQ(PortalAgencyTrade::xuFor(std::numeric_limits<qint64>::max() / 100, 1000, 0), std::nullopt);
    EXPECT_EQ(PortalAgencyTrade::shareOf(20'000, 500), 1000);
    EXPECT_EQ(PortalAgencyTrade::shareOf(std::numeric_limits<qint64>::max(), 500), std::nullopt);
    // 49,000 / 6 is 8,166.67, and the fraction is dropped here too.
    EXPECT_EQ(PortalAgencyTrade::moneyFor(49'000, 6000), 8166);
}

TEST_F(PracticeAgencyTradeTest, ABuyOrderIsCreditedOnceWhenTheAgencyConfirms)
{
    PortalPeer& minh = logIn("minhchau");
    const QByteArray order = R"({"type":4,"agent_id":)" + agent() + R"(,"amount":102000,"request_id":"b1"})";
    QJsonObject reply = ask(minh, order);
    ASSERT_TRUE(reply.value("success").toBool()) << reply.value("message").toString().toStdString();
    EXPECT_TRUE(reply.value("message").toString().endsWith(QStringLiteral("chuyển 102.000 VNĐ, nhận 100.000 Xu")));
    // The same request again is the same order.
    EXPECT_EQ(ask(minh, order).value("message"), reply.value("message"));
    EXPECT_EQ(gold("minhchau"), 100'000) << "nothing moves before the agency confirms";

    EXPECT_EQ(trade->perform("agency", {"confirm", "last"}), QStringLiteral("ok"));
    const auto notice = hear(minh, true, 8);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body.value("total").toInteger(), 200'000);
    EXPECT_TRUE(hear(minh, true, 25));
    // Fetches the order's number because "last" is no help for an order that is already closed.
    // Neither a second confirm nor a late reject may touch it.
    const qint64 orderId = book().agencyOrdersOf(idOf("minhchau"), true, 1).front().id;
    EXPECT_TRUE(trade->perform("agency", {"confirm", QString::number(orderId)})->startsWith("fail"));
    EXPECT_TRUE(trade->perform("agency", {"reject", QString::number(orderId)})->startsWith("fail"));
    EXPECT_EQ(gold("minhchau"), 200'000);
    EXPECT_EQ(gold("daily1"), 10'100'000) << "the agency's stock is its own, kept elsewhere";

    // A rejected order closes unbooked and can no longer be confirmed.
    ask(minh, R"({"type":4,"agent_id":)" + agent() + R"(,"amount":51000,"request_id":"b2"})");
    EXPECT_EQ(trade->perform("agency", {"reject", "last"}), QStringLiteral("ok"));
    // Order numbers run on by one, so the order just rejected is `orderId + 1`.
    EXPECT_EQ(trade->perform("agency", {"confirm", QString::number(orderId + 1)}), QStringLiteral("fail: order %1 waits no more").arg(orderId + 1));
    EXPECT_EQ(gold("minhchau"), 200'000);

    const QJsonArray rows = ask(minh, R"({"type":3})").value("data").toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value("status").toInt(), 2) << "the newest first";
    // The history gives the Xu to be received, 100,000, not the 102,000 of money transferred.
    EXPECT_EQ(rows[1].toObject().value("amount").toInteger(), 100'000);
    EXPECT_EQ(rows[1].toObject().value("agent").toObject().value("nick_name").toString(), QStringLiteral("Đại lý Một"));
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeAgencyTradeTest, ASaleBooksOnItsCodeOnceAndAVoidedCodeMovesNothing)
{
    PortalPeer& minh = logIn("minhchau");
    const QByteArray sale = R"({"type":7,"agent_id":)" + agent() + R"(,"amount":50000,"bank_name":"VCB"})";
    // One Xu more than the balance of 100,000.
    EXPECT_FALSE(ask(minh, R"({"type":7,"agent_id":)" + agent() + R"(,"amount":100001})").value("success").toBool());

    // Three wrong tries void the code: the sale ends and nothing moves.
    QJsonObject reply = ask(minh, sale);
    ASSERT_TRUE(reply.value("success").toBool());
    EXPECT_FALSE(reply.value("data").toObject().value("i_lock").toBool());
    QByteArray transId = reply.value("data").toObject().value("trans_id").toString().toUtf8();
    for (int time = 0; time < 3; ++time)
        EXPECT_FALSE(ask(minh, R"({"type":8,"otp":"000000","trans_id":")" + transId + "\"}").value("success").toBool());
    // The message is compared because a bare failure would look the same as one more wrong code.
    EXPECT_EQ(ask(minh, R"({"type":8,"otp":"246810","trans_id":")" + transId + "\"}").value("message").toString(),
              QStringLiteral("Giao dịch không tồn tại hoặc đã hết hạn"));
    EXPECT_EQ(gold("minhchau"), 100'000);

    // The code is drawn while the sale request is handled, so it has to be fixed before that
    // request is sent.
    site.web().codes().fixNext(QStringLiteral("246810"));
    reply = ask(minh, sale);
    transId = reply.value("data").toObject().value("trans_id").toString().toUtf8();
    EXPECT_FALSE(reply.contains("otp")) << "the code goes to the phone alone";
    for (int time = 0; time < 2; ++time) {
        reply = ask(minh, R"({"type":8,"otp":"246810","trans_id":")" + transId + "\"}");
        EXPECT_EQ(reply.value("success").toBool(), time == 0) << time;
    }
    EXPECT_EQ(gold("minhchau"), 50'000);
    EXPECT_EQ(gold("daily1"), 10'100'000) << "the agency's side stands in the ledger alone";
    // The voided sale stays in the history beside the booked one.
    EXPECT_EQ(ask(minh, R"({"type":6})").value("data").toArray().size(), 2);
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeAgencyTradeTest, ThreeVoidedCodesInADayLockTheSellerOut)
{
    PortalPeer& minh = logIn("minhchau");
    const QByteArray sale = R"({"type":7,"agent_id":)" + agent() + R"(,"amount":50000})";
    // Each round opens a sale and spends its three tries on a wrong code. `i_lock` has to stay
    // false up to the last permitted round.
    for (int voided = 0; voided < PortalAgencyTrade::voidedCodesAllowed; ++voided) {
        const QJsonObject reply = ask(minh, sale);
        EXPECT_FALSE(reply.value("data").toObject().value("i_lock").toBool()) << voided;
        const QByteArray transId = reply.value("data").toObject().value("trans_id").toString().toUtf8();
        for (int time = 0; time < 3; ++time)
            ask(minh, R"({"type":8,"otp":"000000","trans_id":")" + transId + "\"}");
    }
    const QJsonObject reply = ask(minh, sale);
    // A locked seller still gets `success` true. The lock shows in `i_lock` and in the absence of
    // a `trans_id`, so a client can't go by `success` alone.
    EXPECT_TRUE(reply.value("success").toBool());
    EXPECT_TRUE(reply.value("data").toObject().value("i_lock").toBool());
    EXPECT_FALSE(reply.value("data").toObject().contains("trans_id"));
    EXPECT_EQ(gold("minhchau"), 100'000);
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeAgencyTradeTest, AGiftSumsToZeroOnceAndAnUnknownIdMovesNothing)
{
    PortalPeer& lan = logIn("lanphuong", "0900000002");
    PortalPeer& minh = logIn("minhchau");
    const QByteArray gift = R"({"type":9,"user_id":)" + QByteArray::number(idOf("lanphuong"))
                            + R"(,"amount":20000,"message":"Chúc mừng","request_id":"g1"})";
    // The second send carries the same `request_id` and gets the same answer: 80,000 again, not
    // 60,000.
    for (int time = 0; time < 2; ++time) {
        const QJsonObject reply = ask(minh, gift);
        ASSERT_TRUE(reply.value("success").toBool()) << time;
        EXPECT_EQ(reply.value("data").toObject().value("new_gold").toInteger(), 80'000) << time;
    }
    // The receiver gets the gift less a twentieth: 100,000 + 20,000 - 1,000.
    EXPECT_EQ(gold("lanphuong"), 119'000);
    const auto heard = hear(lan, true, 8);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->body.value("total").toInteger(), 119'000);

    // An unknown receiver, the sender himself, nothing at all, and one Xu more than the 80,000 he
    // has left.
    const QByteArray refused[] = {
        R"({"type":9,"user_id":9999999,"amount":20000})",
        R"({"type":9,"user_id":)" + QByteArray::number(idOf("minhchau")) + R"(,"amount":20000})",
        R"({"type":9,"user_id":)" + QByteArray::number(idOf("lanphuong")) + R"(,"amount":0})",
        R"({"type":9,"user_id":)" + QByteArray::number(idOf("lanphuong")) + R"(,"amount":80001})",
    };
    for (const QByteArray& body : refused)
        EXPECT_FALSE(ask(minh, body).value("success").toBool()) << body.constData();
    EXPECT_EQ(gold("minhchau"), 80'000);
    EXPECT_EQ(gold("lanphuong"), 119'000);
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeAgencyTradeTest, ASaleByTheFormKeepsItsRulesAndBooksOnce)
{
    PortalPeer& minh = logIn("minhchau");
    // Each amount lies one past its limit. 100,001 would also break the rule on what must remain,
    // so its message shows that the balance is checked first; 95,001 would leave 4,999.
    const struct {
        qint64 amount;
        const char* message;
    } refused[] = {
        {9999, "Số Xu phải từ 10.000 Xu!"},
        {100'001, "Số Xu không đủ để thực hiện!"},
        {95'001, "Số Xu sau khi bán phải từ 5.000 Xu!"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ask(minh, R"({"type":14,"agent_id":)" + agent() + R"(,"amount":)" + QByteArray::number(c.amount) + "}")
                      .value("message").toString(),
                  QString::fromUtf8(c.message)) << c.amount;
    const QByteArray sale = R"({"type":14,"agent_id":)" + agent() + R"(,"amount":95000,"request_id":"s1"})";
    // With a `request_id` the repeat succeeds as well, unlike a sale by code, whose second
    // confirmation is refused.
    for (int time = 0; time < 2; ++time)
        EXPECT_TRUE(ask(minh, sale).value("success").toBool()) << time;
    EXPECT_EQ(gold("minhchau"), 5000);
    EXPECT_EQ(gold("daily1"), 10'100'000);
    EXPECT_EQ(book().audit(), QString());

    const QJsonObject listed = ask(minh, R"({"type":12,"parent_id":1})");
    // Country 1 is the one the agency was given in SetUp; country 2 has none.
    ASSERT_EQ(listed.value("data").toArray().size(), 1);
    EXPECT_EQ(ask(minh, R"({"type":12,"parent_id":2})").value("data").toArray().size(), 0);
    EXPECT_EQ(ask(minh, R"({"type":11})").value("data").toArray().size(), 2);
    EXPECT_EQ(ask(minh, R"({"type":13})").value("data").toArray()[1].toObject().value("currency").toString(), "KHR");
}
