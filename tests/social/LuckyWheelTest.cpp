/*
 * Drives the wheel panel from both ends: replies go straight into the client's OnResponse, and
 * requests are read back from the frames the link recorded. A test calls load(), then open(), then
 * configure() for slices and tickets, and replies with spin() to set the wheels going. Nothing
 * turns or appears until frames are stepped, so checks come after step() or rest(). ZODIR::me is
 * static state that the fixture makes before and resets after each test.
 */
#include "../net/RecordedClient.h"
#include "../ui/UiFixture.h"
#include "CountTicketLucky.h"
#include "KivoMessagePack.h"
#include "ManagerVQMM.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "widgets/Label.h"
#include "widgets/PictureCache.h"
#include "widgets/StillLayer.h"

#include <QJsonArray>
#include <QJsonDocument>

// The lucky wheel's panel on the stepped clock: the server's slices, the
// wheels brought to rest on them, the prize shown once, and the tickets.
namespace {
using namespace std::chrono_literals;
using Code = WarpRequestTypeCode;

QByteArray packed(const QJsonObject& body) { return KivoMessagePack::pack(QJsonDocument(body).toJson(QJsonDocument::Compact)); }

class LuckyWheelTest : public WithRecordedClient<UiFixture> {
protected:
    QQuickItem* root = nullptr;
    ManagerVQMM* wheel = nullptr;

    void SetUp() override
    {
        connectClient();
        ZODIR::me = std::make_shared<UserData>();
        ZODIR::me->gold = 50'000;
    }
    void TearDown() override { ZODIR::me.reset(); }

