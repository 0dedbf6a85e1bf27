#include "AvatarView.h"
#include "TableFixture.h"

namespace {
class SeatWidgets : public TableFixture {
protected:
    void TearDown() override { AvatarView::profilePicture = nullptr; }
};

QUrl builtIn(int number) { return AvatarView::avatarPicture(number); }
}  // namespace

TEST_F(SeatWidgets, TheAvatarIsTheBuiltInPictureItNamesAndOnlyANumberedSocialIdIsFetched)
{
    openTable(7, QStringLiteral("TLMNDL"));
    QStringList fetched;
    AvatarView::profilePicture = [&](const QString& id, Picture*) { fetched << id; };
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
        avatar->imageAvatar->setSource({});
        avatar->FillImage(user);
        if (c.picture > 0) {
            EXPECT_EQ(avatar->imageAvatar->source(), builtIn(c.picture)) << c.avatar << " " << c.socialId;
        }
    }
    EXPECT_EQ(fetched, QStringList{"123"}) << "an id that is no number never goes into an address";
}

TEST_F(SeatWidgets, TheStatusStandsInForTheNameAndTheNameReadsAsTheServerSentIt)
{
    openTable(7, QStringLiteral("TLMNDL"), {player(7, 2, QStringLiteral("<b>x"))});
    answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    PlayerView* seat = seatOf(7);
    Label* name = seat->avatarView->displayName;
    EXPECT_EQ(name->text(), QStringLiteral("<b>x"));
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    seat->SetStatus(QStringLiteral("Bỏ lượt"));
    EXPECT_EQ(name->text(), QStringLiteral("Bỏ lượt"));
    seat->SetStatus(QString());
    EXPECT_EQ(name->text(), QStringLiteral("<b>x"));

    // With the id beside it, the name is escaped into the markup and the id set in a faint italic.
    seat->avatarView->showId = true;
    seat->avatarView->FillDisplayName(*seat->userData());
    EXPECT_EQ(name->shownText(), QStringLiteral("<b>x 7"));
    EXPECT_TRUE(name->renderedText().contains(QStringLiteral("&lt;b&gt;x")));
    EXPECT_TRUE(name->renderedText().contains(QStringLiteral("color:#99ffffff\"><i>7</i>")));
}

TEST_F(SeatWidgets, TheCardCountShowsOnlyWhereTheGameCountsAndPokerShowsNoOwner)
{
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
        seatOf(ownId)->SetRemainCard(5);
        EXPECT_FALSE(seatOf(ownId)->cardView) << "the own seat has no badge";
    }
}

TEST_F(SeatWidgets, ALineGoesOutOnceToTheTablesChatAndOnceAsTheSeatsBubble)
{
    openTable(7, QStringLiteral("TLMNDL"));
    run(5.5s);
    link.frames.clear();
    table->SendTextChat(QString());
    EXPECT_TRUE(link.frames.isEmpty());
    table->SendTextChat(QStringLiteral("Chào cả bàn"));
    EXPECT_EQ(link.codes(), (QList<int>{26, 64}));
}
