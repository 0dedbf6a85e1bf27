/*
 * Exercises gift codes, one-time rewards, headlines and the event notice, mostly through a
 * logged-in peer's requests. A request goes out through ask, which folds the answer's result into
 * its JSON body, and the tests then compare that with the gold and ledger in the account book.
 * Settlements are written straight into the book to trigger a headline, and the event notice is
 * built and decoded without any connection.
 */
#include "PortalPicture.h"
#include "SiteFixture.h"

#include <QImage>
#include <QJsonArray>

namespace {
/// Gift codes, the like and rate rewards and the headlines, as players meet them at the portal.
class PracticeGiftCodesTest : public SiteFixture {
protected:
    // The result is stored inside the body so that one object carries both. A missing answer gives
    // -1, which keeps a timeout from passing as the success value 0.
    static QJsonObject ask(PortalPeer& peer, int code, const QByteArray& json = "{}")
    {
        peer.send(code, json);
        const auto reply = hear(peer, false, code);
        QJsonObject body = reply ? reply->body : QJsonObject{};
        body.insert(QStringLiteral("result"), reply ? reply->result : -1);
        return body;
    }
    // The "code" field in the returned object is the outcome of the redemption, not the message
    // code. The text is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    static QJsonObject redeem(PortalPeer& peer, const char* code)
    {
        return ask(peer, PortalGiftCodes::giftCode, QByteArray(R"({"code_text":")") + code + "\"}");
    }
    // The name must already be in the book, because the lookup is dereferenced without a check;
    // the tests log the player in first.
    qint32 idOf(const char* name) { return book().find(QString::fromLatin1(name))->id; }
    qint64 gold(const char* name) { return book().find(QString::fromLatin1(name))->gold; }
};
}  // namespace

