#include "PopupAvatars.h"

#include "AvatarView.h"
#include "PopupUserInfo.h"
#include "UIToast.h"
#include "UILogView.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"
#include "widgets/Picture.h"

void PopupAvatars::created()
{
    if (toggleGrid)
        for (QQuickItem* child : toggleGrid->childItems())
            if (auto* toggle = qobject_cast<Toggle*>(child))
                toggles.append(toggle);
    for (Toggle* toggle : std::as_const(toggles))
        if (toggle)
            // Only the player's own choice goes to the server: a selection made to show
            // a record sends nothing, whatever avatar that record names.
            whileAlive(toggle->valueChanged, [this, toggle](bool on, bool byPlayer) {
                if (on && byPlayer)
                    UpdateAvatar(toggle);
            });
    PopupUserInfo::avatarList = [self = QPointer<PopupAvatars>(this)](std::shared_ptr<UserData> user, bool open) {
        if (!self || !user)
            return;
        self->Show(*user);
        if (open && self->anim) {
            self->ShowAlertFacebook();
            self->anim->Show();
        }
    };
}

void PopupAvatars::destroying() { PopupUserInfo::avatarList = nullptr; }

void PopupAvatars::activated()
{
    if (WarpClient* client = WarpClient::wc)
        whileActive(client->OnUpdateAvatarDone, [this](WarpResponseResultCode status) { Wc_OnUpdateAvatarDone(status); });
}

void PopupAvatars::Show(const UserData& user)
{
    const QStringList& names = AvatarChoice::listAvatar();
    for (int i = 0; i < std::min<qsizetype>(names.size(), toggles.size()); ++i) {
        Toggle* toggle = toggles[i];
        if (!toggle) {
            UILogView::Log(QStringLiteral("UpdateUIAvatar: no toggle ") + names[i], true);
            continue;
        }
        toggle->setProperty("avatarName", names[i]);
        if (auto* picture = toggle->findChild<Picture*>(QString(), Qt::FindDirectChildrenOnly))
            picture->setSource(AvatarView::avatarPicture(i + 1));
    }
    select(m_choice.show(user.avatar));
}

void PopupAvatars::select(int index)
{
    if (index >= 0 && index < toggles.size() && toggles[index])
        toggles[index]->setIsOn(true);
}

void PopupAvatars::UpdateAvatar(Toggle* toggle)
{
    if (!toggle || !m_choice.choose(toggle->property("avatarName").toString()))
        return;
    WarpRequest::UpdateAvatar(m_choice.newAvatarName());
}

void PopupAvatars::ShowAlertFacebook()
{
    const bool linked = ZODIR::me && !ZODIR::me->faceBookId.isEmpty();
    if (picker)
        picker->setVisible(!linked);
    if (labelAlert)
        labelAlert->setVisible(linked);
}

void PopupAvatars::Wc_OnUpdateAvatarDone(WarpResponseResultCode status)
{
    if (!ZODIR::me)
        return;
    if (status != WarpResponseResultCode::SUCCESS) {
        // The record keeps its avatar, and the picker shows it again.
        select(m_choice.refused(ZODIR::me->avatar));
        return;
    }
    UIToast::ShowNotification(QStringLiteral("Cập nhật ảnh đại diện thành công"));
    ZODIR::me->avatar = m_choice.newAvatarName();
    if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
        shell->meView->FillImage(*ZODIR::me);
    if (PopupUserInfo* profile = PopupUserInfo::instance())
        profile->FillData(ZODIR::me);
}
