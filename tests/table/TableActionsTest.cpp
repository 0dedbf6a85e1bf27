/*
 * Presses the buttons of a card table by calling their handlers, then checks the frames that leave
 * it, the request keys left pending and the toast. A test opens a table for a lobby, deals a hand
 * with hold (its second list names the raised cards), presses, and reads the frames kept by the
 * link. Answers come only when a test gives them, through respond or as a serialized record handed
 * to the manager. Frames add up until a test clears them, so their count covers the presses since
 * then.
 */
#include "ActionTable.h"

#include "KivoMessagePack.h"
#include "PlayerView.h"

namespace {
using namespace std::chrono_literals;

class TableActionsTest : public ActionTable {};

/// A plain button: what it sends in "type", the key it waits under, for how long, and whether the loading toast shows.
struct PlainAction {
    // Looked up by name at run time through QMetaObject::invokeMethod, so it must match a slot or
    // invokable of the table; a wrong name compiles and fails only when its row runs.
    const char* handler;
    int type;
    const char* key;
    Seconds timeOut;
    bool loading;
};

// The order counts at the end: after the loop the test reads userId from the last frame sent,
// which belongs to the last row. A new row goes above OnXiDach_CheckUserCard, or that closing
// check reads another action.
const PlainAction plainActions[] = {
    {"ReadyBtn_Click", 201, "SET_READY", 5s, true},
    {"UnreadyBtn_Click", 205, "SET_UNREADY", 5s, true},
    {"StartBtn_Click", 202, "START_MATCH", 2s, true},
    {"SAM_bao_Btn_Click", 206, "REQUEST_TURN", 5s, true},
    {"SAM_huy_Btn_Click", 207, "CANCEL_TURN", 5s, true},
    {"MAUBINH_HuyXepBtn_Click", 218, "CANCEL_SUBMIT_SUITE", 5s, true},
    {"PHOM_anBtn_Click", 209, "TAKE_CARD", 5s, true},
    {"PHOM_bocBtn_Click", 208, "GET_CARD", 5s, true},
    {"LIENG_call_btn_click", 216, "USER_CALL", 5s, true},
    {"LIENG_fold_btn_click", 217, "USER_FOLD", 5s, true},
    {"XiDach_SubmitTurn", 204, "SUBMIT_TURN", 3s, false},
    {"OnXiDach_CheckUserCard", 234, "XIDACH_USER_CHECK", 3s, false},
};

const QString connectionTrouble = QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!");
}  // namespace

TEST_F(TableActionsTest, EachPlainButtonSendsItsActionUnderItsKeyAndItsTimeOutWarns)
{
    IGUIM* table = open(LobbyId::TLMNDL, "TLMNDL");
    for (const PlainAction& action : plainActions) {
        SCOPED_TRACE(action.handler);
        // The row before ended with the connection warning on the toast; left there, it could
        // satisfy this row's text check without a new warning.
        forgetToast();
        link.frames.clear();
        ASSERT_TRUE(QMetaObject::invokeMethod(table, action.handler));
        ASSERT_EQ(link.frames.size(), 1);
        EXPECT_EQ(wireCode(link.frames.last()), 28) << "an action at the table";
        EXPECT_EQ(lastSent().value("type").toInt(), action.type);
        EXPECT_TRUE(pending(QString::fromLatin1(action.key)));
        EXPECT_EQ(toastIs(UIToast::ToastType::Loading), action.loading);
        // A 5 s row is read here at 4.9 s with the key still held, and the 0.2 s below bring it to
        // 5.1 s, past the limit.
        run(action.timeOut - 0.1s);
        EXPECT_TRUE(pending(QString::fromLatin1(action.key)));
        run(0.2s);
        EXPECT_FALSE(pending(QString::fromLatin1(action.key)));
        EXPECT_EQ(toastText(), connectionTrouble);
        EXPECT_TRUE(toastIs(UIToast::ToastType::Warning));
    }
    // The -1 is what toInt gives when the field is missing, so a 0 proves that userId was really
    // sent as 0.
    EXPECT_EQ(lastSent().value("userId").toInt(-1), 0) << "the check of every hand names nobody";
}

