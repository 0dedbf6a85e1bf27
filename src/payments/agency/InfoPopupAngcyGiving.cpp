/*
 * A gift runs from the form's check through a name lookup to the request, and its reply updates
 * the balance and shows the result page. The lookup is a coroutine held in m_giving, which also
 * keeps a second one from starting meanwhile. The history replies replace the rows of their own
 * list: old rows are destroyed, then new ones are built one at a time by a coroutine for each
 * kind. Widgets are tested before use, because they may be unset or gone by the time a coroutine
 * resumes.
 */
#include "InfoPopupAngcy.h"

#include "AccountRecords.h"
#include "AgencyPopupRules.h"
#include "AppUtils.h"
#include "Engine.h"
#include "HttpRequestHelper.h"
#include "ItemListviewHistory.h"
#include "PaymentParts.h"
#include "ReplyRecords.h"
#include "ShellState.h"
#include "TransferRules.h"
#include "UIToast.h"
#include "Wallet.h"
#include "WarpRequest.h"
#include "WebApi.h"
#include "ZODIR.h"

#include <QUuid>

// The gift to another player, checked by the transfers' name lookup before
// anything is sent, and the buy and sale histories, a row a frame.

namespace {
using PaymentParts::text;
using PaymentParts::input;
using PaymentParts::setLabel;

using Rules = AgencyPopupRules;
// How long the gift button rests once a gift has been sent.
constexpr Seconds giftRest{5};

// A missing form or field reads as empty text, which the gift's check then treats as not filled
// in.
QString typed(InforViewAllObjec* holder, int index)
{
    InputField* field = input(holder, index);
    return field ? field->text().trimmed() : QString();
}

void showObj(InforViewAllObjec* holder, int shown)
{
    if (holder)
        holder->SelectObj(shown);
}
}  // namespace

void InfoPopupAngcy::ShowGivingDonat()
{
    setLabel(infoDonatWin, giftFeeLabel, Rules::feeText(fee()));
    // "0" stands only when the fee is known; otherwise the label is blank, as no delivered amount
    // can be told yet.
    setLabel(infoDonatWin, giftArrivesLabel, fee() ? QStringLiteral("0") : QString());
    showObj(infoDonatWin, 0);
}

void InfoPopupAngcy::FillDataDonat(const QString& amount)
{
    if (const std::optional<qint64> arrives = Rules::giftArrives(amount, fee()))
        setLabel(infoDonatWin, giftArrivesLabel, QString::number(*arrives));
}

void InfoPopupAngcy::SubmitGivingWinToUser(Button* button)
{
    const QString id = typed(infoDonatWin, giftRecipient);
    const QString amount = typed(infoDonatWin, giftAmount);
    // With no player the balance counts as 0, so any positive amount is refused as beyond it.
    const Rules::Check check = Rules::gift(id, amount, ShellState::me ? ShellState::me->gold : 0);
    if (!check.toast.isEmpty())
        UIToast::Show(check.toast, UIToast::ToastType::Warning, InfoPopupAngcy::toastSeconds);
    // A failed check stops here even when it had no toast to show. A lookup still running stops a
    // second press, which could otherwise send the gift twice.
    if (!check.passes() || m_giving.running())
        return;
    // The amount can be read without a test, because a passing check has already parsed the same
    // text. The form's texts are handed over now, so edits made during the lookup do not change
    // this gift.
    m_giving = start(lookUpRecipient(id, *Rules::amountOf(amount), typed(infoDonatWin, giftMessage), button));
}

// The texts are taken by value because the coroutine outlives the call that starts it. The button
// is a QPointer since it may be destroyed during the wait.
Routine InfoPopupAngcy::lookUpRecipient(QString id, qint64 amount, QString message, QPointer<Button> button)
{
    // A typed id is nobody's until the lookup names him: only then does the gift go.
    const HttpRequestHelper<MessageRequest<GetUserName>> helper;
    bool failed = false;
    Routine request = WebApi::userGetName(id).send(helper, [&failed] { failed = true; }, {});
    co_await request;
    const auto reply = failed ? std::nullopt : helper.getValue();
    // Three outcomes: a failed call or no value shows the general lookup text, a status other than
    // 0 shows the server's own message, and 0 goes on to send.
    if (!reply || reply->status != 0) {
        ZODIR::ShowMessage({.TitleText = text(Rules::title),
                            .ContentText = reply ? reply->message : text(TransferRules::lookupFailedMes)});
        co_return;
    }
    // The id converts without a test because the gift's check required it to fit 32 bits. Each
    // gift gets a fresh random id, so two equal gifts still differ.
    WarpRequest::GivingWinToUser(id.toInt(), amount, message, QUuid::createUuid().toString(QUuid::WithoutBraces));
    UIToast::Show(text(Rules::giftSent), UIToast::ToastType::Notification, InfoPopupAngcy::toastSeconds);
    // m_giving guards only while the lookup runs; from the sending on, the disabled button holds
    // back the next press for giftRest.
    if (button)
        start(AppUtils::DisableButtonFollowTime(button, QColor::fromRgbF(0.5, 0.5, 0.5, 1), giftRest));
}

void InfoPopupAngcy::OnGivingWinToUserDone(const std::shared_ptr<ModelData<AmountData>>& data)
{
    if (!data)
        return;
    if (!data->success) {
        ZODIR::ShowMessage({.TitleText = text(Rules::title), .ContentText = data->message});
        return;
    }
    // The balance is replaced by the server's figure, not reduced by the amount typed, and the
    // shell's wallet is given the same number so that the two agree.
    if (ShellState::me)
        ShellState::me->gold = data->data.new_gold;
    if (ZODIR* shell = ZODIR::instance(); shell && shell->wallet())
        shell->wallet()->report(data->data.new_gold);
    setLabel(infoDonatWin, giftResultLabel, data->message);
    showObj(infoDonatWin, 1);
}

