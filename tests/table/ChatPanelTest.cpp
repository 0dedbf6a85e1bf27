/*
 * Drives the chat panel of a card table from both ends: events raised on the client stand for
 * lines heard, and the frames left in link show what was sent. One fixture leaves the panel
 * unmade, the other makes it and waits until the first quick text may go. ChatLines keeps the
 * room's and the world's lines apart from the panel, so lines heard before the panel exists can
 * still be shown.
 */
#include "ChatOpener.h"
#include "ChatView.h"
#include "LogCapture.h"
#include "ScreenHook.h"
#include "TableFixture.h"
#include "widgets/Picture.h"

namespace {
/// A card table where the player sits with player 7, its chat button, and the chat panel made when first opened.
class ChatBeforeItsPanel : public TableFixture {
protected:
    void SetUp() override
    {
        // Both strings are filled before openTable(), which takes them into the scene. The panel
        // is given as a Component, so it does not exist until something asks for it.
        imports = QStringLiteral("import Halvex.Social");
        extras = QStringLiteral(R"(UIManager {}
    ChatLines {}
    RoundButton { id: chatButton; objectName: "chat_btn"; source: "qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg" }
    ChatOpener { button: chatButton; icon: chatButton.icon }
    ScreenHolder { serves: "chat"; screenTemplate: Component { ChatPanel {} } })");
        openTable(7, QStringLiteral("TLMNDL"), {player(7, 2, QStringLiteral("Thuỳ Dương"))});
        answerRoomInfo({.room = {.id = 41}, .users = PlaceState::currentRoom->users});
    }
    void roomLine(qint32 from, const QString& text)
    {
        // The name is the same whatever id speaks, so a line from 55 shows under player 7's name.
        client.OnChat.raise(std::make_shared<RootChatData>(RootChatData{.userId = from, .userName = QStringLiteral("Thuỳ Dương"), .message = text}));
        step();
    }
    void worldLine(const QString& text)
    {
        client.OnWorldChat.raise(std::make_shared<RootWorldChat>(
            RootWorldChat{.message = text, .user = player(9, -1, QStringLiteral("Bảo Long"))}));
        step();
    }
};

/// The same, the panel made as the scene starts, shown or not.
class ChatPanel : public ChatBeforeItsPanel {
protected:
    void SetUp() override
    {
        ChatBeforeItsPanel::SetUp();
        ScreenMakers::make(ChatOpener::panel);
        chat = ChatView::instance();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use chat
        // unchecked.
        ASSERT_TRUE(chat);
        // Well past the quick texts' first spacing, as any player who has just sat down is.
        run(3.5s);
        link.frames.clear();
    }

    /// The frames of request `code` that carry `text`.
    int sent(int code, const QString& text = {}) const
    {
        // The code is byte 1 of a frame and the text is sought as UTF-8 in the raw bytes. An empty
        // text is found in every frame, so sent(26) counts all of that code.
        int count = 0;
        for (const QByteArray& frame : link.frames)
            count += static_cast<quint8>(frame.at(1)) == code && frame.contains(text.toUtf8()) ? 1 : 0;
        return count;
    }
    QStringList shown() const { return chat->chatListView->shownMessages(); }

    ChatView* chat = nullptr;
};
}  // namespace

TEST_F(ChatPanel, QuickTextsKeepTheirSpacingFromEveryPressAndGoOnlyFromATable)
{
    LogCapture log;
    chat->SendQuickChat(3);
    EXPECT_EQ(sent(26, QStringLiteral("Chúc các bạn chơi vui vẻ!")), 1);
    run(2s);
    chat->SendQuickChat(3);
    EXPECT_EQ(sent(26), 1) << "two seconds after the first";
    // The spacing is three seconds, of which two have gone.
    EXPECT_EQ(log.count(QStringLiteral("Next chat available in 1.0 seconds")), 1) << log.all().toStdString();
    // The refused press restarted the spacing: 3.5 s after it a third goes.
    run(3.5s);
    chat->SendQuickChat(0);
    EXPECT_EQ(sent(26, QStringLiteral("Đặt tài hay xĩu đây các bac!")), 1);
    run(3.5s);
    chat->SendQuickChat(5);
    chat->SendQuickChat(-1);
    EXPECT_EQ(sent(26), 2) << "no sixth quick text";
    // Waits out the spacing, so the missing room is what stops the next two calls.
    run(3.5s);
    PlaceState::currentRoom = nullptr;
    chat->SendQuickChat(1);
    chat->SendChatEmotion(2);
    // Counts frames of every code, so an emoticon would show here too.
    EXPECT_EQ(link.frames.size(), 2) << "away from a table nothing goes";
}

