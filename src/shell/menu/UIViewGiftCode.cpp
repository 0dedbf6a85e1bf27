/*
 * Sends the typed gift code, shows the server's message when the reply event comes, and rests the
 * send button after both.
 */
#include "UIViewGiftCode.h"

#include "AppUtils.h"
#include "TilteText.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "ZODIR.h"

void UIViewGiftCode::activated()
{
    // Without a client at activation nothing is wired, and replies do not reach this view.
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnGiftCodeNewDone,
                    [this](const std::shared_ptr<ModelData<AmountData>>& data, const std::function<void()>& action) {
                        OnGiftCodeNewDone(data, action);
                    });
}

void UIViewGiftCode::Submit()
{
    if (!inputGiftcode)
        return;
    WarpRequest::GiftCode(inputGiftcode->text());
    rest();
}

void UIViewGiftCode::OnGiftCodeNewDone(const std::shared_ptr<ModelData<AmountData>>& data, const std::function<void()>&)
{
    // A null reply shows no message and starts no new rest.
    if (!data)
        return;
    ZODIR::ShowMessage({.TitleText = QString::fromUtf8(Popups::MainMenu::Model::TilteText::kThongBao),
                        .ContentText = data->message});
    rest();
}

void UIViewGiftCode::rest()
{
    if (btSubmit)
        start(AppUtils::DisableButtonFollowTime(btSubmit, color, restAfterSend));
}
