#include "AvatarView.h"

#include "GameBase.h"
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
    return number >= 1 && number <= avatarCount ? number : 0;
}

void AvatarView::FillData(std::shared_ptr<UserData> user)
{
    if (!user)
        return;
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

void AvatarView::FillImage(const UserData& user)
{
    if (!imageAvatar)
        return;
    if (const int number = avatarNumber(user.avatar); number > 0) {
        imageAvatar->setSource(avatarPicture(number));
        return;
    }
    // The id goes into an address: only a number may.
    if (isSocialId(user.faceBookId) && profilePicture) {
        profilePicture(user.faceBookId, imageAvatar);
        return;
    }
    imageAvatar->setSource(avatarPicture(1));
}

void AvatarView::FillDisplayName(const UserData& user)
{
    if (!displayName)
        return;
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
