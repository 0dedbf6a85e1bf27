/*
 * Tests what a seat shows around its player: avatar, name, action tag, card badge, owner mark,
 * emoticon and chat bubble. The SeatWidgets tests open a table and call the seat's parts directly.
 * The SeatChat ones also register the emoticon pictures, and the last raises the client's chat
 * events to follow them to the right seat. Timed showings are measured with run(), so the order
 * and length of the runs matter.
 */
#include "AvatarView.h"
#include "ChatIconGameCard.h"
#include "EventManager.h"
#include "ImageSheet.h"
#include "RegistryBundles.h"
#include "TableFixture.h"
#include "effects/SpriteClip.h"

namespace {
class SeatWidgets : public TableFixture {
protected:
    // The hook is static and the avatar test gives it a lambda that refers to a local list, so it
    // must not outlive that test.
    void TearDown() override { AvatarView::profilePicture = nullptr; }
};

QUrl builtIn(int number) { return AvatarView::avatarPicture(number); }
}  // namespace

TEST_F(SeatWidgets, TheAvatarIsTheBuiltInPictureItNamesAndOnlyANumberedSocialIdIsFetched)
{
    openTable(7, QStringLiteral("TLMNDL"));
    QStringList fetched;
    AvatarView::profilePicture = [&](const QString& id, Picture*) { fetched << id; };
    // Numbers 1 to 32 name a built-in picture and win over a social id, as with "7" and "123".
    // Anything else falls back to picture 1, unless the avatar is empty and the social id is a
    // plain number: "123" is fetched, "12/a" is not.
    struct Case {
        const char* avatar;
        const char* socialId;
        int picture;  // 0: fetched from the network
    } cases[] = {
        {"0", "0", 1}, {"33", "0", 1}, {"x", "0", 1}, {"32", "", 32}, {"7", "123", 7}, {"", "12/a", 1}, {"", "123", 0},
    };
    AvatarView* avatar = seatOf(ownId)->avatarView;
    for (const Case& c : cases) {
        UserData user = *ZODIR::me;
        user.avatar = QString::fromLatin1(c.avatar);
        user.faceBookId = QString::fromLatin1(c.socialId);
        // Cleared each time, because several rows in a row expect picture 1 and the one before
        // would otherwise pass for the new one.
        avatar->imageAvatar->setSource({});
        avatar->FillImage(user);
        if (c.picture > 0) {
            EXPECT_EQ(avatar->imageAvatar->source(), builtIn(c.picture)) << c.avatar << " " << c.socialId;
        }
    }
    // The exact list also shows that the "7" row, which has a numeric social id, fetched nothing.
    EXPECT_EQ(fetched, QStringList{"123"}) << "an id that is no number never goes into an address";
}

TEST_F(SeatWidgets, TheActionReadsBesideTheNameAndTheNameReadsAsTheServerSentIt)
{
    // The name looks like markup, so text treated as rich would swallow the tag.
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 2, QStringLiteral("<b>x"))});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    PlayerView* seat = seatOf(7);
    Label* name = seat->avatarView->displayName;
    EXPECT_EQ(name->text(), QStringLiteral("<b>x"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    seat->SetStatus(QStringLiteral("Bỏ lượt"));
    EXPECT_EQ(name->text(), QStringLiteral("<b>x")) << "the name stays on the plate";
    EXPECT_EQ(action(7), QStringLiteral("Bỏ lượt"));
    EXPECT_TRUE(seat->statusText->isVisible());
    seat->SetStatus(QString());
    EXPECT_FALSE(seat->statusText->isVisible()) << "no action, no tag";

    // With the id beside it, the name is escaped into the markup and the id set in a faint italic.
    seat->avatarView->showId = true;
    seat->avatarView->FillDisplayName(*seat->userData());
    // The shown text keeps the name as typed, while the rendered text holds its escaped form,
    // since the id's styling needs markup.
    EXPECT_EQ(name->shownText(), QStringLiteral("<b>x 7"));
    EXPECT_TRUE(name->renderedText().contains(QStringLiteral("&lt;b&gt;x")));
    EXPECT_TRUE(name->renderedText().contains(QStringLiteral("color:#99ffffff\"><i>7</i>")));
}

TEST_F(SeatWidgets, ANameTooLongForThePlateShrinksAndThenEndsShortWithinIt)
{
    const QString longName = QStringLiteral("Nguyễn Hoàng Phương Thảo Minh Khôi");
    // A long and a short name are seated together, so the fit is checked both with and without
    // shrinking.
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 2, longName), player(8, 1, QStringLiteral("Lan Chi"))});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    step();
    for (const qint32 id : {7, 8}) {
        const Label* name = seatOf(id)->avatarView->displayName;
        // Half a pixel is allowed for fractions in the measured text width.
        EXPECT_LE(name->contentWidth(), name->width() + 0.5) << "the name of " << id << " stays on its plate";
    }
    // Shortening touches the drawing alone; the label still holds the full name.
    EXPECT_EQ(seatOf(7)->avatarView->displayName->shownText(), longName) << "the name itself is whole";
}

