// The player's table actions: what each button of the table checks, shows
// and sends. The plain ones are rows of one table; the few that look at the
// hand or the melds first read as their own steps below it.
#include "IGUIM.h"

#include "BuildWarpHelper.h"
#include "CardGameManager.h"
#include "UILogView.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"
#include "cards/CardLogic.h"

namespace {
using namespace std::chrono_literals;
using Action = BuildWarpHelper::Action;

/// The invite button rests this long after each invitation.
constexpr Seconds inviteRest = 3s;
const QString checkCancel = QStringLiteral("XIDACH_cancel_btn");

/// What a plain action button does: the loading toast or none, the table
/// cleared for a new hand or not, and the request it sends.
struct ActionRow {
    const char* handler;
    bool loading;
    bool clearsTable;
    void (*send)(const Action& onTimeOut);
};

enum ActionIndex {
    Ready,
    Unready,
    Start,
    SamDeclare,
    SamCancel,
    ChiTakeBack,
    PhomTake,
    PhomDraw,
    LiengCall,
    LiengFold,
    XiDachStand,
    XiDachCheckAll,
};

using B = BuildWarpHelper;
constexpr qint32 takeDiscard = 209, drawCard = 208;

const ActionRow actionRows[] = {
    {"ReadyBtn_Click", true, true, [](const Action& t) { B::ReadyRequest(true, t); }},
    {"UnreadyBtn_Click", true, false, [](const Action& t) { B::ReadyRequest(false, t); }},
    {"StartBtn_Click", true, true, [](const Action& t) { B::StartRequest(t); }},
    {"SAM_bao_Btn_Click", true, false, [](const Action& t) { B::SAM_CancelOrRequestTurn(true, t); }},
    {"SAM_huy_Btn_Click", true, false, [](const Action& t) { B::SAM_CancelOrRequestTurn(false, t); }},
    {"MAUBINH_HuyXepBtn_Click", true, false, [](const Action& t) { B::MAUBINH_CancelSubmitSuite(t); }},
    {"PHOM_anBtn_Click", true, false, [](const Action& t) { B::PHOM_GetOrTakeCard(takeDiscard, t); }},
    {"PHOM_bocBtn_Click", true, false, [](const Action& t) { B::PHOM_GetOrTakeCard(drawCard, t); }},
    {"LIENG_call_btn_click", true, false, [](const Action& t) { B::LIENG_UserCall(t); }},
    {"LIENG_fold_btn_click", true, false, [](const Action& t) { B::LIENG_UserFold(t); }},
    {"XiDach_SubmitTurn", false, false, [](const Action& t) { B::XIDACH_SubmitTurn(t); }},
    // Zero asks for every hand at once.
    {"OnXiDach_CheckUserCard", false, false, [](const Action& t) { B::XIDACH_CheckUserCard(0, t); }},
};
static_assert(std::size(actionRows) == XiDachCheckAll + 1, "a row for each action, in the order of ActionIndex");

/// What every action's time-out does: a line for the developer, a word for the player.
Action timedOut(const char* handler)
{
    return [handler] {
        UILogView::Log(QLatin1String(handler) + QStringLiteral(": no answer in time"), true);
        UIToast::Show(QStringLiteral("Kết nối gặp sự cố, vui lòng thử lại!"), UIToast::ToastType::Warning, 1);
    };
}

void warn(const char* text) { UIToast::Show(QString::fromUtf8(text), UIToast::ToastType::Warning, 1); }

/// The selected cards as melds: one for each group, in the order of each group's first card.
QList<QList<CardData>> groupedBySuite(const QList<CardData>& cards)
{
    QList<float> groups;
    QList<QList<CardData>> melds;
    for (const CardData& card : cards) {
        qsizetype at = groups.indexOf(card.suite);
        if (at < 0) {
            groups.append(card.suite);
            melds.append(QList<CardData>());
            at = groups.size() - 1;
        }
        melds[at].append(card);
    }
    return melds;
}
}  // namespace

void IGUIM::prepareActions()
{
    showCheckMode(false);
    if (WarpClient* client = WarpClient::wc)
        whileAlive(client->OnInviteToPlayDone, [](WarpResponseResultCode result) {
            // Said once the portal has taken the invitation, never before.
            if (result == WarpResponseResultCode::SUCCESS)
                UIToast::ShowNotification(QStringLiteral("Mời thành công vui lòng đợi người chơi vào phòng"));
            else
                warn("Mời người chơi thất bại...");
        });
}

void IGUIM::clearTable()
{
    if (gameManager)
        gameManager->ClearCards();
    ResetBoard();
}

void IGUIM::act(int index)
{
    const ActionRow& row = actionRows[index];
    if (row.clearsTable)
        clearTable();
    if (row.loading)
        UIToast::ShowLoading(QString());
    row.send(timedOut(row.handler));
}

void IGUIM::ReadyBtn_Click() { act(Ready); }
void IGUIM::UnreadyBtn_Click() { act(Unready); }
void IGUIM::StartBtn_Click() { act(Start); }
void IGUIM::SAM_bao_Btn_Click() { act(SamDeclare); }
void IGUIM::SAM_huy_Btn_Click() { act(SamCancel); }
void IGUIM::MAUBINH_HuyXepBtn_Click() { act(ChiTakeBack); }
void IGUIM::PHOM_anBtn_Click() { act(PhomTake); }
void IGUIM::PHOM_bocBtn_Click() { act(PhomDraw); }
void IGUIM::LIENG_call_btn_click() { act(LiengCall); }
void IGUIM::LIENG_fold_btn_click() { act(LiengFold); }
void IGUIM::XiDach_SubmitTurn() { act(XiDachStand); }
void IGUIM::OnXiDach_CheckUserCard()
{
    // The cover goes with the pick, as a seat's own check takes it.
    leaveCheckMode();
    act(XiDachCheckAll);
}

