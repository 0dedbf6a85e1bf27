/*
 * Checks the lobby chat box in two settings. With a recorded client, lines are raised on the
 * client's event and the rows, the input field and the sent frames are inspected. With a bare
 * scene, the box is followed as it moves from its home into a table's spot and back.
 */
#include "../net/RecordedClient.h"
#include "ChatBoxGameCard.h"
#include "ConnectFrameChatInGame.h"
#include "KivoMessagePack.h"
#include "SceneFixture.h"
#include "ShellState.h"
#include "WarpClient.h"

namespace {
/// The card lobby's chat box of player 100, its sends going to a recording link.
class ChatBox : public WithRecordedClient<SceneFixture> {
protected:
    void SetUp() override
    {
        // The player is set before the box is loaded; id 100 is what the tests use as the sender
        // of his own lines.
        ShellState::me = std::make_shared<UserData>(UserData{.id = 100, .displayName = QStringLiteral("Minh Khôi")});
        connectClient();
        load("import QtQuick\nimport Halvex.Social\nItem { width: 400; height: 300\n ChatBox { width: 300; height: 200 } }\n");
        box = find<ChatBoxGameCard>(QString());
        ASSERT_TRUE(box);
        step();
    }
    // The player is shared static state, so he is cleared to keep him out of later tests.
    void TearDown() override { ShellState::me.reset(); }

    void hear(qint32 from, const QString& name, const QString& text)
    {
        // Raises the client's event directly, so a line reaches the box without a frame being
        // decoded.
        client->OnChatBoxGameCardInLobbyDone.raise(
            std::make_shared<MessageChatBoxGameCardLobby>(MessageChatBoxGameCardLobby{from, name, text}), {});
        step();
    }

    ChatBoxGameCard* box = nullptr;
};
}  // namespace

TEST_F(ChatBox, TheOwnNameIsGreenAnOthersYellowAndNamesShowAsTyped)
{
    hear(100, QStringLiteral("Minh Khôi"), QStringLiteral("Chào"));
    hear(7, QStringLiteral("<b>Tú</b>"), QStringLiteral("a < b & c"));
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->listItemChat[0]->markup(), QStringLiteral("<color=#00FF00FF>Minh Khôi:</color> Chào"));
    // Names and texts are escaped so that typed tags stay text: "<" becomes "&lt;" and "&" becomes
    // "&amp;", while ">" is left alone. "<b>Tú</b>" is thus stored as "&lt;b>Tú&lt;/b>" and shown
    // as typed.
    EXPECT_EQ(box->listItemChat[1]->markup(), QStringLiteral("<color=#FFEB04FF>&lt;b>Tú&lt;/b>:</color> a &lt; b &amp; c"));
    EXPECT_EQ(box->listItemChat[1]->shownText(), QStringLiteral("<b>Tú</b>: a < b & c"));
    // An event without a message must add no row, so the count stays at 2.
    client->OnChatBoxGameCardInLobbyDone.raise(nullptr, {});
    EXPECT_EQ(box->count(), 2);
}

TEST_F(ChatBox, AnEmptyBoxSendsNothingAndOnlyTheEchoOfHisOwnLineEmptiesHisField)
{
    box->SendChatBox();
    EXPECT_TRUE(link.frames.isEmpty());
    box->input->setText(QStringLiteral("Ai vào bàn không?"));
    box->SendChatBox();
    ASSERT_EQ(link.frames.size(), 1);
    // The second byte of the frame carries the request's code, and the text follows in it as plain
    // UTF-8.
    EXPECT_EQ(static_cast<quint8>(link.frames[0].at(1)), 125);
    EXPECT_TRUE(link.frames[0].contains(QStringLiteral("Ai vào bàn không?").toUtf8()));
    // Sending does not empty the field. The text waits there until the player's own line comes
    // back, so a line from player 7 must leave it as it is.
    hear(7, QStringLiteral("Tú"), QStringLiteral("Có"));
    EXPECT_EQ(box->input->text(), QStringLiteral("Ai vào bàn không?")) << "another's line leaves his typing";
    hear(100, QStringLiteral("Minh Khôi"), QStringLiteral("Ai vào bàn không?"));
    EXPECT_TRUE(box->input->text().isEmpty());
}

TEST_F(ChatBox, TheBoxKeepsItsNewestHundredLines)
{
    // The 101st line pushes out the oldest, so the first row left is number 2. The blank in the
    // expected ending matters: without it "12" or "92" would match as well.
    for (int i = 1; i <= 101; ++i)
        hear(7, QStringLiteral("Tú"), QString::number(i));
    EXPECT_EQ(box->count(), 100);
    EXPECT_TRUE(box->listItemChat.first()->shownText().endsWith(QStringLiteral(" 2")));
}

namespace {
// The box starts under home with its own place and size, and the table starts hidden, so making it
// visible is what sets off the move.
constexpr auto movingQml = R"(import QtQuick
import Halvex.Social
Item {
    width: 1280; height: 720
    Item {
        objectName: "home"
        ChatBox { objectName: "box"; x: 20; y: 400; width: 244; height: 190 }
    }
    Item {
        objectName: "table"
        visible: false
        ChatBoxSpot { objectName: "spot"; x: 800; y: 180; width: 270; height: 150 }
    }
}
)";

/// The lobby's chat box at home, and a table's spot that shows when the table does.
class ChatBoxMove : public SceneFixture {};
}  // namespace

TEST_F(ChatBoxMove, TheBoxGoesIntoTheTablesSpotAsItShowsAndBackWholeAsItGoes)
{
    load(movingQml);
    auto* box = find<QQuickItem>(QStringLiteral("box"));
    auto* home = find<QQuickItem>(QStringLiteral("home"));
    auto* table = find<QQuickItem>(QStringLiteral("table"));
    auto* spot = find<QQuickItem>(QStringLiteral("spot"));
    ASSERT_TRUE(box && home && table && spot);
    table->setVisible(true);
    step();
    EXPECT_EQ(box->parentItem(), spot);
    // Positions are relative to the parent, so (0, 0) is the spot's top left corner. The box also
    // takes the spot's size, 270 by 150 instead of 244 by 190.
    EXPECT_EQ(box->position(), QPointF(0, 0));
    EXPECT_EQ(box->size(), QSizeF(270, 150));
    // Knocked out of place, a tap on it places it again a moment later.
    box->setPosition({5, 5});
    // The tap does not move the box at once: one frame later it is still at (5, 5), and 0.12 s
    // after that it is back in place.
    ConnectFrameChatInGame::instance->tapped();
    step();
    EXPECT_EQ(box->position(), QPointF(5, 5));
    run(Seconds(0.12));
    EXPECT_EQ(box->position(), QPointF(0, 0));
    // Hiding the table must restore parent, position and size together; otherwise the box would
    // come home with the spot's measures.
    table->setVisible(false);
    step();
    EXPECT_EQ(box->parentItem(), home);
    EXPECT_EQ(box->position(), QPointF(20, 400));
    EXPECT_EQ(box->size(), QSizeF(244, 190));
}
