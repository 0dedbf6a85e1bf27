/*
 * Fills a seat with one player's picture, name and money, and runs the ring that shows the turn.
 * FillData is the way in for a new record and hands it to the three Fill methods; m_data starts as
 * an empty record and is never null, so the others read it unchecked. SetTurn starts the ring's
 * tween and, for the own player, a routine that watches the fill frame by frame to buzz and to
 * submit the arrangement.
 */
#include "AvatarView.h"

#include "Engine.h"
#include "GameBase.h"
#include "ImageHelper.h"
#include "TableControls.h"
#include "UIManager.h"
#include "UILogView.h"
#include "PopupManager.h"
#include "UtilsGameSystem.h"
#include "menu/PopupUserProfile.h"
#include "ZODIR.h"
#include "widgets/Markup.h"

#include <QRegularExpression>

QUrl AvatarView::avatarPicture(int number)
{
    if (number < 1 || number > avatarCount)
        number = 1;
    return QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Shell/Resources_avatar/avatar_%1.svg").arg(number));
}

int AvatarView::avatarNumber(const QString& avatar)
{
    const int number = UtilsGameSystem::ToInt(avatar, 0);
    // "32" gives 32 and "33" gives 0, which sends FillImage on to the social picture.
    return number >= 1 && number <= avatarCount ? number : 0;
}

void AvatarView::FillData(std::shared_ptr<UserData> user)
{
    if (!user)
        return;
    // Another player's seat starts without the last one's turn.
    if (user->id != m_data->id && imageCoolDown)
        imageCoolDown->setFillAmount(0);
    // Replaced only after the ids are compared, since the check above needs the last player's
    // record.
    m_data = std::move(user);
    FillImage(*m_data);
    FillDisplayName(*m_data);
    FillMoney(*m_data);
}

bool AvatarView::isSocialId(const QString& id)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return id != QLatin1String("0") && digits.match(id).hasMatch();
}

// The built-in number wins, then a social id, then picture 1. With the download wired, avatar "40"
// and social id "123" ask for the social picture; avatar "40" and social id "0" show picture 1.
void AvatarView::FillImage(const UserData& user)
{
    if (!imageAvatar)
        return;
    if (const int number = avatarNumber(user.avatar); number > 0) {
        // A picture still coming for the seat's last player would replace this one.
        ImageHelper::Stop(imageAvatar);
        imageAvatar->setSource(avatarPicture(number));
        return;
    }
    // The id goes into an address: only a number may.
    if (isSocialId(user.faceBookId) && profilePicture) {
        profilePicture(user.faceBookId, imageAvatar);
        return;
    }
    ImageHelper::Stop(imageAvatar);
    imageAvatar->setSource(avatarPicture(1));
}

void AvatarView::deactivated()
{
    // An emptied seat takes no picture meant for its last player.
    ImageHelper::Stop(imageAvatar);
}

void AvatarView::FillDisplayName(const UserData& user)
{
    if (!displayName)
        return;
    // Beside the id the name passes through markup, so it is escaped: a name holding tags would
    // otherwise restyle the label.
    if (showId)
        displayName->setMarkup(Markup::escape(user.displayName) + QStringLiteral(" <color=#ffffff99><i>")
                               + QString::number(user.id) + QStringLiteral("</i></color>"));
    else
        displayName->setText(user.displayName);
    if (UserID)
        UserID->setText(QString::number(user.id));
}

void AvatarView::FillMoney(const UserData& user)
{
    // Other seats carry gold too; without this test their amounts would land in the own player's
    // wallet.
    const bool own = ZODIR::me && ZODIR::me->id == user.id;
    if (wallet && own)
        wallet->report(user.gold);
}

void AvatarView::SetReady(bool isReady)
{
    if (imageAvatar)
        imageAvatar->setOpacity(isReady ? 1.0 : 50.0 / 255.0);
}

void AvatarView::ShowUserInfo()
{
    if (isCanShowInfo && GameBase::underRev)
        return;
    Popups::PopupManager* popups = Popups::PopupManager::instance();
    auto* popup = popups ? qobject_cast<Popups::MainMenu::PopupUserProfile*>(
                               popups->GetPopupByName(Enums::Popup::UserProfile))
                         : nullptr;
    if (!popup)
        return;
    popup->Setup({.UserData = m_data});
    popups->Display(popup);
}

// The turn ring

void AvatarView::SetTurn(bool turn, float interval, float maxInterval)
{
    if (!imageCoolDown) {
        UILogView::Log(QStringLiteral("AvatarView: no turn ring"));
        return;
    }
    // `interval` only switches the ring on or off, while `maxInterval` sets its pace: 5 and 20
    // start a full ring that empties in 20 seconds.
    if (!turn || interval == 0) {
        stopRing();
        return;
    }
    // The last turn's tween has to go first, or two would drive the same fill.
    engine().tweener().kill(imageCoolDown);
    imageCoolDown->setVisible(true);
    imageCoolDown->setFillAmount(1);
    tween(imageCoolDown).fill(0, Seconds(maxInterval)).ease(QEasingCurve::Linear);
    // Stopped before the test, so a follower from an earlier turn does not live on when the seat
    // now holds another player.
    m_follow.stop();
    if (ZODIR::me && ZODIR::me->id == m_data->id)
        m_follow = engine().scheduler().start(life(), followOwnRing());
}

// Needs the ring to exist; SetTurn checks that before it calls.
void AvatarView::stopRing()
{
    m_follow.stop();
    engine().tweener().kill(imageCoolDown);
    imageCoolDown->setFillAmount(0);
    imageCoolDown->setVisible(false);
}

Routine AvatarView::followOwnRing()
{
    double threshold = 1;
    for (;;) {
        // A ring that has been destroyed reads as empty, which ends the routine just as a finished
        // turn does.
        const double fill = imageCoolDown ? imageCoolDown->fillAmount() : 0;
        if (fill <= 0)
            co_return;
        // The threshold starts at 1, so the first fill below 0.16 buzzes. At 0.158 it drops to
        // 0.138, and the next buzz waits for a fill below that. In a 20 second turn the buzzing
        // starts with about 3.2 seconds left and the submission with 2.
        if (fill < buzzBelow && threshold > fill) {
            threshold = fill - buzzStep;
            if (UIManager* ui = UIManager::instance())
                ui->HandledVibrate(QStringLiteral("ready"));
        }
        // Every frame: the table drops a repeat while the submission is pending.
        if (fill < submitBelow)
            if (TableControls* table = TableControls::instance)
                table->pressArrangementDone();
        co_await nextFrame();
    }
}