TEST_F(TableActionsTest, ReadyAndStartClearTheTableForANewHand)
{
    IGUIM* table = open(LobbyId::TLMNDL, "TLMNDL");
    hold({{3, 0}, {4, 1}});
    manager()->cardsOnBoard.insert("9_2", manager()->takeCard({9, 2}, {}));
    table->players[0]->SetStatus(QStringLiteral("Bỏ lượt"));
    table->ReadyBtn_Click();
    EXPECT_TRUE(manager()->cardsOnHand.isEmpty());
    EXPECT_TRUE(manager()->cardsOnBoard.isEmpty());
    EXPECT_EQ(table->players[0]->statusText->text(), QString()) << "the seat is reset";
    // Ready has emptied the hand, so it is dealt again; otherwise the check after Start would pass
    // without Start doing anything.
    hold({{3, 0}});
    table->StartBtn_Click();
    EXPECT_TRUE(manager()->cardsOnHand.isEmpty());
}

TEST_F(TableActionsTest, SamChecksOnlyPlaysOfThreeOrMoreAndARefusalDropsTheHandBack)
{
    IGUIM* table = open(LobbyId::SAM, "SAM");
    // The raised 4, 5 and 7 lack the 6 and differ in rank, so they make neither a run nor a set.
    hold({{4, 0}, {5, 1}, {7, 2}, {9, 0}, {9, 3}}, {{4, 0}, {5, 1}, {7, 2}});
    table->SubmitBtn_Click();
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_EQ(toastText(), QStringLiteral("Đánh bài không hợp lệ"));
    EXPECT_TRUE(manager()->GetSubmitCards().isEmpty()) << "every card drops back";

    manager()->cardsOnHand.value("9_0")->SetSelected(true);
    manager()->cardsOnHand.value("9_3")->SetSelected(true);
    table->SubmitBtn_Click();
    ASSERT_EQ(link.frames.size(), 1) << "a pair goes out unchecked";
    EXPECT_EQ(lastSent().value("cards").toArray().size(), 2);
}

TEST_F(TableActionsTest, PhomPlaysOneCardAttachesToTheMeldItCompletesAndLaysDownByGroup)
{
    IGUIM* table = open(LobbyId::PHOM, "PHOM");
    GameStandIn* phom = standIn();
    // The 7 of suit 3 fits only the second meld, as a fourth seven. It can't extend the first,
    // 3-4-5 of its own suit, because the 6 is not there.
    phom->melds = CardGameManager::Melds{{"3_3", {{3, 3}, {4, 3}, {5, 3}}}, {"7_0", {{7, 0}, {7, 1}, {7, 2}}}};
    hold({{7, 3}, {9, 3}, {10, 3}, {11, 0}}, {{7, 3}, {9, 3}});
    // The meld's owner is read from the board card that shows its first card.
    Card* shown = phom->takeCard({7, 0}, {});
    shown->userId = 3;
    phom->AddCardToBoard(shown);
    // Two cards are up and a play takes one. Unlike Sam's refusal, this one leaves them raised:
    // 9_3 is lowered by hand below, and 7_3 goes out without being raised again.
    table->SubmitBtn_Click();
    EXPECT_EQ(toastText(), QStringLiteral("Bài đánh ko hợp lệ"));
    EXPECT_TRUE(link.frames.isEmpty());

    manager()->cardsOnHand.value("9_3")->SetSelected(false);
    table->PHOM_guiBtn_Click();
    ASSERT_EQ(link.frames.size(), 1);
    QJsonObject sent = lastSent();
    EXPECT_EQ(sent.value("type").toInt(), 210);
    EXPECT_EQ(sent.value("userId").toInt(), ownId);
    EXPECT_EQ(sent.value("suite").toObject().value("userId").toInt(), 3);
    EXPECT_EQ(sent.value("suite").toObject().value("cards").toArray().size(), 3);
    EXPECT_EQ(sent.value("suite").toObject().value("cards").toArray()[0].toObject().value("card").toInt(), 7);
    EXPECT_EQ(sent.value("cards").toArray()[0].toObject().value("face").toInt(), 3);
    EXPECT_FALSE(sent.value("check").toBool());

    link.frames.clear();
    run(5.1s);
    manager()->cardsOnHand.value("7_3")->SetSelected(false);
    manager()->cardsOnHand.value("11_0")->SetSelected(true);
    table->PHOM_guiBtn_Click();
    EXPECT_EQ(toastText(), QStringLiteral("Gửi bài không hợp lệ")) << "a jack completes no meld";
    manager()->cardsOnHand.value("11_0")->SetSelected(false);
    table->PHOM_guiBtn_Click();
    EXPECT_EQ(toastText(), QStringLiteral("Hãy chọn bài gửi"));
    EXPECT_TRUE(link.frames.isEmpty());

    // Lay-down: nothing raised asks the game for melds; raised cards go as one meld a group.
    table->PHOM_haBtn_Click();
    EXPECT_EQ(phom->suggestions, 1);
    EXPECT_EQ(toastText(), QStringLiteral("Hãy chọn phỏm để hạ!"));
    EXPECT_TRUE(link.frames.isEmpty());
    // The second number goes into cardData.suite, which here marks the group and not the suit. As
    // 7_3 leads the hand and has group 2, the melds must come as {7, 10} and then {9, 11}; sorting
    // by group number would turn them round.
    const QList<std::pair<const char*, float>> groups{{"7_3", 2}, {"9_3", 1}, {"10_3", 2}, {"11_0", 1}};
    for (const auto& [card, group] : groups) {
        manager()->cardsOnHand.value(card)->cardData.suite = group;
        manager()->cardsOnHand.value(card)->SetSelected(true);
    }
    table->PHOM_haBtn_Click();
    ASSERT_EQ(link.frames.size(), 1);
    sent = lastSent();
    EXPECT_EQ(sent.value("type").toInt(), 211);
    const QJsonArray melds = sent.value("suites").toArray();
    ASSERT_EQ(melds.size(), 2);
    const auto ranks = [](const QJsonValue& meld) {
        QList<int> list;
        for (const QJsonValue& card : meld.toArray())
            list << card["card"].toInt();
        return list;
    };
    EXPECT_EQ(ranks(melds[0]), (QList<int>{7, 10})) << "the group of the first raised card first, in hand order";
    EXPECT_EQ(ranks(melds[1]), (QList<int>{9, 11}));
}