void InfoPopupAngcy::ApplyNoti_GivingToUser()
{
    // Cleared without notifying, so the fields' change handlers do not run for text the player did
    // not type. ShowGivingDonat then resets the labels and brings the form back.
    for (int field : {giftRecipient, giftAmount, giftMessage})
        if (InputField* box = input(infoDonatWin, field))
            box->setTextWithoutNotify({});
    ShowGivingDonat();
}

void InfoPopupAngcy::GetAgentDetail() { WarpRequest::GetAgentDetail(agent_id); }

void InfoPopupAngcy::OnGetAgentDetailDone(const std::shared_ptr<ModelData<InfoAgent>>& data) { Q_UNUSED(data); }

void InfoPopupAngcy::OpenPopup(QQuickItem* window)
{
    if (window)
        window->setVisible(true);
}

void InfoPopupAngcy::Close(QQuickItem* window)
{
    if (window)
        window->setVisible(false);
}

void InfoPopupAngcy::OnGetListCashInAgentDone(const std::shared_ptr<HistoryCashInAgent>& data)
{
    if (data)
        showHistory(data, true);
}

void InfoPopupAngcy::OnGetListCashOutAgentDone(const std::shared_ptr<HistoryCashInAgent>& data)
{
    if (data)
        showHistory(data, false);
}

void InfoPopupAngcy::showHistory(const std::shared_ptr<HistoryCashInAgent>& data, bool buys)
{
    QQuickItem* folder = buys ? folderListViewCashIn : folderListViewCashOut;
    QList<QPointer<QQuickItem>>& rows = buys ? listItemViewCashIn : listItemViewCashOut;
    if (folder)
        folder->setVisible(false);
    for (QQuickItem* indicator : std::as_const(loading))
        if (indicator)
            indicator->setVisible(true);
    // A row may already have been destroyed elsewhere; its QPointer is then null and is skipped.
    for (const QPointer<QQuickItem>& row : std::as_const(rows))
        if (row)
            engine().destroy(row);
    // Besides dropping the dead pointers, this restarts the alternating backgrounds, as makeRow
    // takes them from the list's size.
    rows.clear();
    if (folder)
        folder->setVisible(true);
    for (QQuickItem* indicator : std::as_const(loading))
        if (indicator)
            indicator->setVisible(false);
    // The coroutine takes its own copy of the rows, so it can go on building after the reply is
    // released. The count is the full size, and nothing is to run at the end.
    if (buys)
        start(ICreateItemViewCashIn(data->data, itemViewCashIn, folderListViewCashIn, data->data.size(), {}));
    else
        start(ICreateItemViewCashOut(data->data, itemViewCashOut, folderListViewCashOut, data->data.size(), {}));
}

Routine InfoPopupAngcy::ICreateItemViewCashIn(QList<InfoHistoryCashInAgent> rows, QPointer<QQmlComponent> templ,
                                              QPointer<QQuickItem> parent, qsizetype count, std::function<void()> end)
{
    for (qsizetype index = 0; index < count && index < rows.size(); ++index) {
        // Tested again on each pass, because the wait below lets other code run that may destroy
        // the template or the folder. Leaving early, here or after a failed row, skips `end`.
        if (!templ || !parent)
            co_return;
        if (!makeRow(*templ, parent, Rules::cashInRow(int(index), rows[index]), listItemViewCashIn))
            co_return;
        co_await wait(Seconds::zero());
    }
    if (end)
        end();
}

// Works as its buying twin does, but with the seven texts of cashOutRow and the sale list.
Routine InfoPopupAngcy::ICreateItemViewCashOut(QList<InfoHistoryCashInAgent> rows, QPointer<QQmlComponent> templ,
                                               QPointer<QQuickItem> parent, qsizetype count, std::function<void()> end)
{
    for (qsizetype index = 0; index < count && index < rows.size(); ++index) {
        if (!templ || !parent)
            co_return;
        if (!makeRow(*templ, parent, Rules::cashOutRow(int(index), rows[index]), listItemViewCashOut))
            co_return;
        co_await wait(Seconds::zero());
    }
    if (end)
        end();
}

bool InfoPopupAngcy::makeRow(QQmlComponent& templ, QQuickItem* parent, const QStringList& texts,
                             QList<QPointer<QQuickItem>>& rows)
{
    // Every second row (the 2nd, the 4th, …) lies on a clear background, so that the rows alternate.
    QQuickItem* row = engine().instantiate(templ, parent, {{QStringLiteral("clear"), rows.size() % 2 == 1}});
    // findChild looks below the row and not at the row itself, so the template must hold its
    // ItemListviewHistory as a descendant.
    auto* view = row ? row->findChild<ItemListviewHistory*>() : nullptr;
    if (!view) {
        // A row without that view is of no use and is destroyed at once; it never enters the list,
        // so nothing later would clean it up.
        if (row)
            engine().destroy(row);
        return false;
    }
    rows << row;
    // Ends at the shorter of labels and texts, so a template with fewer labels drops the last
    // columns.
    for (qsizetype at = 0; at < view->texts.size() && at < texts.size(); ++at)
        if (view->texts[at])
            view->texts[at]->setText(texts[at]);
    return true;
}
