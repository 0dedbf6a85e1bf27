/*
 * Checks the play and jackpot history lists, both in the tabbed shell and in the popup that the
 * registry opens for a given game. The fixture places the player at the roulette's table, loads
 * both views and connects a recorded client. Opening a tab sends a request, which the tests read
 * from the recorded frames; they then hand the client a packed reply and compare the rows, headers
 * and log lines. The current lobby is static and has to be set before the views load.
 */
#include "../net/RecordedClient.h"
#include "HistoryListView.h"
#include "KivoMessagePack.h"
#include "LogCapture.h"
#include "../ui/UiFixture.h"
#include "PopupHistory.h"
#include "SceneFixture.h"
#include "UIPopupTabs.h"
#include "WarpClient.h"
#include "ZODIR.h"
#include "widgets/Toggle.h"

namespace {
using namespace std::chrono_literals;

/// The shell's history tabs on the stepped clock, at the roulette's table,
/// their requests going to a recording link.
class HistoryListViewTest : public WithRecordedClient<UiFixture> {
protected:
    UIPopupTabs* tabs = nullptr;
    HistoryListView* list = nullptr;
    HistoryListView* jackpots = nullptr;
    App::Popups::MainMenu::PopupHistory* registry = nullptr;

    void SetUp() override
    {
        ZODIR::currentLobby = std::make_shared<Lobby>(Lobby{.id = 36, .desc = QStringLiteral("Roulette")});
        connectClient();
        QQuickItem* root = loadUi("PopupHistoryView {}\nPopupHistoryPopupView {}", "import Halvex.Social");
        ASSERT_TRUE(root);
        auto* shell = root->findChild<QQuickItem*>("popup_history");
        ASSERT_TRUE(shell);
        tabs = shell->findChild<UIPopupTabs*>();
        // Sorts the shell's lists by kind: the jackpot list goes to one pointer and any other to
        // the second. The search starts at the shell and not at the root, so lists inside the
        // registry's popup aren't picked up.
        for (HistoryListView* found : shell->findChildren<HistoryListView*>())
            (found->historyType == HistoryType::JACKPOT ? jackpots : list) = found;
        registry = root->findChild<App::Popups::MainMenu::PopupHistory*>();
        ASSERT_TRUE(tabs && list && jackpots && registry);
        step();
    }
    // The lobby is static and would otherwise still be the table for the next test.
    void TearDown() override { ZODIR::currentLobby.reset(); }

    // Opens on the first tab as its only one, then gives the window half a second to appear and
    // send its request.
    void open()
    {
        tabs->Show(0);
        tabs->ShowOnly(0);
        run(0.5s);
    }
    // Finds play requests by their JSON type, whatever code they were sent under. The total covers
    // all frames still recorded, so opening twice gives 2.
    qsizetype historyRequests() const
    {
        return std::count_if(link.frames.begin(), link.frames.end(),
                             [](const QByteArray& frame) { return frame.contains("\"type\":222"); });
    }
    /// The portal's answer to the history request, as it comes off the wire.
    void answer(const QByteArray& rows)
    {
        client->OnResponse(WarpRequestTypeCode::UPDATE_PEERS, 0,
                           KivoMessagePack::pack(R"({"type":222,"history":)" + rows + "}"));
        step();
    }
    QStringList headers() const
    {
        QStringList out;
        for (const Label* label : list->labels)
            out << label->text();
        return out;
    }
    QList<QStringList> rows() const
    {
        QList<QStringList> out;
        for (const QPointer<HistoryItemView>& row : list->listView)
            out << row->data;
        return out;
    }
};

// The total is what was added less what was taken: 360000 - 20000 = 340000 here, and 0 - 10000 =
// -10000 for the other play. The rows below hold the same values as shown, with dots between the
// thousands.
const QByteArray spin17 =
    R"({"id":2,"time":"30/12/2026 08:45","bet":20000,"add":360000,"sub":20000,"total":340000})";
const QByteArray spin5 = R"({"id":1,"time":"30/12/2026 08:40","bet":10000,"add":0,"sub":10000,"total":-10000})";
const QStringList row17{"2", "30/12/2026 08:45", "20.000", "360.000", "20.000", "340.000"};
const QStringList row5{"1", "30/12/2026 08:40", "10.000", "0", "10.000", "-10.000"};
}  // namespace

TEST_F(HistoryListViewTest, OpensOnTheOwnPlaysTabWithTheRoulettesColumnsAndAsksForThem)
{
    open();
    EXPECT_TRUE(find<QQuickItem>("history_window")->isVisible());
    EXPECT_TRUE(find<Toggle>("history_tab_0")->isOn());
    EXPECT_EQ(list->lobbyId, LobbyId::ROULETTE);
    EXPECT_EQ(headers(), HistoryListView::Label_ROULLET);
    EXPECT_EQ(historyRequests(), 1);

    // Each opening asks again and starts the list over.
    answer("[" + spin17 + "]");
    ASSERT_EQ(list->count(), 1);
    // No answer follows the second opening, so a count of 0 shows that the old row was cleared by
    // the opening itself and not by a reply.
    tabs->Hide();
    run(1s);
    open();
    EXPECT_EQ(historyRequests(), 2);
    EXPECT_EQ(list->count(), 0);
}