TEST_F(TableActionsTest, MeldAndChiButtonsDoNothingAtATableWithoutThem)
{
    IGUIM* table = open(LobbyId::TLMNDL, "TLMNDL");
    // With a card raised, the silence of the Phom buttons can't be put down to an empty choice,
    // which at a Phom table brings a toast.
    hold({{7, 3}}, {{7, 3}});
    table->PHOM_guiBtn_Click();
    table->PHOM_haBtn_Click();
    table->MAUBINH_XepXongBtn_Click();
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_EQ(standIn()->suggestions, 0);

    // The lobby is still TLMNDL; giving the game three chi is enough for the same button to send.
    // What counts is the game's chi and not the table's code.
    standIn()->chi = QList<QList<CardData>>{{{1, 0}}, {{2, 0}}, {{3, 0}}};
    table->MAUBINH_XepXongBtn_Click();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(lastSent().value("type").toInt(), 211);
    EXPECT_EQ(lastSent().value("suites").toArray().size(), 3);
    EXPECT_FALSE(toastIs(UIToast::ToastType::Loading)) << "the arrangement goes without the loading toast";
    table->MAUBINH_DoiChiBtn_Click();
    EXPECT_EQ(standIn()->swaps, 1);
    EXPECT_EQ(link.frames.size(), 1) << "swapping is the hand's own";
}

TEST_F(TableActionsTest, BaCayShowsTheWholeHandOrRefusesAnEmptyOne)
{
    IGUIM* table = open(LobbyId::BACAY, "BACAY");
    table->BACAY_submit_btn_click();
    EXPECT_EQ(toastText(), QStringLiteral("Hạ bài không hợp lệ"));
    EXPECT_TRUE(link.frames.isEmpty());
    // Without a second list no card is raised, and still all three go out: this button sends the
    // hand and not the selection.
    hold({{1, 0}, {5, 2}, {9, 3}});
    table->BACAY_submit_btn_click();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(lastSent().value("type").toInt(), 204);
    EXPECT_EQ(lastSent().value("cards").toArray().size(), 3);
}