// Invitations

void IGUIM::inviteBtn_Click()
{
    clearTable();
    WarpRequest::InviteToPlay();
    if (!inviteBtn)
        return;
    inviteBtn->setInteractable(false);
    QPointer<Button> button(inviteBtn);
    tween(inviteBtn).rotate(0, inviteRest).onComplete([button] {
        if (button)
            button->setInteractable(true);
    });
}

// The arranged hand

void IGUIM::MAUBINH_XepXongBtn_Click()
{
    const std::optional<QList<QList<CardData>>> chi = gameManager ? gameManager->GetSuites() : std::nullopt;
    if (chi)
        BuildWarpHelper::MAUBINH_SubmitSuite(*chi, timedOut("MAUBINH_XepXongBtn_Click"));
}

void IGUIM::MAUBINH_DoiChiBtn_Click()
{
    if (gameManager)
        gameManager->SwapChi();
}

// Melds

void IGUIM::PHOM_guiBtn_Click()
{
    const CardGameManager::Melds* melds = gameManager ? gameManager->suitesOnGame() : nullptr;
    if (!melds) {
        UILogView::Log(QStringLiteral("Bạn đang không chơi phỏm"));
        return;
    }
    const QList<CardData> selected = gameManager->GetSubmitCards();
    if (selected.isEmpty())
        return warn("Hãy chọn bài gửi");
    for (const auto& [first, meld] : *melds) {
        const QList<CardData> together = meld + selected;
        // Phỏm's runs hold the ace low only: J Q K takes no ace.
        if (meld.isEmpty() || !(CardLogic::IsTuQuy(together) || CardLogic::IsSuitRunAceLow(together)))
            continue;
        auto data = std::make_shared<PHOM_TurnData>();
        const Card* shown = gameManager->cardsOnBoard.value(meld.first().ToString());
        data->suite = {.userId = shown ? shown->userId : 0, .cards = meld};
        data->cards = selected;
        data->userId = ZODIR::me ? ZODIR::me->id : 0;
        UIToast::ShowLoading(QString());
        BuildWarpHelper::PHOM_AttachCardToSuite(data, timedOut("PHOM_guiBtn_Click"), false);
        return;
    }
    warn("Gửi bài không hợp lệ");
}

void IGUIM::PHOM_haBtn_Click()
{
    if (!gameManager || !gameManager->suitesOnGame()) {
        UILogView::Log(QStringLiteral("Bạn đang không chơi phỏm!"));
        return;
    }
    const QList<CardData> selected = gameManager->GetSubmitCards();
    if (selected.isEmpty()) {
        gameManager->SuggestSuite(false);
        return warn("Hãy chọn phỏm để hạ!");
    }
    UIToast::ShowLoading(QString());
    BuildWarpHelper::PHOM_SubmitSuite(groupedBySuite(selected), timedOut("PHOM_haBtn_Click"));
}

void IGUIM::PHOM_xepBtn_Click()
{
    if (gameManager)
        gameManager->ReorderCardOnHand();
}

// The whole hand shown

void IGUIM::BACAY_submit_btn_click()
{
    if (!gameManager)
        return;
    for (Card* card : std::as_const(gameManager->cardsOnHand))
        card->SetSelected(true);
    const QList<CardData> hand = gameManager->GetSubmitCards();
    if (hand.isEmpty())
        return warn("Hạ bài không hợp lệ");
    UIToast::ShowLoading(QString());
    BuildWarpHelper::TLMN_SubmitTurnRequest(hand, timedOut("BACAY_submit_btn_click"));
}

// The dealer's check at Xì Dách

void IGUIM::showCheckMode(bool shown)
{
    for (QQuickItem* part : {ObjFadeCheck.data(), GroupBtnCheck.data()})
        if (part)
            part->setVisible(shown);
}

void IGUIM::leaveCheckMode()
{
    // The pick is made: nothing is left to cancel.
    SetButtonActive(checkCancel, false);
    showCheckMode(false);
}

void IGUIM::ShowStateCheckUserCard()
{
    CurrentBtnStateXiDach = panel() ? panel()->GetCurrentBtnState() : QStringList();
    SetAllButtons(false, {checkCancel});
    showCheckMode(true);
}

void IGUIM::CheckCardUserPos(int posCheck)
{
    PlayerView* seat = posCheck >= 0 && posCheck < players.size() ? players[posCheck] : nullptr;
    if (!seat || !seat->seat || !seat->seat->isVisible())
        return;
    const qint32 userId = seat->userData()->id;
    if (userId == 0 || playersOnBoard.value(userId) != seat)
        return;
    leaveCheckMode();
    UIToast::ShowLoading(QString());
    BuildWarpHelper::XIDACH_CheckUserCard(userId, timedOut("CheckCardUserPos"));
}

void IGUIM::OnXiDach_CancelCheck()
{
    SetAllButtons(false, CurrentBtnStateXiDach);
    showCheckMode(false);
}
