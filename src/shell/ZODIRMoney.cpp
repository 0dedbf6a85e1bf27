/*
 * Handles balance reports that can arrive at any moment: the new total goes to the account, the
 * wallet display and the player's own seat, and a popup explains the change when the report asks
 * for one. The wording depends on the sign of the change first and on its type second. The agency
 * part passes requests to the menu's button manager and does nothing while that does not exist.
 */
#include "AppUtils.h"
#include "GameBase.h"
#include "LongConverter.h"
#include "SeatMoney.h"
#include "TilteText.h"
#include "ZODIR.h"
#include "WarpRequest.h"
#include "menu/ManagerUIViewButton.h"

using Popups::MainMenu::Model::TilteText;

// Money changes that the server reports at any time

QString ZODIR::moneyChangeText(const UpdatedMoneyData& data)
{
    const QString name = GameBase::MONEY_CASH.name;
    const QString amount = LongConverter::ToFull(data.change);
    if (data.change < 0) {
        // Type 16 is the safe, in both directions: a change of -5000 reads as 5000 sent into it,
        // with the sign turned, and +5000 as 5000 received from it in the switch below.
        if (data.type == 16)
            return QStringLiteral("Tài khoản đã gửi ") + AppUtils::FormatStringByComma(-data.change) + ' ' + name
                   + QStringLiteral(" vào két sắt.");
        return QStringLiteral("Tài khoản vừa bị trừ ") + amount + ' ' + name
               + QStringLiteral(". Liên hệ hotline để biết thêm chi tiết.");
    }
    // No change gives an empty text, as does a gain of a type not listed below.
    if (data.change == 0)
        return {};
    const QString gained = amount + ' ' + name;
    switch (data.type) {
    case 1: return QStringLiteral("Tài khoản vừa nạp thành công ") + gained + QStringLiteral(" từ giao dịch tin nhắn SMS.");
    case 2: return QStringLiteral("Tài khoản vừa nạp thành công ") + gained + QStringLiteral(" từ giao dịch thẻ cào.");
    case 3: return QStringLiteral("Tài khoản vừa nạp thành công ") + gained + QStringLiteral(" từ giao dịch IAP.");
    case 4: return QStringLiteral("Tài khoản vừa được nhận ") + gained + QStringLiteral(" từ hệ thống.");
    case 6: return QStringLiteral("Xem video thành công, nhận thưởng ") + gained;
    case 7: return QStringLiteral("Mời bạn thành công, nhận thưởng ") + amount + name;
    case 8: return QStringLiteral("Tài khoản vừa được nhận ") + gained + QStringLiteral(" từ giao dịch chuyển Chip.");
    case 11:
        return QStringLiteral("Tài khoản vừa được nạp thành công ") + gained + QStringLiteral(" từ cổng thanh toán.");
    case 12: return QStringLiteral("Nhận thưởng thành công ") + gained + QStringLiteral(" từ Giftcode!");
    case 13: return QStringLiteral("Nhận thưởng thành công ") + gained + '.';
    case 14: return QStringLiteral("Tài khoản vừa nạp thành công ") + gained;
    // The server's own words, used for gains only; a loss of this type has already returned the
    // general deduction text.
    case 15: return data.message;
    case 16:
        return QStringLiteral("Tài khoản được nạp ") + AppUtils::FormatStringByComma(data.change) + ' ' + name
               + QStringLiteral(" từ két sắt.");
    default: return {};
    }
}

void ZODIR::Wc_OnUpdatedMoneyDone(const std::shared_ptr<UpdatedMoneyData>& data)
{
    if (!data)
        return;
    // The reported total is stored rather than the change added, so a missed or repeated report
    // cannot make the balance drift: a total of 1200 gives 1200 whatever stood before.
    if (me)
        me->gold = data->total;
    if (data->isShowPopup)
        ShowMessage({.TitleText = QString::fromUtf8(TilteText::kThongBao), .ContentText = moneyChangeText(*data)});
    // The balance beside the avatar shows the wallet.
    if (Wallet* balance = wallet())
        balance->report(data->total);
    // The own seat of the table on screen, if the player sits at one.
    if (SeatMoney* seat = SeatMoney::ownSeat)
        seat->showOwnMoney(data->total);
}

// The agency directory

void ZODIR::ShowPurchasePopup()
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->OpenPopupAgentDicrectory();
}

// Only asks; the button itself changes in HandleStatusIconAgent.
void ZODIR::CheckShowIconAgent() { WarpRequest::CheckShowIconAgent(); }

void ZODIR::HandleStatusIconAgent(bool shown)
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->showAgencyButton(shown);
}