TEST_F(ChatPanel, AnEmoticonLocksTheFieldForASecondAndTheChatRequestsInItAreDropped)
{
    chat->SendChatEmotion(5);
    EXPECT_EQ(sent(64), 1);
    EXPECT_FALSE(chat->inputChat->interactable());
    step();
    chat->SendQuickChat(1);
    chat->inputChat->setText(QStringLiteral("Chào"));
    chat->SendChatText();
    // Comparing the whole list shows that neither the quick text (26) nor the typed line (73)
    // went.
    EXPECT_EQ(link.codes(), QList<int>{64}) << "both within the emoticon's second";
    EXPECT_EQ(chat->inputChat->text(), QStringLiteral("Chào")) << "his line waits in the field";
    run(1.05s);
    EXPECT_TRUE(chat->inputChat->interactable());
    chat->SendChatText();
    EXPECT_EQ(sent(73, QStringLiteral("Chào")), 1);
}

TEST_F(ChatPanel, AnEmptyWorldLineIsOneOfTheQuickTextsAndTheFieldEmptiesOnTheNextFrame)
{
    chat->Show();
    run(0.5s);
    // Drops what opening the panel sent, so the counts below begin with the first press.
    link.frames.clear();
    chat->SendChatText();
    ASSERT_EQ(sent(73), 1);
    // The quick texts go in turn: no chance of the client's decides what is said.
    EXPECT_EQ(sent(73, ChatView::quickChat[0]), 1);
    EXPECT_FALSE(chat->buttonSendChat->interactable());
    step(2);
    EXPECT_TRUE(chat->inputChat->text().isEmpty());
    EXPECT_TRUE(chat->buttonSendChat->interactable());
    // The field is empty again, so this press sends the next quick text, not the first.
    chat->SendChatText();
    EXPECT_EQ(sent(73), 2);
    EXPECT_EQ(sent(73, ChatView::quickChat[1]), 1);
}

TEST_F(ChatPanel, RoomLinesReachTheListAndTheSpeakersBubbleWhateverTheViewShows)
{
    chat->Show();
    run(0.5s);
    EXPECT_EQ(chat->title(), ChatView::roomTitle);
    roomLine(7, QStringLiteral("Chào cả bàn"));
    roomLine(55, QStringLiteral("Ai đó ngoài bàn"));
    run(0.1s);
    EXPECT_EQ(shown(), (QStringList{"Thuỳ Dương: Chào cả bàn", "Thuỳ Dương: Ai đó ngoài bàn"}));
    EXPECT_TRUE(seatOf(7)->textChat->bubble->isVisible());
    EXPECT_EQ(seatOf(7)->textChat->message->text(), QStringLiteral("Chào cả bàn")) << "a line from nobody seated shows in the list only";
    // A world line joins the shown list and the world's own.
    client.OnWorldChat.raise(std::make_shared<RootWorldChat>(
        RootWorldChat{.message = QStringLiteral("Xin chào"), .user = player(9, -1, QStringLiteral("Bảo Long"))}));
    run(0.1s);
    // The room view shows all three lines, while the stores keep two for the room and one for the
    // world.
    EXPECT_EQ(shown().size(), 3);
    EXPECT_EQ(ChatLines::instance()->world().size(), 1);
    EXPECT_EQ(ChatLines::instance()->room().size(), 2);
}

