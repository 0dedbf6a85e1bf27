#include "ManageUIInteract.h"

#include "AccountRecords.h"
#include "AppUtils.h"
#include "Engine.h"
#include "HttpRequestHelper.h"
#include "SocialRecords.h"
#include "WebApi.h"
#include "ZODIR.h"

// The telco card's way: checks before it goes, one confirmation, the POST,
// and the wait for the outcome with its one countdown.

namespace {
const QString successText = QStringLiteral("Nạp thẻ thành công");
const QColor restingTint(128, 128, 128);
}  // namespace

void ManageUIInteract::tell(const QString& text)
{
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = text});
}

void ManageUIInteract::napButtonClicked()
{
    const QString serial = inputSeri ? inputSeri->text() : QString();
    const QString code = inputCode ? inputCode->text() : QString();
    if (serial.isEmpty() || code.isEmpty()) {
        tell(QStringLiteral("Số Seri hoặc Mã Thẻ không được để trống"));
        return;
    }
    // The card's telco and amounts come with the list: no card goes without them.
    if (!listTelcoCard || cardType.isEmpty()) {
        askCardList();
        tell(QStringLiteral("Đang tải danh sách thẻ, vui lòng thử lại sau giây lát"));
        return;
    }
    if (valueCard.isEmpty()) {
        tell(QStringLiteral("Vui lòng chọn mệnh giá thẻ"));
        return;
    }
    QPointer<ManageUIInteract> self(this);
    ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"),
                        .ContentText = QStringLiteral("Nhập sai số Tiền hoặc số Seri hoặc Mã Thẻ có thể dẫn đến thẻ "
                                                      "không nạp được nữa."),
                        .Button1Text = QStringLiteral("Đồng ý"),
                        .Button1Action = [self, serial, code] {
                            if (self)
                                self->confirmCard(serial, code);
                        },
                        .Button2Text = QStringLiteral("Xem Lại"),
                        .Button2Action = [] {}});
}

void ManageUIInteract::confirmCard(const QString& serial, const QString& code)
{
    // The card is the server's now: it leaves the form, a prize card's too.
    if (inputSeri)
        inputSeri->setText({});
    if (inputCode)
        inputCode->setText({});
    if (napButton)
        start(AppUtils::DisableButtonFollowTime(napButton, restingTint, buttonRest));
    timeOut = cardWait.count();
    if (loading)
        loading->setVisible(true);
    // One countdown: a second card restarts it.
    m_countdown.stop();
    m_countdown = start(countDown());
    start(sendCard(serial, code));
}

Routine ManageUIInteract::sendCard(QString serial, QString code)
{
    const HttpRequestHelper<MessageRequest<QString>> helper;
    bool failed = false;
    Routine request = WebApi::paymentCardCashin(cardType, serial, valueCard, code).send(helper, [&failed] { failed = true; }, {});
    serial.clear();
    code.clear();
    co_await request;
    if (failed) {
        hideLoading();
        tell(QStringLiteral("Không gửi được thẻ: thẻ có thể chưa đến hệ thống. Vui lòng xem lịch sử nạp trước khi "
                            "thử lại."));
        co_return;
    }
    const auto reply = helper.getValue();
    // Status 0: the card is being judged, and the game server tells the outcome.
    if (reply && reply->status == 0)
        co_return;
    hideLoading();
    tell(reply && !reply->message.isEmpty() ? reply->message : QStringLiteral("Thẻ không được chấp nhận"));
}

Routine ManageUIInteract::countDown()
{
    // Counted against the clock, not by ticks: a tick ends on the first frame after it, so slow
    // frames would stretch a count of ticks well past the wait's end.
    const double end = engine().clock().realTime() + timeOut;
    while (timeOut > 0) {
        co_await waitReal(std::min(tick, Seconds(timeOut)));
        timeOut = end - engine().clock().realTime();
    }
    if (loading)
        loading->setVisible(false);
}

void ManageUIInteract::Wc_OnUpdatedMoneyDone(const std::shared_ptr<UpdatedMoneyData>&)
{
    hideLoading();
}

void ManageUIInteract::Wc_OnGeneralMessageNotificationDone(const std::shared_ptr<GeneralMessage>& data)
{
    // A card credited: the wait lasts until the balance that follows.
    if (data && data->message.contains(successText))
        return;
    hideLoading();
}