TEST_F(SeatWidgets, TheCardCountShowsOnlyWhereTheGameCountsAndPokerShowsNoOwner)
{
    // Badge and owner mark vary separately: SAM_SOLO drops just the badge, POKER drops both.
    struct Case {
        qint32 lobby;
        const char* code;
        bool badge;
        bool owner;
    } cases[] = {{7, "TLMNDL", true, true}, {27, "SAM_SOLO", false, true}, {35, "POKER", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        openTable(c.lobby, QString::fromLatin1(c.code), {player(7, 2)});
        answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
        PlayerView* seat = seatOf(7);
        seat->SetRemainCard(5);
        EXPECT_EQ(seat->cardView->isVisible(), c.badge);
        seat->SetOwner(true);
        EXPECT_EQ(seat->owner->isVisible(), c.owner);
        // The own seat's cardView is null, so this call also shows that the count can be set
        // without a badge.
        seatOf(ownId)->SetRemainCard(5);
        EXPECT_FALSE(seatOf(ownId)->cardView) << "the own seat has no badge";
    }
}

TEST_F(SeatWidgets, ALineGoesOutOnceToTheTablesChatAndOnceAsTheSeatsBubble)
{
    openTable(7, QStringLiteral("TLMNDL"));
    run(5.5s);
    // Drops what was sent while the table opened, so the codes below come from the chat calls
    // alone.
    link.frames.clear();
    table->SendTextChat(QString());
    EXPECT_TRUE(link.frames.isEmpty());
    table->SendTextChat(QStringLiteral("Chào cả bàn"));
    // One line makes two frames, in this order; the empty line before it made none.
    EXPECT_EQ(link.codes(), (QList<int>{26, 64}));
}

namespace {
/// A seat table with the game's own emoticons in the picture registry.
class SeatChat : public TableFixture {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper does not stop its caller by itself; this macro ends
        // SetUp when the bundle fails to load.
        ASSERT_NO_FATAL_FAILURE(bundles.add(ImageSheet::emoticonBundleName, Seconds(2)));
        // The tests compare against this fixture's sheet, so it has to be the shared instance as
        // well.
        ASSERT_EQ(ImageSheet::Instance(), &sheet);
    }
    void TearDown() override { bundles.restore(); }

    /// Seats player 7 across the table.
    PlayerView* seatSeven()
    {
        openTable(7, QStringLiteral("TLMNDL"), {player(7, 2)});
        answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
        return seatOf(7);
    }

    // Members are built in this order and destroyed in reverse, so the sheet goes before the
    // bundles. The engine and driver come from the base class and exist by then.
    RegistryBundles bundles{engine->scheduler(), *driver};
    ImageSheet sheet;
};
}  // namespace