TEST_F(ChatPanel, OnlyTheOwnLeaveOfZeroOrFourShowsTheGameViewEmptied)
{
    chat->Show();
    run(0.5s);
    roomLine(7, QStringLiteral("Chào"));
    run(0.1s);
    // Raises a leave with a room that carries just the leaver's id, then lets the panel catch up.
    const auto leave = [&](qint32 userId, qint32 status) {
        auto room = std::make_shared<Room>();
        room->userId = userId;
        client.OnLeaveRoom.raise(room, status);
        run(0.1s);
    };
    // Three leaves that must change nothing: the player's own with status 12, another player's
    // with 0, and one without a room.
    leave(ownId, 12);
    leave(7, 0);
    client.OnLeaveRoom.raise(nullptr, 0);
    EXPECT_EQ(chat->title(), ChatView::roomTitle);
    EXPECT_EQ(shown().size(), 1);
    for (const qint32 status : {0, 4}) {
        // A fresh line each time, so the empty list after the leave proves a clearing.
        roomLine(7, QStringLiteral("Chào"));
        leave(ownId, status);
        EXPECT_EQ(chat->title(), ChatView::zoneTitle) << status;
        EXPECT_TRUE(shown().isEmpty()) << status;
        chat->updateChatViewGame();
    }
}

TEST_F(ChatPanel, AHistoryReplaysTheWorldsLinesOnlyIntoTheWorldViewAndAnEmptyOneChangesNothing)
{
    // Without a room the panel opens on the world view.
    PlaceState::currentRoom = nullptr;
    chat->Show();
    run(0.5s);
    EXPECT_EQ(chat->title(), ChatView::worldTitle);
    EXPECT_EQ(sent(73), 1) << "the panel asks for the history as it first opens";
    client.OnWorldChat.raise(std::make_shared<RootWorldChat>(
        RootWorldChat{.message = QStringLiteral("Mới"), .user = player(9, -1, QStringLiteral("Bảo Long"))}));
    run(0.1s);
    // Its data is still empty; the same object is filled and raised again below.
    auto history = std::make_shared<RootChatHistoryData>();
    client.OnGetHistoryChatDelegate.raise(history);
    run(0.1s);
    EXPECT_EQ(shown(), QStringList{"Bảo Long: Mới"});
    history->data = {RootChatHistory{.message = QStringLiteral("Cũ"), .user = {.displayName = QStringLiteral("Lan Chi"), .id = 5}}};
    client.OnGetHistoryChatDelegate.raise(history);
    run(0.1s);
    // The list now holds the replayed line alone, though the store keeps both.
    EXPECT_EQ(shown(), QStringList{"Lan Chi: Cũ"});
    EXPECT_EQ(ChatLines::instance()->world().size(), 2) << "the history comes before the line heard since";
}

TEST_F(ChatBeforeItsPanel, LinesHeardBeforeThePanelIsMadeLightTheButtonAndShowWhenItFirstOpens)
{
    auto* button = find<Button>("chat_btn");
    ASSERT_TRUE(button);
    auto* icon = button->findChild<Picture*>();
    ASSERT_TRUE(icon);
    roomLine(7, QStringLiteral("Chào cả bàn"));
    worldLine(QStringLiteral("Xin chào"));
    EXPECT_FALSE(ChatView::instance()) << "no line makes the panel";
    EXPECT_EQ(icon->source(), ChatLines::litIcon) << "the button lights up all the same";
    EXPECT_TRUE(seatOf(7)->textChat->bubble->isVisible()) << "and the speaker's bubble shows";
    // The light is out again within 1.1 seconds of the last line.
    run(1.1s);
    EXPECT_EQ(icon->source(), ChatLines::restIcon);

    button->click();
    step();
    ChatView* chat = ChatView::instance();
    ASSERT_TRUE(chat) << "the first tap makes it";
    run(0.5s);
    EXPECT_EQ(chat->title(), ChatView::roomTitle);
    // The panel fills from lines stored before it was made, and the world's line waits in its own
    // view.
    EXPECT_EQ(chat->chatListView->shownMessages(), QStringList{"Thuỳ Dương: Chào cả bàn"});
    chat->updateChatViewWorld();
    EXPECT_EQ(chat->chatListView->shownMessages(), QStringList{"Bảo Long: Xin chào"});
    // Once made it hears each new line as before, once.
    worldLine(QStringLiteral("Lần nữa"));
    // Two lines exactly: one heard by both the store and the panel must not be listed twice.
    EXPECT_EQ(chat->chatListView->shownMessages(), (QStringList{"Bảo Long: Xin chào", "Bảo Long: Lần nữa"}));
}