TEST_F(HistoryListViewTest, AReplyShowsItsPlaysInOrderOnStripesAndSkipsWhatIsNoPlay)
{
    // In the third case the bare 7 and the object with only an id are no plays: both are skipped
    // with a log line, and the plays on either side still appear in order. The last case sends two
    // replies to one request, and the second adds to the first.
    const struct {
        const char* name;
        QList<QByteArray> replies;
        LobbyId lobby;
        QList<QStringList> rows;
        int skipped;
        bool toldEmpty;
    } cases[] = {
        {"no plays", {"[]"}, LobbyId::ROULETTE, {}, 0, true},
        {"newest first", {"[" + spin17 + "," + spin5 + "]"}, LobbyId::ROULETTE, {row17, row5}, 0, false},
        {"an entry that is no play", {"[" + spin17 + R"(,7,{"id":9})" + "," + spin5 + "]"}, LobbyId::ROULETTE,
         {row17, row5}, 2, false},
        {"a second reply adds its own", {"[" + spin5 + "]", "[" + spin17 + "]"}, LobbyId::ROULETTE, {row5, row17}, 0,
         false},
    };
    open();
    for (const auto& c : cases) {
        // Starts the list over so that rows don't carry from case to case. The capture begins
        // after it, so only what the replies cause to be logged is counted.
        list->Get_Data(true);
        const LogCapture log;
        for (const QByteArray& reply : c.replies)
            answer(reply);
        EXPECT_EQ(rows(), c.rows) << c.name;
        EXPECT_EQ(log.count("Wc_OnSlotUserHistory: "), c.skipped) << c.name;
        EXPECT_EQ(log.count(HistoryListView::emptyUserHistory), c.toldEmpty ? 1 : 0) << c.name;
        // Rows 0, 2, 4 have a visible background and rows 1, 3, 5 a fully transparent one.
        for (qsizetype i = 0; i < list->listView.size(); ++i)
            EXPECT_EQ(list->listView[i]->background->color().alpha() == 0, i % 2 == 1) << c.name << " row " << i;
    }
}

TEST_F(HistoryListViewTest, AnotherGamesReplyIsNotThisLists)
{
    open();
    list->SetData(LobbyId::ROULETTE, HistoryType::USER);
    // The play itself is a good one, the same that fills a row elsewhere. Only the lobby it comes
    // with differs, so that alone must keep it out.
    client->OnUserHistory.raise({Json::read<HistoryBase>(QByteArray(spin17))}, LobbyId::MINI_POKER);
    step();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(HistoryListView::sameHistory(LobbyId::SLOT, LobbyId::SLOT4)) << "every slot's history comes as the first's";
    EXPECT_FALSE(HistoryListView::sameHistory(LobbyId::SLOT, LobbyId::ROULETTE));
}

namespace {
class HistoryItemViewTest : public SceneFixture {};
}  // namespace

TEST_F(HistoryItemViewTest, ARowShortOfTextsFillsWhatItCanAndSaysNo)
{
    // Seven labels in all, six before the plain item and one after it, which shows that the search
    // for cells doesn't stop at the first item that is no label.
    QQuickItem* row = load("import QtQuick\nimport Halvex.Engine\nimport Halvex.Social\nItem {\n"
                           "  Label {} Label {} Label {} Label {} Label {} Label {} Item {} Label { objectName: \"last\" }\n"
                           "  HistoryItemView {}\n}\n");
    ASSERT_TRUE(row);
    auto* view = row->findChild<HistoryItemView*>();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->FillData(row17)) << "seven cells, six texts";
    ASSERT_EQ(view->labels.size(), 7) << "the row's own labels, the item between them left out";
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(view->labels[k]->text(), row17[k]);
    EXPECT_EQ(find<Label>("last")->text(), QString());
    // No texts at all also gives false; a seventh text added to the six fills the row and gives
    // true.
    EXPECT_FALSE(view->FillData({}));
    EXPECT_TRUE(view->FillData(row17 + QStringList{"7"}));
}