TEST_F(TableActionsTest, TheCheckModeShowsOnlyItsCancelAndGivesBackTheButtonsItFound)
{
    IGUIM* table = open(LobbyId::XIDACH, "XIDACH", {1, 2});
    EXPECT_FALSE(table->ObjFadeCheck->isVisible()) << "hidden when the table opens";
    // Sets the state to be given back: the listed names are the ones left showing. The mode
    // replaces them with its cancel button, and cancelling must bring back these two.
    IGUIM::SetAllButtons(false, {"XIDACH_boc_btn", "XIDACH_check_btn"});
    table->ShowStateCheckUserCard();
    EXPECT_EQ(shownButtons(), QStringList{"XIDACH_cancel_btn"});
    EXPECT_TRUE(table->ObjFadeCheck->isVisible());
    EXPECT_TRUE(table->GroupBtnCheck->isVisible());
    table->OnXiDach_CancelCheck();
    EXPECT_EQ(shownButtons(), (QStringList{"XIDACH_boc_btn", "XIDACH_check_btn"}));
    EXPECT_FALSE(table->GroupBtnCheck->isVisible());

    // Seat view 1 is on the left, empty with two others; 3 is beyond the seats.
    table->ShowStateCheckUserCard();
    table->CheckCardUserPos(3);
    table->CheckCardUserPos(1);
    EXPECT_TRUE(link.frames.isEmpty());
    EXPECT_TRUE(table->ObjFadeCheck->isVisible());
    table->CheckCardUserPos(0);
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(lastSent().value("type").toInt(), 234);
    EXPECT_EQ(lastSent().value("userId").toInt(), 3) << "the user across the table";
    EXPECT_TRUE(toastIs(UIToast::ToastType::Loading));
    EXPECT_FALSE(table->ObjFadeCheck->isVisible());
}

TEST_F(TableActionsTest, TheInviteRestsThreeSecondsAndThanksOnlyOnceThePortalTookIt)
{
    IGUIM* table = open(LobbyId::TLMNDL, "TLMNDL");
    forgetToast();
    table->inviteBtn_Click();
    ASSERT_EQ(link.frames.size(), 1);
    EXPECT_EQ(wireCode(link.frames.last()), 51);
    EXPECT_FALSE(table->inviteBtn->interactable());
    EXPECT_EQ(toastText(), QStringLiteral("-")) << "nothing is said before the answer";
    run(2.9s);
    EXPECT_FALSE(table->inviteBtn->interactable());
    respond(51, 0);
    EXPECT_EQ(toastText(), QStringLiteral("Mời thành công vui lòng đợi người chơi vào phòng"));
    EXPECT_TRUE(toastIs(UIToast::ToastType::Notification));
    run(0.2s);
    EXPECT_TRUE(table->inviteBtn->interactable());

    table->inviteBtn_Click();
    respond(51, 4);
    EXPECT_EQ(toastText(), QStringLiteral("Mời người chơi thất bại..."));
    EXPECT_TRUE(toastIs(UIToast::ToastType::Warning));
}

TEST_F(TableActionsTest, APhomMatchRebuiltGivesEveryTakenCardBackToItsTaker)
{
    for (const auto& [lobby, game, taken] : {std::tuple{LobbyId::PHOM, "PHOM", 2}, std::tuple{LobbyId::TLMNDL, "TLMNDL", 0}}) {
        SCOPED_TRACE(game);
        open(lobby, game);
        GetRoomInfoData data{.room = {.id = 41, .started = true}};
        for (const qint32 id : {ownId, 2, 3, 4})
            data.users << seated(id, id == ownId ? 0 : id - 1);
        // Index 2 is the user with id 3, as the list runs ownId, 2, 3, 4. The same record goes to
        // both games, and only Phom is expected to replay the two cards.
        data.users[2].acquiredCards = {{5, 1}, {9, 2}};
        manager()->Instance_OnGetRoomInfo(29, 0, KivoMessagePack::SerializeObject(data));
        const QList<PHOM_TurnData>& takes = standIn()->takes;
        ASSERT_EQ(takes.size(), taken);
        for (const PHOM_TurnData& take : takes)
            EXPECT_EQ(take.userId, 3);
        if (taken) {
            EXPECT_EQ(takes[0].card.ToString(), QStringLiteral("5_1"));
            EXPECT_EQ(takes[1].card.ToString(), QStringLiteral("9_2"));
        }
    }
}
