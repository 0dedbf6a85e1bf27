#include "HandleMomo.h"

#include "Clipboard.h"
#include "GameBase.h"
#include "HttpRequestHelper.h"
#include "UIToast.h"
#include "WebApi.h"
#include "ZODIR.h"

void HandleMomo::started()
{
    if (!GameBase::displayMOMO) {
        if (tryAgainLater)
            tryAgainLater->setVisible(true);
        return;
    }
    if (tryAgainLater)
        tryAgainLater->setVisible(false);
    DropdownItemSelected(dropdownMoneySelector);
    whileAlive(dropdownMoneySelector->changed, [this](int) { DropdownItemSelected(dropdownMoneySelector); });
    whileAlive(copyAccNumber->clicked, [this] { copyAccNumberMethod(); });
    whileAlive(copyContentTransfer->clicked, [this] { copyContentTransferMethod(); });
    whileAlive(refreshButton->clicked, [this] { refreshData(); });
}

void HandleMomo::DropdownItemSelected(DropdownList* chooser)
{
    if (!chooser)
        return;
    const QStringList options = chooser->options();
    const int at = chooser->value();
    moneySelected = at >= 0 && at < options.size() ? QString(options[at]).remove(QLatin1Char('.')) : QString();
    // What was shown belongs to the amount before: a player must not pay it for this one.
    showDetails({}, {}, {});
    if (imageTradeExchange)
        imageTradeExchange->clear();
    m_ownPicture = false;
    getMomoInformation();
}

void HandleMomo::refreshData()
{
    getMomoInformation();
}

void HandleMomo::getMomoInformation()
{
    if (!GameBase::displayMOMO || moneySelected.isEmpty() || moneySelected == QString::fromUtf8(placeholder))
        return;
    if (loading)
        loading->setVisible(true);
    start(fetch(moneySelected, ++m_sequence));
}

Routine HandleMomo::fetch(QString amount, int sequence)
{
    const HttpRequestHelper<MessageRequest<MoMoData>> helper;
    bool failed = false;
    Routine request = WebApi::momoInfo(amount).send(helper, [&failed] { failed = true; }, {});
    co_await request;
    // A reply to an earlier request is late news: the latest one decides.
    if (sequence != m_sequence)
        co_return;
    if (loading)
        loading->setVisible(false);
    const auto reply = failed ? std::nullopt : helper.getValue();
    if (!reply)
        co_return;
    if (reply->status != 0) {
        if (!reply->message.isEmpty())
            ZODIR::ShowMessage({.TitleText = QStringLiteral("Thông Báo"), .ContentText = reply->message});
        co_return;
    }
    showDetails(reply->data.accountname, reply->data.accountnumber, reply->data.code);
    if (!reply->data.base64_image.isEmpty() && imageTradeExchange && imageTradeExchange->show(reply->data.base64_image)) {
        imageTradeExchange->setVisible(true);
        m_ownPicture = true;
    }
}

void HandleMomo::showDetails(const QString& name, const QString& number, const QString& code)
{
    if (accName)
        accName->setText(name);
    if (accNumber)
        accNumber->setText(number);
    if (contentTransfer)
        contentTransfer->setText(code);
}

void HandleMomo::copyAccNumberMethod()
{
    copy(accNumber);
}

void HandleMomo::copyContentTransferMethod()
{
    copy(contentTransfer);
}

void HandleMomo::copy(Label* from)
{
    if (!from || from->text().isEmpty())
        return;
    Clipboard::setText(from->text());
    UIToast::Show(QStringLiteral("Đã Copy"), UIToast::ToastType::Loading, 1);
}

void HandleMomo::renderImage(const QString& imageBase64Format)
{
    if (imageTradeExchange && imageTradeExchange->show(imageBase64Format))
        imageTradeExchange->setVisible(true);
}

void HandleMomo::renderHostImage(const QString& imageBase64Format)
{
    if (!m_ownPicture)
        renderImage(imageBase64Format);
}
