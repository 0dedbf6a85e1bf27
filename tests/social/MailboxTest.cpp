/*
 * Calls the rules directly on values built in memory, with no window, client or clock. The Mailbox
 * functions are static and depend on their arguments alone, so tables of input suffice for them.
 * UnreadCount, AvatarChoice, ArticleLists and OpenOnce remember earlier calls, so in their tests
 * the order of the calls is part of what is checked. mail() and categories() build the input.
 */
#include "AvatarChoice.h"
#include "ArticleLists.h"
#include "Mailbox.h"

#include <gtest/gtest.h>

// The mailbox's, the avatar picker's and the article lists' own rules, apart from their screens.
namespace {
Message mail(qint32 id, Mailbox::MesType type, int status, const QString& title = QStringLiteral("Thư"))
{
    Message made;
    made.id = id;
    made.type = static_cast<int>(type);
    made.status = status;
    made.title = title;
    return made;
}

TEST(Mailbox, TheBadgeCountsTheHouseUnreadMailsAndGoesNoLowerThanNothing)
{
    using T = Mailbox::MesType;
    // Mails 1 to 3 count. Mail 4 is left out by its status 1, mails 5 and 6 by their USER type, so
    // the badge is 3.
    const QList<Message> list{mail(1, T::NORMAL, 0), mail(2, T::NORMAL, 0), mail(3, T::NORMAL, 0),
                              mail(4, T::NORMAL, 1), mail(5, T::USER, 0),   mail(6, T::USER, 0)};
    UnreadCount badge;
    ASSERT_TRUE(badge.take(0, list));
    EXPECT_EQ(badge.count(), 3);
    // A result other than 0 is refused, and its empty list doesn't wipe the count of 3.
    EXPECT_FALSE(badge.take(4, {}));
    EXPECT_EQ(badge.count(), 3);
    for (int opened = 0; opened < 3; ++opened)
        EXPECT_TRUE(badge.lower());
    // The return value tells whether the count went down; at zero it stays there and gives false.
    EXPECT_FALSE(badge.lower());
    EXPECT_EQ(badge.count(), 0);
}

TEST(Mailbox, RowsKeepTheirPlaceInTheWholeListAndARewardToClaimHasOneToo)
{
    using T = Mailbox::MesType;
    // Rows of four types stay in one list, so position is the index in the list as received. Bold
    // follows the status: only mail 12, with status 1, is plain.
    const QList<Mailbox::Row> rows =
        Mailbox::rows({mail(10, T::NORMAL, 0), mail(11, T::CLAIMABLE, 0), mail(12, T::USER, 1), mail(13, T::ADMIN, 0)});
    ASSERT_EQ(rows.size(), 4);
    const qint32 ids[] = {10, 11, 12, 13};
    const bool bold[] = {true, true, false, true};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i].position, i);
        EXPECT_EQ(rows[i].id, ids[i]);
        EXPECT_EQ(rows[i].bold, bold[i]);
    }
}