    // The badge, its count and the voucher label sit beside the wheel's view, not in it, so the
    // ticket counter can be tested with the wheel closed. PopupManager supplies the popup that
    // messages are shown in.
    void load()
    {
        root = loadUi("PopupVQMMView {}\n"
                      "PopupManager { popups: [ PopupObject { name: 1; sortingOrder: 120; popupTemplate: Component "
                      "{ PopupMessengerView {} } } ] }\n"
                      "Item { id: dot; objectName: \"dot\"; visible: false; Label { id: count; objectName: \"count\" } }\n"
                      "Label { id: voucher; objectName: \"voucher\" }\n"
                      "InforViewAllObjec { id: tickets; objs: [dot]; labels: [count] }\n"
                      "CountTicketLucky { inforCountTickets: tickets; voucherCounter: voucher }",
                      "import Halvex.Social");
        ASSERT_TRUE(root);
        wheel = root->findChild<ManagerVQMM*>();
        ASSERT_TRUE(wheel);
    }
    void open()
    {
        root->findChild<UIAnimation*>(QStringLiteral("wheel_window"))->Show();
        // Thirty frames let the window's opening play out before a test presses anything.
        step(30);
    }
    template <typename T>
    T* named(const char* name) const
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }
    int sent(Code code, const char* containing = "") const
    {
        // The second byte of a frame is its request code, and the size test keeps a shorter frame
        // from being read past its end. The text is sought in the raw bytes, so a mark has to be
        // written as compact JSON, with no space after the colon.
        return int(std::count_if(link.frames.cbegin(), link.frames.cend(), [code, containing](const QByteArray& frame) {
            return frame.size() > 1 && static_cast<quint8>(frame.at(1)) == static_cast<quint8>(code)
                   && frame.contains(containing);
        }));
    }
    void reply(const QJsonObject& body)
    {
        client->OnResponse(Code::ROTATION_LUCKY, 0, packed(body));
        step(2);
    }
    // Big slice 1 is a card with an empty text, the others read 1K, 3K, 4K and so on. Small slices
    // repeat x1 to x5, so slice 9 reads x5 (9 % 5 + 1). A smallSlices below 12 makes a list
    // shorter than the wheel.
    void configure(int paid, int free, int smallSlices = 12)
    {
        QJsonArray big, small;
        for (int i = 0; i < 12; ++i)
            big.append(i == 1 ? QJsonObject{{"type", "card_vtt"}, {"text", ""}}
                              : QJsonObject{{"type", "gold"}, {"text", QStringLiteral("%1K").arg(i + 1)}});
        for (int i = 0; i < smallSlices; ++i)
            small.append(QJsonObject{{"type", "multiply"}, {"text", QStringLiteral("x%1").arg(i % 5 + 1)}});
        reply({{"type", 23}, {"data", QJsonObject{{"ticket", paid}, {"free_ticket", free}, {"small_circle", small}, {"big_circle", big}}}});
    }
    // The balances are the same for any slice: 60,000 gold, no paid ticket and one free one. Tests
    // rely on these numbers after a spin.
    QJsonObject spin(int small, int big, const QString& message, qint64 amount = 10'000)
    {
        return {{"type", 202},
                {"data", QJsonObject{{"small", small}, {"big", big}, {"message", message}, {"amount", amount},
                                     {"new_gold", 60'000}, {"new_ticket", 0}, {"new_free_ticket", 1}}}};
    }
    bool turning() const { return wheel->cirleRotaSmall->turning() || wheel->cirleRotaBig->turning(); }
    void rest()
    {
        // The cap of 3,600 frames ends the loop even if a wheel never stops; the checks after it
        // then fail instead of the test hanging.
        for (int i = 0; i < 60 * 60 && turning(); ++i)
            step();
        // A few frames more, for what follows the stop to reach the screen.
        step(3);
    }
    // With no message popup on screen there is no such label, and the answer is an empty string,
    // not a null access.
    QString message() const { return named<Label>("message_text") ? named<Label>("message_text")->text().trimmed() : QString(); }
};

TEST_F(LuckyWheelTest, TheSlicesAreTheServersAndAShortListLeavesTheRestAsTheyWere)
{
    load();
    open();
    EXPECT_EQ(sent(Code::ROTATION_LUCKY, "\"type\":23"), 1);
    configure(2, 1, 10);
    EXPECT_EQ(wheel->inforCircleBig->labels[0]->text(), QStringLiteral("1K"));
    EXPECT_TRUE(wheel->inforCircleBig->images[1]->isVisible()) << "a card shows its picture";
    EXPECT_FALSE(wheel->inforCircleBig->images[0]->isVisible());
    // Ten small slices were sent, so index 9 is the last one filled; index 10 keeps the empty text
    // it had before.
    EXPECT_EQ(wheel->inforCircleSmall->labels[9]->text(), QStringLiteral("x5"));
    EXPECT_EQ(wheel->inforCircleSmall->labels[10]->text(), QString());
    EXPECT_EQ(wheel->ticket_Money->text(), QStringLiteral("2"));
    EXPECT_EQ(wheel->ticket_Free->text(), QStringLiteral("1"));
    // A refused reply has no data: it changes nothing.
    reply({{"type", 23}});
    EXPECT_EQ(wheel->ticket_Money->text(), QStringLiteral("2"));
}

// Each wheel's disc and texts are one image that the spin turns: taken once its
// art is in, kept through a whole spin, taken again when the server's slices
// change a text; its texts stay readable on screen meanwhile.
TEST_F(LuckyWheelTest, EachWheelIsOneImageThatTheSpinTurnsTakenAgainOnlyForNewSlices)
{
    window->show();
    load();
    open();
    configure(0, 2);
    auto* big = named<QQuickItem>("wheel_big");
    ASSERT_TRUE(big);
    auto* still = big->findChild<StillLayer*>(QStringLiteral("wheel_still"));
    ASSERT_TRUE(still);
    // grabWindow() renders the scene before the clock moves on, which the image checks here need;
    // step() alone serves the other tests.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            window->grabWindow();
            step();
        }
    };
    // Pictures that arrive later could cause another image to be taken and spoil the count below.
    ASSERT_TRUE(PictureCache::shared().settle(5s));
    // The popup's own images share the frames' budget with the wheel's: it may wait a few frames behind them.
    for (int i = 0; i < 40 && !still->isDrawn(); ++i)
        frames(1);
    ASSERT_TRUE(still->isDrawn());
    Label* first = wheel->inforCircleBig->labels[0];
    EXPECT_FALSE(first->isVisible()) << "the image stands in for the texts";
    EXPECT_TRUE(StillLayer::drawsInImage(first));
    // The base for both later checks: unchanged after the spin, exactly one higher after the new
    // slices.
    const int taken = still->rasterCount();

    wheel->btplay->clicked.raise();
    step();
    reply(spin(3, 5, QStringLiteral("Bạn trúng 3.000 Xu")));
    ASSERT_TRUE(turning());
    auto* face = big->property("face").value<QQuickItem*>();
    ASSERT_TRUE(face);
    // Read after the reply has started the wheels, then compared with the angle at rest.
    const qreal from = face->rotation();
    for (int i = 0; i < 60 * 60 && turning(); ++i)
        frames(1);
    EXPECT_NE(face->rotation(), from) << "the wheel turned";
    EXPECT_EQ(still->rasterCount(), taken) << "a spin takes no image";

    // The big wheel's texts move up by one, so its first label goes from 1K to 2K. The small wheel
    // gets the same texts that configure() gave it.
    QJsonArray slices, multiples;
    for (int i = 0; i < 12; ++i) {
        slices.append(QJsonObject{{"type", "gold"}, {"text", QStringLiteral("%1K").arg(i + 2)}});
        multiples.append(QJsonObject{{"type", "multiply"}, {"text", QStringLiteral("x%1").arg(i % 5 + 1)}});
    }
    reply({{"type", 23},
           {"data", QJsonObject{{"ticket", 0}, {"free_ticket", 1}, {"small_circle", multiples}, {"big_circle", slices}}}});
    // The wait ends with the first new image; the two frames after it would bring out a needless
    // second one.
    for (int i = 0; i < 40 && still->rasterCount() == taken; ++i)
        frames(1);
    frames(2);
    EXPECT_EQ(first->text(), QStringLiteral("2K"));
    EXPECT_EQ(still->rasterCount(), taken + 1);
    EXPECT_TRUE(still->isDrawn());
}

TEST_F(LuckyWheelTest, TheResultShowsOnceAfterTheLaterWheelAndOnlyTheNewestSpinsResult)
{
    load();
    open();
    // A single free ticket is enough for the button to send its request.
    configure(0, 1);
    wheel->btplay->clicked.raise();
    step();
    EXPECT_EQ(sent(Code::ROTATION_LUCKY, "\"type\":202"), 1);
    reply(spin(3, 5, QStringLiteral("Bạn trúng 3.000 Xu")));
    EXPECT_TRUE(turning());
    // Play and close are both locked while the wheels turn, and both are open again once they
    // rest.
    EXPECT_FALSE(wheel->btplay->interactable());
    EXPECT_FALSE(wheel->btClose->interactable());
    // Stepping 60 frames puts the second reply in the middle of the first spin.
    step(60);
    // A reply mid-spin gives both wheels new slices; the first spin shows nothing.
    reply(spin(7, 9, QStringLiteral("Bạn trúng 27.000 Xu"), 27'000));
    rest();
    EXPECT_EQ(message(), QStringLiteral("Bạn trúng 27.000 Xu"));
    EXPECT_TRUE(wheel->btplay->interactable());
    EXPECT_TRUE(wheel->btClose->interactable());
    const double small = wheel->cirleRotaSmall->position(), big = wheel->cirleRotaBig->position();
    // Positions are counted in slices. The small wheel stops on 7 or up to half a slice before it,
    // the big one on 9 or up to half a slice after it.
    EXPECT_TRUE(small >= 6.5 && small <= 7) << small;
    EXPECT_TRUE(big >= 9 && big <= 9.5) << big;
    // The player's record takes new_gold from the reply; the 50,000 it began with is not added to.
    EXPECT_EQ(ZODIR::me->gold, 60'000);
    step(60);
    EXPECT_EQ(named<Label>("wheel_prize")->text(), QStringLiteral("27.000"));
    // The badge outside the wheel follows the spin too: 0 paid and 1 free ticket make 1.
    EXPECT_EQ(named<Label>("count")->text(), QStringLiteral("1"));
    // A prize in Xu asks for no mail, unlike the card prize in the next test.
    EXPECT_EQ(sent(Code::GET_MESSAGES), 0);
}

TEST_F(LuckyWheelTest, ASliceOffTheWheelShowsThePrizeUnturnedAndACardAsksForTheMail)
{
    load();
    open();
    configure(0, 3);
    // Slices run from 0 to 11, so 12 is one past the small wheel's end. Big slice 2 exists, yet
    // neither wheel turns, and the prize is shown at once.
    reply(spin(12, 2, QStringLiteral("Chúc mừng bạn trúng thẻ cào 10.000")));
    EXPECT_FALSE(turning());
    EXPECT_TRUE(wheel->btplay->interactable());
    EXPECT_EQ(message(), QStringLiteral("Chúc mừng bạn trúng thẻ cào 10.000"));
    // Big slice 2 is a gold one in configure(), while the message speaks of a card; the mail is
    // asked for once.
    EXPECT_EQ(sent(Code::GET_MESSAGES), 1);
    // A refused spin, a bare type, is no result.
    ZODIR::me->gold = 5;
    // The spin before had left 60,000 gold, so the 5 set just now would change if this reply were
    // taken as a result.
    reply({{"type", 202}});
    EXPECT_FALSE(turning());
    EXPECT_EQ(ZODIR::me->gold, 5);
}

TEST_F(LuckyWheelTest, WithNoTicketLeftTheSpinSaysSoAndItsButtonClosesOnlyTheWheel)
{
    load();
    open();
    configure(0, 0);
    wheel->btplay->clicked.raise();
    step(3);
    // With both counts at 0 the press stays on the client: no spin request leaves, and the message
    // comes instead.
    EXPECT_EQ(sent(Code::ROTATION_LUCKY, "\"type\":202"), 0);
    EXPECT_EQ(message(), QStringLiteral("Số lần quay của bạn đã hết! \nTham gia sự kiện để nhận lần quay"));
    named<Button>("message_button_1")->click();
    step(60);
    // By the time the window is hidden, exactly one request of type 24 has gone out.
    EXPECT_EQ(sent(Code::ROTATION_LUCKY, "\"type\":24"), 1);
    EXPECT_FALSE(named<QQuickItem>("wheel_window")->isVisible());
}

TEST_F(LuckyWheelTest, ATicketCountThatCameBeforeTheBadgeShowsOnceItIsThere)
{
    // The notice arrives while no QML is loaded, so the count has to be kept until the badge
    // exists to show it.
    client->OnNotify(WarpNotifyTypeCode::COUNT_TICKETS_LUCKY, packed({{"free_tickets", 1}, {"tickets", 2}}));
    step();
    load();
    step(5);
    EXPECT_TRUE(named<QQuickItem>("dot")->isVisible());
    // Free and paid tickets are added up: 1 + 2 = 3, in the badge and the voucher label alike.
    EXPECT_EQ(named<Label>("count")->text(), QStringLiteral("3"));
    EXPECT_EQ(named<Label>("voucher")->text(), QStringLiteral("3"));
    client->OnNotify(WarpNotifyTypeCode::COUNT_TICKETS_LUCKY, packed({{"free_tickets", 0}, {"tickets", 4}}));
    step();
    // A new notice replaces the count; adding to the earlier 3 would give 7.
    EXPECT_EQ(named<Label>("count")->text(), QStringLiteral("4"));
}
}  // namespace
