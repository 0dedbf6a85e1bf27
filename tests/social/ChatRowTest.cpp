/*
 * Drives the chat list and a seat's chat bubble in a QML scene built from text, on frames the
 * tests step by hand. The fixture puts the player in ShellState::me, loads the scene and empties
 * the static row list. Lines then go in through FillData, singly, as a whole list or by pointer to
 * one row. The tests read back the texts, colours, counts and visibility that result.
 */
#include "PlayerChatListView.h"
#include "PlayerChatView.h"
#include "SceneFixture.h"
#include "ShellState.h"

namespace {
using namespace std::chrono_literals;

constexpr auto rowsQml = R"(import QtQuick
import Halvex.Engine
import Halvex.Ui
import Halvex.Social
Item {
    width: 600; height: 700
    ScrollView {
        id: scroll
        width: 560; height: 600
        vertical: true
        content: VerticalGroup { id: column; width: 560 }
    }
    UIListView { id: rows; scrollRect: scroll; verticalContent: column; autoFade: false; detailView: Component { ChatRow {} } }
    PlayerChatListView { objectName: "lines"; uiListView: rows }
    Item {
        id: bubble
        Label { id: line }
    }
    PlayerChatView { objectName: "bubble"; bubble: bubble; message: line; delayTime: 4 }
}
)";

/// The chat list's rows and a seat's bubble, the player being number 100.
class ChatRows : public SceneFixture {
protected:
    void SetUp() override
    {
        ShellState::me = std::make_shared<UserData>(UserData{.id = 100, .displayName = QStringLiteral("Minh Khôi")});
        load(rowsQml);
        lines = find<PlayerChatListView>(QStringLiteral("lines"));
        bubble = find<PlayerChatView>(QStringLiteral("bubble"));
        ASSERT_TRUE(lines && bubble);
        // The list is static, so rows left by an earlier test would shift the indexes that row()
        // and last() rely on.
        PlayerChatListView::listView.clear();
    }
    void TearDown() override { ShellState::me.reset(); }

    static RootChatData line(qint32 from, const QString& name, const QString& text)
    {
        return {.userId = from, .userName = name, .message = text};
    }
    PlayerChatView* row(int index) const { return PlayerChatListView::listView.value(index); }

    PlayerChatListView* lines = nullptr;
    PlayerChatView* bubble = nullptr;
};
}  // namespace

TEST_F(ChatRows, ARowShowsTheNameInItsSendersColourTheMessageAsTypedAndWhenItCame)
{
    // Sender 100 matches the id stored in ShellState::me, so the first case expects myColor;
    // sender 7 expects otherColor.
    struct Case {
        qint32 from;
        const char* name;
        const char* message;
        bool own;
    } cases[] = {
        {100, "Minh Khôi", "Chào cả nhà", true},
        {7, "Tú", "<b>Tú</b> &amp; <color=#FF0000>đỏ</color>", false},
    };
    for (const Case& c : cases) {
        lines->FillData(line(c.from, QString::fromUtf8(c.name), QString::fromUtf8(c.message)));
        PlayerChatView* shown = PlayerChatListView::listView.last();
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->displayName->text(), QString::fromUtf8(c.name) + QStringLiteral(": "));
        EXPECT_EQ(shown->displayName->property("color").value<QColor>(), c.own ? shown->myColor : shown->otherColor);
        EXPECT_EQ(shown->message->text(), QString::fromUtf8(c.message));
        EXPECT_EQ(shown->message->textFormat(), int(Qt::PlainText)) << "a player's text is never markup";
        EXPECT_EQ(shown->time->text(), PlayerChatView::justNow);
    }
    // A null pointer and an empty message both give false, and the bubble refuses the empty one
    // just as a row does.
    EXPECT_FALSE(row(0)->FillData(nullptr));
    RootChatData empty = line(7, QStringLiteral("Tú"), QString());
    EXPECT_FALSE(row(0)->FillData(&empty));
    EXPECT_FALSE(bubble->FillData(&empty));
}

TEST_F(ChatRows, TheListKeepsTheNewestHundredAndARefillBuildsAFewRowsAFrame)
{
    // Texts run from 1 to 101 against a limit of 100, so "1" drops out and the first one left
    // reads "Tú: 2".
    for (int i = 1; i <= 101; ++i)
        lines->FillData(line(7, QStringLiteral("Tú"), QString::number(i)));
    step();
    EXPECT_EQ(lines->count(), 100);
    EXPECT_EQ(lines->shownMessages().first(), QStringLiteral("Tú: 2"));
    EXPECT_EQ(lines->uiListView->count(), 100) << "the oldest row itself is gone";
    QList<RootChatData> refill;
    for (int i = 0; i < 30; ++i)
        refill << line(7, QStringLiteral("Tú"), QString::number(i));
    // A whole list replaces what was there: the count ends at 30, not 100, and the texts run from
    // 0 to 29.
    lines->FillData(refill);
    EXPECT_LT(lines->count(), 30) << "rows come a few a frame";
    run(0.2s);
    EXPECT_EQ(lines->count(), 30);
    EXPECT_EQ(lines->shownMessages().last(), QStringLiteral("Tú: 29"));
}

TEST_F(ChatRows, ABubbleHidesItsDelayAfterTheNewestLine)
{
    RootChatData first = line(7, QStringLiteral("Tú"), QStringLiteral("Một"));
    RootChatData second = line(7, QStringLiteral("Tú"), QStringLiteral("Hai"));
    ASSERT_TRUE(bubble->FillData(&first));
    EXPECT_TRUE(bubble->bubble->isVisible());
    // The bubble's delayTime is 4. The first line alone would hide it at 4 s; the second arrives
    // at 3 s and moves that to 7 s. Hence it is still up at 5 s and gone at 7.1 s.
    run(3s);
    bubble->FillData(&second);
    run(2s);
    EXPECT_TRUE(bubble->bubble->isVisible()) << "the second line restarted the wait";
    EXPECT_EQ(bubble->message->text(), QStringLiteral("Hai"));
    run(2.1s);
    EXPECT_FALSE(bubble->bubble->isVisible());
    EXPECT_TRUE(bubble->message->text().isEmpty());
}