TEST(Mailbox, APrizeCardComesOutOfItsMarkers)
{
    struct Case {
        const char* content;
        bool card;
        const char* title;
        const char* code;
        const char* serial;
    };
    // A card needs its marker at the start of a line. The third text has the same words in
    // mid-sentence and gives no card, while a missing serial line, as in the second, still gives
    // one with an empty serial.
    const Case cases[] = {
        {"Giải nhất\nMã thẻ: 7311 2290 4485\nSố Seri: 1000 2233", true, "Giải nhất", "7311 2290 4485", "1000 2233"},
        {"Giải ba\nMã thẻ: 55550000", true, "Giải ba", "55550000", ""},
        {"Chào mừng bạn. Mã thẻ: không có dòng riêng", false, "", "", ""},
        {"", false, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto card = Mailbox::prizeCard(QString::fromUtf8(c.content));
        ASSERT_EQ(card.has_value(), c.card) << c.content;
        // The remaining checks would dereference an empty optional for the texts without a card.
        if (!card)
            continue;
        EXPECT_EQ(card->title, QString::fromUtf8(c.title));
        EXPECT_EQ(card->cardCode, QString::fromUtf8(c.code));
        EXPECT_EQ(card->cardSerial, QString::fromUtf8(c.serial));
    }
}

TEST(Mailbox, ATypedRecipientIsAPlayerIdOfDigits)
{
    // Spaces around the number are dropped, but a space within it, as in "1 2" below, refuses the
    // input.
    EXPECT_EQ(Mailbox::typedRecipient(QStringLiteral(" 1042 ")), 1042);
    // Zero and negative numbers are no player ids, and 99999999999 doesn't fit in 32 bits.
    for (const char* typed : {"", "0", "-5", "12a", "1 2", "99999999999", "Lan"})
        EXPECT_FALSE(Mailbox::typedRecipient(QString::fromUtf8(typed))) << typed;
}

TEST(AvatarChoice, TheOwnAvatarIsSelectedWithoutSendingAndARefusalChoosesTheRecordAgain)
{
    AvatarChoice choice;
    // There are 32 avatars, so "33" falls back to the first place, as an empty name does. Places
    // count from 0: avatar "5" is at 4.
    EXPECT_EQ(choice.show(QStringLiteral("33")), 0);
    EXPECT_EQ(choice.show(QString()), 0);
    EXPECT_EQ(choice.show(QStringLiteral("5")), 4);
    // True means there is a choice to send. The avatar already selected gives false, and so does a
    // second press on "7".
    EXPECT_FALSE(choice.choose(QStringLiteral("5")));
    EXPECT_TRUE(choice.choose(QStringLiteral("7")));
    EXPECT_FALSE(choice.choose(QStringLiteral("7")));
    // A refusal puts the selection back on the recorded avatar, which is why "7" can be chosen and
    // sent again afterwards.
    EXPECT_EQ(choice.refused(QStringLiteral("5")), 4);
    EXPECT_TRUE(choice.choose(QStringLiteral("7")));
    EXPECT_EQ(AvatarChoice::listAvatar().size(), 32);
    EXPECT_EQ(AvatarChoice::picture(QStringLiteral("32")), "Resources_avatar/avatar_32");
}

// The type is written into the banner and the title as well, so a list that lands in the wrong
// slot shows by its text.
MessageCategory categories(std::initializer_list<int> types)
{
    MessageCategory reply;
    for (const int type : types) {
        listCategory category;
        category.type = static_cast<qint16>(type);
        category.urlImg = QStringLiteral("banner-%1").arg(type);
        category.details.append({.id = static_cast<qint16>(type), .title = QStringLiteral("bài %1").arg(type)});
        reply.categories.append(category);
    }
    return reply;
}

TEST(ArticleLists, ThreeKnownCategoriesAreBuiltOnceAndAnUnknownOneIsSkipped)
{
    ArticleLists lists;
    ASSERT_TRUE(lists.take(categories({1, 2, 3, 7})));
    // Types 1 to 3 fill slots 0 to 2, hence slot + 1 in the expected texts; type 7 has no slot.
    for (int slot = 0; slot < ArticleLists::slotCount; ++slot) {
        ASSERT_EQ(lists.articles(slot).size(), 1);
        EXPECT_EQ(lists.articles(slot)[0].title, QStringLiteral("bài %1").arg(slot + 1));
        EXPECT_EQ(lists.bannerAddress(slot), QStringLiteral("banner-%1").arg(slot + 1));
    }
    // The lists are built already, so a second reply gives false and slot 0 keeps its first
    // article.
    EXPECT_FALSE(lists.take(categories({2, 1, 3})));
    EXPECT_EQ(lists.articles(0)[0].title, "bài 1");
    EXPECT_EQ(lists.data().categories.size(), 3);
    // The step after the last of three wraps round to the first.
    EXPECT_EQ(ArticleLists::next(2, 3), 0);
    EXPECT_EQ(ArticleLists::next(0, 3), 1);
}

TEST(ArticleLists, TheOpenActionRunsOnceWhicheverBuildComesFirst)
{
    int runs = 0;
    OpenOnce opener;
    opener.open([&] { ++runs; }, 0);
    // Nothing has been built yet, so the action waits for built(); the second built() must not run
    // it again.
    EXPECT_EQ(runs, 0);
    opener.built();
    opener.built();
    EXPECT_EQ(runs, 1);
    // Adding 10 instead of 1 tells the two actions apart: 11 means that each of them ran exactly
    // once.
    opener.open([&] { runs += 10; }, 2);
    opener.built();
    EXPECT_EQ(runs, 11);
}
}  // namespace