TEST_F(HistoryListViewTest, EachGameAndKindAsksWhereItsHistoryIsOrNothing)
{
    const struct {
        const char* what;
        LobbyId lobby;
        HistoryType kind;
        int code;  // 0: nothing sent
        const char* type;
    } cases[] = {
        {"the roulette's plays at its table", LobbyId::ROULETTE, HistoryType::USER, 28, "\"type\":222"},
        {"mini Tài Xỉu's plays on its number", LobbyId::MINI_TAIXIU, HistoryType::USER, 96, "\"type\":222"},
        {"a game without rows asks nothing", LobbyId::MINI_POKER2, HistoryType::USER, 0, ""},
        {"a slot room's jackpots at the table", LobbyId::SLOT, HistoryType::JACKPOT, 28, "\"type\":221"},
        {"the fruit slot's jackpots as a mini game's", LobbyId::XENG_HOAQUA, HistoryType::JACKPOT, 31, "\"type\":221"},
        {"the fruit slot's plays as a slot room's", LobbyId::XENG_HOAQUA, HistoryType::USER, 28, "\"type\":222"},
        {"a card game has no jackpots", LobbyId::TLMNDL, HistoryType::JACKPOT, 0, ""},
    };
    for (const auto& c : cases) {
        ZODIR::currentLobby = std::make_shared<Lobby>(Lobby{.id = qint32(c.lobby)});
        list->SetData(c.lobby, c.kind);
        // Each case on its own: an earlier request's wait is over.
        run(12s);
        // Emptied after the wait, so anything sent by SetData or during those twelve seconds isn't
        // counted as this case's request.
        link.frames.clear();
        const LogCapture log;
        list->Get_Data(true);
        if (c.code == 0) {
            // With nothing to ask, the list must still say once that it is empty, in the words for
            // its own kind.
            EXPECT_TRUE(link.frames.isEmpty()) << c.what;
            EXPECT_EQ(log.count(c.kind == HistoryType::USER ? HistoryListView::emptyUserHistory
                                                            : HistoryListView::emptyJackpotHistory),
                      1)
                << c.what;
            continue;
        }
        ASSERT_EQ(link.frames.size(), 1) << c.what;
        // The second byte of a frame is its code, read unsigned as the codes are compared as plain
        // numbers.
        EXPECT_EQ(quint8(link.frames[0][1]), c.code) << c.what;
        EXPECT_TRUE(link.frames[0].contains(c.type)) << c.what;
    }
}

TEST_F(HistoryListViewTest, TheJackpotTabShowsEveryPlayersFundWinsOnRowsOfTheirOwn)
{
    ZODIR::currentLobby = std::make_shared<Lobby>(Lobby{.id = 18, .desc = QStringLiteral("Slot")});
    // The test before it may narrow the tabs to the first one; here both are offered and the
    // second is opened directly.
    tabs->ShowAll();
    tabs->Show(1);
    run(0.5s);
    EXPECT_TRUE(find<Toggle>("history_tab_1")->isOn());
    EXPECT_FALSE(list->isVisible());
    // A single frame: the play list behind the hidden tab sends no request of its own.
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(quint8(link.frames[0][1]), 28);
    EXPECT_TRUE(link.frames[0].contains("\"type\":221"));
    // Jackpot wins arrive under the same response code as plays. The type, 221 instead of 222, and
    // the slotHistory key tell them apart.
    client->OnResponse(WarpRequestTypeCode::UPDATE_PEERS, 0,
                       KivoMessagePack::pack(R"({"type":221,"slotHistory":[)"
                                             R"({"displayName":"Lan","time":"30/12/2026 08:45","bet":100,"win":208020},)"
                                             R"({"displayName":"Minh","time":"29/12/2026 21:10","bet":1000,"win":2000000}]})"));
    step();
    ASSERT_EQ(jackpots->count(), 2);
    // The entries carry no id, so the first cell is a running number from 1. Amounts get dots
    // between the thousands: 208020 shows as 208.020.
    EXPECT_EQ(jackpots->listView[0]->data, (QStringList{"1", "Lan", "30/12/2026 08:45", "100", "208.020"}));
    EXPECT_EQ(jackpots->listView[1]->data, (QStringList{"2", "Minh", "29/12/2026 21:10", "1.000", "2.000.000"}));
    QStringList header;
    // Labels this kind of history doesn't use are hidden, not removed, so only the visible ones
    // make up the header.
    for (const Label* label : jackpots->labels)
        if (label->isVisible())
            header << label->text();
    EXPECT_EQ(header, (QStringList{"STT", "Tài khoản", "Thời gian", "Mức cược", "Thắng"}));
}

TEST_F(HistoryListViewTest, TheRegistrysPopupAsksForTheGameItWasGivenWhateverTableLiesBeneath)
{
    // At the roulette's table, mini poker opens its own plays, then its jackpot wins.
    const struct {
        int tab;
        HistoryType kind;
        const char* type;
    } cases[] = {{0, HistoryType::USER, "\"type\":222"}, {1, HistoryType::JACKPOT, "\"type\":221"}};
    for (const auto& c : cases) {
        // Waits out the previous case's request, then drops its frames so that exactly one is left
        // to check.
        run(12s);
        link.frames.clear();
        // Setup has to come before BindLoadedModels, which opens the popup with the tab, game and
        // kind given here.
        registry->Setup({c.tab, LobbyId::MINI_POKER, c.kind});
        registry->BindLoadedModels();
        run(0.5s);
        ASSERT_EQ(link.frames.size(), 1) << c.tab;
        // Code 98 for both kinds, where the roulette's own plays go out under 28: the game passed
        // to Setup decides, not the current lobby.
        EXPECT_EQ(quint8(link.frames[0][1]), 98) << c.tab;
        EXPECT_TRUE(link.frames[0].contains(c.type)) << c.tab;
    }
}
