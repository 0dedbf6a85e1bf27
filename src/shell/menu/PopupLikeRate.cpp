/*
 * Takes the two rewards from click to refreshed button. HandleButton reads ShellState::me and
 * fills or empties m_onLike and m_onRate, which the click subscriptions from started() call. A
 * filled action opens the page and schedules the claim request. The reply comes back through the
 * signals bound in activated() and ends in claimed(), which updates the user's flags and runs
 * HandleButton again.
 */
#include "PopupLikeRate.h"

#include "AppUtils.h"
#include "GameBase.h"
#include "LobbyShell.h"
#include "Markup.h"
#include "ShellState.h"
#include "UIToast.h"
#include "WarpClient.h"
#include "WarpRequest.h"

namespace {
const QString likeClaim = QStringLiteral("like.claim");
const QString rateClaim = QStringLiteral("rate.claim");
}  // namespace

void PopupLikeRate::started()
{
    // One subscription a button for its life: a refresh changes what a click does, never how often.
    if (likeButton)
        whileAlive(likeButton->clicked, [this] {
            if (m_onLike)
                m_onLike();
        });
    if (rateButton)
        whileAlive(rateButton->clicked, [this] {
            if (m_onRate)
                m_onRate();
        });
}

void PopupLikeRate::activated()
{
    if (WarpClient* client = WarpClient::wc) {
        whileActive(client->OnGetLikeRewardDone, [this](WarpResponseResultCode status) { Wc_OnGetLikeRewardDone(status); });
        whileActive(client->OnGetRateRewardDone, [this](WarpResponseResultCode status) { Wc_OnGetRateRewardDone(status); });
        whileActive(client->OnGetConfigDone, [this](WarpResponseResultCode, const auto&) { Show(); });
        // Sent after the subscriptions above, so its reply finds a listener; that reply runs
        // Show() again with the new amounts.
        WarpRequest::GetConfig(ConfigType::LIKE_RATE_REWARD);
    }
    // Runs without a client too, and shows whatever amounts GameBase holds at this moment.
    Show();
}

QString PopupLikeRate::rewardLine(const QString& what, qint32 amount)
{
    // No figure until the server names one.
    if (amount <= 0)
        return Markup::escape(what);
    // An amount of 5000 puts "Mức thưởng: 5000" and the currency's name on a second, coloured
    // line. The caption and the name are escaped because the result is set as markup, where a "<"
    // in them could be read as a tag.
    return Markup::escape(what) + QStringLiteral("\n <color=#FFC800> Mức thưởng: ") + QString::number(amount)
           + QLatin1Char(' ') + Markup::escape(GameBase::MONEY_CASH.name) + QStringLiteral(" </color>");
}

void PopupLikeRate::Show()
{
    if (rateLabel)
        rateLabel->setMarkup(rewardLine(QStringLiteral("Bình chọn 5 sao trên store "), GameBase::rateReward));
    if (likeLabel)
        likeLabel->setMarkup(rewardLine(QStringLiteral("Like fanpage trên facebook "), GameBase::likeReward));
    HandleButton();
}

// One flag drives both the tint and whether the button responds, so the two can't disagree. The
// button and its text are tested separately, so either may be absent.
void PopupLikeRate::setSide(Button* button, Label* text, bool open, const QString& caption)
{
    if (button) {
        button->setInteractable(open);
        if (Picture* picture = button->picture())
            picture->setColor(open ? QColor(Qt::white) : QColor(Qt::gray));
    }
    if (text)
        text->setText(caption);
}

void PopupLikeRate::HandleButton()
{
    // With no user, the like side counts as unlinked and closes, while the rate side stays open.
    const std::shared_ptr<UserData>& me = ShellState::me;
    const bool liked = me && me->isLikeReward;
    const bool unlinked = !me || me->faceBookId.isEmpty();
    const bool rated = me && me->isRateReward;
    if (liked || unlinked) {
        // A reward already taken wins over a missing link: such a user reads "Đã nhận", not the
        // request to log in.
        setSide(likeButton, likeButtonText, false, liked ? QStringLiteral("Đã nhận") : QStringLiteral("Cần đăng nhập FB"));
        m_onLike = nullptr;
    } else {
        setSide(likeButton, likeButtonText, true, QStringLiteral("Like"));
        m_onLike = [this] {
            AppUtils::OpenLink(GameBase::fbFanpage);
            invoke(likeClaim, claimAfter, [] { WarpRequest::GetLikeReward(); });
        };
    }
    if (rated) {
        setSide(rateButton, rateButtonText, false, QStringLiteral("Đã nhận"));
        m_onRate = nullptr;
    } else {
        setSide(rateButton, rateButtonText, true, QStringLiteral("Rate"));
        m_onRate = [this] {
            AppUtils::OpenLink(GameBase::downloadURL);
            invoke(rateClaim, claimAfter, [] { WarpRequest::GetRateReward(); });
        };
    }
}

void PopupLikeRate::Wc_OnGetLikeRewardDone(WarpResponseResultCode status) { claimed(true, status); }

void PopupLikeRate::Wc_OnGetRateRewardDone(WarpResponseResultCode status) { claimed(false, status); }

void PopupLikeRate::claimed(bool like, WarpResponseResultCode status)
{
    // ALREADY_CLAIMED counts as taken, since the server has the reward on record even if the local
    // flag doesn't. Any other failure leaves the flags alone, so the button stays open for another
    // try.
    const bool taken = status == WarpResponseResultCode::SUCCESS || status == WarpResponseResultCode::ALREADY_CLAIMED;
    if (taken && ShellState::me) {
        (like ? ShellState::me->isLikeReward : ShellState::me->isRateReward) = true;
        if (LobbyShell* shell = LobbyShell::live("the gift button"))
            shell->SetGiftButton();
    }
    if (status == WarpResponseResultCode::ALREADY_CLAIMED)
        UIToast::ShowNotification(like ? QStringLiteral("Bạn đã nhận phần thưởng thích fanpage rồi!")
                                       : QStringLiteral("Bạn đã nhận phần thưởng đánh giá ứng dụng rồi!"));
    HandleButton();
}