TEST_F(SeatChat, AnEmoticonPlaysItsOwnNumberForTwoSecondsAndAnUnknownNumberPlaysTheLastAgain)
{
    PlayerView* seat = seatSeven();
    const QList<SpriteClip*>& emoticons = sheet.EmoticonControllers();
    ASSERT_EQ(emoticons.size(), 24);
    // Emoticon numbers start at 1 and the list at 0, so 24 is the last entry, index 23.
    seat->SetIconChat(24);
    EXPECT_FALSE(seat->iconChat->isVisible()) << "it shows on the next frame";
    step();
    EXPECT_TRUE(seat->iconChat->isVisible());
    EXPECT_EQ(seat->iconChatAnimator->state(), emoticons[23]->name);
    EXPECT_EQ(seat->iconChat->source(), emoticons[23]->frames.first());
    run(1s);
    // There is no emoticon 25, so the state stays on number 24's clip.
    seat->SetIconChat(25);
    step();
    EXPECT_EQ(seat->iconChatAnimator->state(), emoticons[23]->name);
    // The first one's two seconds end the showing, the second's too.
    run(1.1s);
    // About 2.1 s have passed since the first call but just 1.1 s since the second: a new emoticon
    // does not extend a showing already under way, unlike a new chat line.
    EXPECT_FALSE(seat->iconChat->isVisible());
    EXPECT_TRUE(seat->iconChat->source().isEmpty());
    seat->SetIconChat(1);
    step();
    EXPECT_EQ(seat->iconChatAnimator->state(), emoticons[0]->name);
    run(2.1s);
    EXPECT_FALSE(seat->iconChat->isVisible());
}

TEST_F(SeatChat, TheOthersEmoticonsAndLinesReachTheirSeatsWhileTheChatIsOn)
{
    PlayerView* seat = seatSeven();
    // Raises the event as if the notice had arrived, then steps, because an icon becomes visible
    // on the next frame.
    auto icon = [&](qint32 from, qint32 number) {
        client.OnIconChatGameCardDone.raise(std::make_shared<DataIcon>(DataIcon{.from_user = from, .icon = number}), {});
        step();
    };
    // No step here: the bubble's visibility is read straight after the event.
    auto line = [&](qint32 from, const QString& text) {
        client.OnChatTextRoom.raise(std::make_shared<RootChatData>(RootChatData{.userId = from, .message = text}));
    };
    QQuickItem* bubble = seat->textChat->bubble;
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->isVisible());

    icon(8, 3);
    line(8, QStringLiteral("Ai đây?"));
    EXPECT_FALSE(seat->iconChat->isVisible()) << "a user without a seat has nowhere to show";
    EXPECT_FALSE(bubble->isVisible());

    icon(7, 3);
    EXPECT_TRUE(seat->iconChat->isVisible());
    line(7, QString());
    EXPECT_FALSE(bubble->isVisible()) << "an empty line shows nothing";
    line(7, QStringLiteral("Chào cả bàn"));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_EQ(seat->textChat->message->text(), QStringLiteral("Chào cả bàn"));
    run(3s);
    line(7, QStringLiteral("Đánh đi"));
    // Six seconds after the first line but three after the second, the bubble is still up. It goes
    // within the next 1.1 s, so the wait is longer than 3 s and at most about 4.1 s.
    run(3s);
    EXPECT_TRUE(bubble->isVisible()) << "a new line starts the wait afresh";
    run(1.1s);
    EXPECT_FALSE(bubble->isVisible());
    EXPECT_TRUE(seat->textChat->message->text().isEmpty());

    // Switched off, the seats hear nothing; on again, they hear each notice once.
    EventManager::Instance().ToggleChat(false);
    // Icon 3 ran out during the seven seconds above, so a visible icon here could come only from
    // this notice.
    icon(7, 5);
    line(7, QStringLiteral("Im lặng"));
    EXPECT_FALSE(seat->iconChat->isVisible());
    EXPECT_FALSE(bubble->isVisible());
    EventManager::Instance().ToggleChat(true);
    // Switched on twice on purpose: a second subscription would make the seat handle one notice
    // twice.
    EventManager::Instance().ToggleChat(true);
    int shown = 0;
    // Counts state changes of the animator, since visibility alone could not tell one playing from
    // two.
    const auto counting = QObject::connect(seat->iconChatAnimator.data(), &SpriteAnimator::stateChanged, [&] { ++shown; });
    icon(7, 5);
    EXPECT_EQ(shown, 1);
    // The lambda refers to the local counter, and the animator could still signal after the
    // counter is gone.
    QObject::disconnect(counting);
}