// Traces a code with two uses: minhchau takes the first, his repeat is refused without costing a
// use, lanphuong takes the second, and minhkhoi finds it spent.
TEST_F(PracticeGiftCodesTest, ACodePaysOnceAnAccountWithinItsUsesAndTheBookAddsUp)
{
    PortalGiftCodes& codes = site.giftCodes();
    ASSERT_TRUE(codes.addCode(QStringLiteral("TET2026"), 50'000, 2));
    EXPECT_FALSE(codes.addCode(QStringLiteral("TET2026"), 10'000, 5)) << "a code is kept once";
    EXPECT_FALSE(codes.addCode(QStringLiteral("ZERO"), 0, 5));
    // One above the book's cap, the smallest amount that is too large.
    EXPECT_FALSE(codes.addCode(QStringLiteral("HUGE"), AccountBook::cap + 1, 5));

    PortalPeer& minh = logIn("minhchau");
    const qint64 before = gold("minhchau");
    QJsonObject reply = redeem(minh, "tet2026 ");
    EXPECT_TRUE(reply.value("success").toBool()) << "codes are read without case or blanks";
    EXPECT_EQ(reply.value("code").toInt(), PortalGiftCodes::redeemed);
    EXPECT_EQ(reply.value("data").toObject().value("amount_change").toInteger(), 50'000);
    // The notice carries the new balance, not the amount paid, so it is compared with the gold
    // before plus 50,000.
    const auto notice = hear(minh, true, 8);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->body.value("total").toInteger(), before + 50'000);

    reply = redeem(minh, "TET2026");
    EXPECT_FALSE(reply.value("success").toBool());
    EXPECT_EQ(reply.value("code").toInt(), PortalGiftCodes::usedCode);
    EXPECT_EQ(gold("minhchau"), before + 50'000);

    PortalPeer& lan = logIn("lanphuong", "0912000222");
    EXPECT_EQ(redeem(lan, "TET2026").value("code").toInt(), PortalGiftCodes::redeemed);
    PortalPeer& khoi = logIn("minhkhoi", "0912000333");
    EXPECT_EQ(redeem(khoi, "TET2026").value("code").toInt(), PortalGiftCodes::spentCode) << "two uses, two accounts";
    EXPECT_EQ(redeem(khoi, "NOPE").value("code").toInt(), PortalGiftCodes::unknownCode);
    // Gold that was added to the balance without a ledger entry would make these two differ.
    EXPECT_EQ(book().ledgerTotal(idOf("minhchau")), gold("minhchau"));
    EXPECT_EQ(book().audit(), QString());
}

TEST_F(PracticeGiftCodesTest, FiveWrongCodesHoldAnAccountsTriesForTenMinutes)
{
    QDateTime now = QDateTime::currentDateTimeUtc();
    // The clock reads the local variable by reference, so moving `now` forward later moves the
    // portal's time for codes without any real waiting.
    site.giftCodes().now = [&now] { return now; };
    ASSERT_TRUE(site.giftCodes().addCode(QStringLiteral("LUCKY"), 20'000, 10));
    PortalPeer& minh = logIn("minhchau");
    for (int wrong = 0; wrong < PortalGiftCodes::wrongLimit; ++wrong)
        EXPECT_EQ(redeem(minh, "WRONG").value("code").toInt(), PortalGiftCodes::unknownCode) << wrong;
    // The wrong tries have just reached the limit, so the hold has to be checked before the code
    // itself; otherwise this valid code would pay.
    EXPECT_EQ(redeem(minh, "LUCKY").value("code").toInt(), PortalGiftCodes::heldTries) << "even the right code waits";
    PortalPeer& lan = logIn("lanphuong", "0912000222");
    EXPECT_EQ(redeem(lan, "LUCKY").value("code").toInt(), PortalGiftCodes::redeemed) << "another account is not held";
    // One second past the window, so the outcome does not depend on how the exact boundary is
    // treated.
    now = now.addSecs(PortalGiftCodes::wrongWindowSeconds + 1);
    EXPECT_EQ(redeem(minh, "LUCKY").value("code").toInt(), PortalGiftCodes::redeemed);
}

TEST_F(PracticeGiftCodesTest, TheLikeAndRateRewardsPayOnceAndTheLoginSaysSo)
{
    PortalPeer& minh = logIn("minhchau");
    const QJsonObject config = ask(minh, PortalGiftCodes::getConfig, R"({"type":4})");
    EXPECT_EQ(config.value("data").toObject().value("likeReward").toInteger(), PortalGiftCodes::likeGold);
    EXPECT_EQ(config.value("data").toObject().value("rateReward").toInteger(), PortalGiftCodes::rateGold);
    const qint64 before = gold("minhchau");
    // Each reward is claimed twice in a row: the first claim must succeed and the second must be
    // refused. The balance check after the loop then shows that the refused claims paid nothing.
    for (const int code : {PortalGiftCodes::likeReward, PortalGiftCodes::rateReward}) {
        EXPECT_EQ(ask(minh, code).value("result").toInt(), 0) << code;
        EXPECT_EQ(ask(minh, code).value("result").toInt(), PortalGiftCodes::alreadyClaimed) << code;
    }
    EXPECT_EQ(gold("minhchau"), before + PortalGiftCodes::likeGold + PortalGiftCodes::rateGold);
    EXPECT_EQ(book().audit(), QString());

    // The next login says both are taken.
    PortalPeer& again = peers.emplace_back();
    // This log-in is sent by hand because the test needs the body of its answer, where the
    // player's reward flags are.
    ASSERT_TRUE(again.connectTo(site.game().game().port()));
    again.send(1, R"({"loginType":1,"username":"minhchau","password":"matkhau1"})");
    const auto login = hear(again, false, 1);
    ASSERT_TRUE(login);
    const QJsonObject player = login->body.value("desc").toObject();
    EXPECT_TRUE(player.value("isLikeReward").toBool());
    EXPECT_TRUE(player.value("isRateReward").toBool());
    PortalPeer& lan = logIn("lanphuong", "0912000222");
    EXPECT_EQ(ask(lan, PortalGiftCodes::likeReward).value("result").toInt(), 0) << "each account has its own";
}

TEST_F(PracticeGiftCodesTest, HeadlinesAreTheDefaultsAndEveryBigWin)
{
    PortalPeer& minh = logIn("minhchau");
    const QJsonArray lines = ask(minh, PortalNews::systemMessages, R"({"type":3})").value("messages").toArray();
    ASSERT_EQ(lines.size(), 3);
    for (const QJsonValue& line : lines) {
        EXPECT_TRUE(line.toObject().value("defaultHeadline").toBool());
        EXPECT_EQ(line.toObject().value("senderId").toInt(), 0);
        EXPECT_EQ(line.toObject().value("type").toInt(), 3);
    }
    logIn("lanphuong", "0912000222");
    const qint32 lan = idOf("lanphuong");
    // The two settlements below take 99,999 + 340,000 = 439,999 from lanphuong, and this entry
    // puts 400,000 towards it.
    ASSERT_TRUE(book().book(lan, 400'000, 1));
    // A win of 99,999 is one short of the 100,000 that makes a headline. With no fee taken, the
    // two seats' changes cancel out exactly.
    AccountBook::Settlement small{.lobbyId = 36, .tableId = 0, .bet = 1000,
                                  .seats = {{idOf("minhchau"), 99'999, true, 99'999}, {lan, -99'999, true, 0}}};
    small.takesFee = false;
    ASSERT_TRUE(book().settle(small));
    AccountBook::Settlement big = small;
    big.seats = {{idOf("minhchau"), 340'000, true, 340'000}, {lan, -340'000, true, 0}};
    ASSERT_TRUE(book().settle(big));
    // The first headline heard is the big win's: one under 100.000 makes none.
    const auto headline = hear(minh, true, PortalNews::headline);
    ASSERT_TRUE(headline);
    const QString line = headline->body.value("message").toString();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Chúc mừng "))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(" vừa thắng 340.000 Xu ở Roulette"))) << line.toStdString();
    EXPECT_EQ(headline->body.value("userId").toInt(), idOf("minhchau"));
}

TEST_F(PracticeGiftCodesTest, TheCurrentEventCarriesAJpegOfItsPictureOnlyWhileItRuns)
{
    const QJsonObject on = PortalNews::eventNotice(true, QStringLiteral("https://portal.test/events/current"));
    QString data = on.value("current_event").toObject().value("data").toString();
    ASSERT_TRUE(data.startsWith(QStringLiteral("data:image/jpeg;base64,")));
    // The prefix checked above is 23 characters long, so the base64 text begins at index 23.
    const QByteArray bytes = QByteArray::fromBase64(data.mid(23).toLatin1());
    const QImage picture = QImage::fromData(bytes, "JPG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(580, 450));
    // The drum's lacquer at a corner, its gold at a ring: near what was drawn.
    const QByteArray rgb = PortalPicture::drumRgb(580, 450);
    for (const QPoint at : {QPoint(2, 2), QPoint(290, 225), QPoint(400, 300)}) {
        // Three bytes a pixel, row by row: the point (400, 300) starts at (300 * 580 + 400) * 3 =
        // 523,200.
        const qsizetype i = (qsizetype(at.y()) * 580 + at.x()) * 3;
        // A char may be signed, so without the cast a byte such as 200 could turn into -56.
        const QColor drawn{static_cast<quint8>(rgb[i]), static_cast<quint8>(rgb[i + 1]), static_cast<quint8>(rgb[i + 2])};
        const QColor read = picture.pixelColor(at);
        // JPEG is lossy, so an exact match cannot be expected. The limit is on the three channels
        // together: 20 off in each still passes, 21 in each does not.
        EXPECT_LE(std::abs(drawn.red() - read.red()) + std::abs(drawn.green() - read.green()) + std::abs(drawn.blue() - read.blue()), 60)
            << at.x() << "," << at.y();
    }
    const QJsonObject off = PortalNews::eventNotice(false, {});
    EXPECT_FALSE(off.value("current_event").toObject().value("active").toBool());
    // An event that is off leaves the picture out altogether instead of sending an empty one.
    EXPECT_FALSE(off.value("current_event").toObject().contains("data"));
}
