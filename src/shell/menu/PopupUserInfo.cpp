/*
 * Shows one player's record and updates it from the server's replies. Show fills the view from
 * what is already known and asks for the full record; Wc_OnGetUserInfoDone then merges the reply
 * and calls FillData again. The record is held by shared pointer, not copied, so a merged reply or
 * a changed friendship is seen by whoever else holds it, which for the own profile can be
 * ZODIR::me. Clicks are wired in created and the client's events in activated. IsMe decides which
 * buttons and tabs the shown player gets.
 */
#include "PopupUserInfo.h"

#include "GameBase.h"
#include "LinkAcc.h"
#include "LongConverter.h"
#include "ManagerUIViewButton.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"

void PopupUserInfo::created()
{
    // The first view made holds the instance; a later one does not replace it while it lives, and
    // destroying clears it only for the holder.
    if (!s_instance)
        s_instance = this;
    if (btnLinkFacebook)
        whileAlive(btnLinkFacebook->clicked, [this] { LinkFacebookShow(); });
    if (btnVerify)
        whileAlive(btnVerify->clicked, [this] { verifyRequested.raise(); });
    if (btnFriendAdd)
        whileAlive(btnFriendAdd->clicked, [this] { Flow(); });
    if (btnFriendRemove)
        whileAlive(btnFriendRemove->clicked, [this] { UnFlow(); });
    if (btnSendMes)
        whileAlive(btnSendMes->clicked, [this] { SendMesShow(); });
    if (btnChangeAvatar)
        whileAlive(btnChangeAvatar->clicked, [this] { ChangeAvatarShow(); });
    if (btnChangePassword)
        whileAlive(btnChangePassword->clicked, [] {
            // Tested at each click rather than when wired, so a hook set later still opens the
            // form.
            if (passwordForm)
                passwordForm();
        });
    if (btnUpdateProfile)
        whileAlive(btnUpdateProfile->clicked, [this] { UpdateProfile(); });
}

void PopupUserInfo::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

// Undoes what FillData does for another player, which hides tab 1 and disables heardCanhan;
// FillData for the own profile does not bring them back.
void PopupUserInfo::resetTabs()
{
    if (Toggle* own = tile(1))
        own->setVisible(true);
    if (heardCanhan)
        heardCanhan->setEnabled(true);
}

void PopupUserInfo::activated()
{
    resetTabs();
    WarpClient* client = WarpClient::wc;
    if (!client)
        return;
    whileActive(client->OnGetUserInfoDone, [this](WarpResponseResultCode status, const std::shared_ptr<RootUserInfo>& data) {
        Wc_OnGetUserInfoDone(status, data);
    });
    whileActive(client->OnUpdatedMoneyDone, [this](const std::shared_ptr<UpdatedMoneyData>& data) {
        if (data)
            showMoney(data->total);
    });
    whileActive(client->OnLinkFBDone, [this](WarpResponseResultCode status) { Wc_OnLinkFBDone(status); });
    whileActive(client->OnAddFriendsDone, [this](WarpResponseResultCode status) { Wc_OnFriendDone(status, true); });
    whileActive(client->OnDeleteFriendDone, [this](WarpResponseResultCode status) { Wc_OnFriendDone(status, false); });
    // A failed or empty reply leaves rootStat as it was; the toast closes either way.
    whileActive(client->OnGetUserStatDone, [this](WarpResponseResultCode status, const std::shared_ptr<RootStat>& data) {
        if (status == WarpResponseResultCode::SUCCESS && data)
            rootStat = *data;
        UIToast::Hide();
    });
}

void PopupUserInfo::Show(std::shared_ptr<UserData> user)
{
    if (!user)
        return;
    rootStat.reset();
    // Comes before the request because the reply is dropped while m_userData is null.
    FillData(user);
    WarpRequest::GetUserInfo(user->id);
    setVisible(true);
    if (btnUpdateProfile)
        btnUpdateProfile->setVisible(IsMe(*user) && (!ZODIR::me || ZODIR::me->verified != 1));
}

bool PopupUserInfo::IsMe(const UserData& user) const { return ZODIR::me && ZODIR::me->id == user.id; }

QString PopupUserInfo::mobileText(const UserData& user, bool isMe)
{
    if (!isMe)
        return QString::fromUtf8(hiddenMobile);
    // Seven characters after trimming read as noMobile and eight are shown as they stand; spaces
    // around the number do not count towards its length.
    const QString number = user.mobile.trimmed();
    if (number.isEmpty() || number == QLatin1String("0") || number.size() < shortestMobile)
        return QString::fromUtf8(noMobile);
    return number;
}

void PopupUserInfo::FillData(std::shared_ptr<UserData> user)
{
    if (!user)
        return;
    m_userData = std::move(user);
    const bool me = IsMe(*m_userData);
    if (avatarView)
        avatarView->FillData(m_userData);
    showMoney(m_userData->gold);
    mobile->setText(QString(mobileFormat).replace(QLatin1String("{0}"), mobileText(*m_userData, me)));
    if (!me && avatarView && avatarView->UserID)
        avatarView->UserID->setText(QString(userIdFormat).replace(QLatin1String("{0}"), QString::number(m_userData->id)));
    if (!me) {
        // Another's profile opens on his own tab; the header then takes no taps.
        if (Toggle* own = tile(1))
            own->setVisible(false);
        if (Toggle* facts = tile(0))
            facts->setIsOn(true);
        invoke(QStringLiteral("PopupUserInfo.otherTab"), otherTabDelay, [this] {
            if (Toggle* others = tile(2))
                others->setIsOn(true);
            if (heardCanhan)
                heardCanhan->setEnabled(false);
        });
    } else if (Toggle* facts = tile(0); facts && tile(2) && tile(2)->isOn()) {
        // Only a leftover tab 2 is changed. This method runs again after a server reply, and an
        // own profile the player has moved to tab 1 must stay there.
        facts->setIsOn(true);
    }
    for (Button* own : {btnChangeAvatar.data(), btnChangePassword.data()})
        if (own)
            own->setVisible(me);
    if (btnSendMes)
        btnSendMes->setVisible(!me);
    showFriendship();
    // Only the own profile checks its phone, and only until it is checked.
    if (btnVerify)
        btnVerify->setVisible(me && m_userData->verified != 1 && !ZODIR::isVerified);
    if (btnLinkFacebook)
        btnLinkFacebook->setVisible(me && !m_userData->link_fb);
    // A list already made shows this record's avatar; one made later is set to it as it opens.
    avatarList.ifMade(m_userData, false);
}

void PopupUserInfo::showFriendship()
{
    // With no record both buttons hide; otherwise another player gets exactly one of the two.
    const bool other = m_userData && !IsMe(*m_userData);
    if (btnFriendAdd)
        btnFriendAdd->setVisible(other && !m_userData->isFriend);
    if (btnFriendRemove)
        btnFriendRemove->setVisible(other && m_userData->isFriend);
}

void PopupUserInfo::SendMesShow()
{
    if (m_userData && mailForm)
        mailForm(m_userData);
}

void PopupUserInfo::ChangeAvatarShow()
{
    if (m_userData && avatarList)
        avatarList(m_userData, true);
}

void PopupUserInfo::UpdateProfile()
{
    if (ManagerUIViewButton* buttons = ManagerUIViewButton::instance())
        buttons->OpenPopupUpdateProfile();
}

void PopupUserInfo::showMoney(qint64 amount)
{
    if (goldView)
        goldView->setText(LongConverter::ToFull(amount) + QLatin1Char(' ') + GameBase::MONEY_CASH.name);
}

void PopupUserInfo::Wc_OnGetUserInfoDone(WarpResponseResultCode status, const std::shared_ptr<RootUserInfo>& data)
{
    UIToast::Hide();
    if (status != WarpResponseResultCode::SUCCESS || !data || !m_userData)
        return;
    UserData& shown = *m_userData;
    const UserData& reply = data->user;
    // The social id, the phone, the friendship and the wallet stand beside the reply's user.
    const QString faceBookId = data->faceBookId.isEmpty() ? reply.faceBookId : data->faceBookId;
    // The outer field wins and the nested user's is the fallback. If both are empty, the number
    // already known stays, as with the social id.
    const QString number = data->mobile.isEmpty() ? reply.mobile : data->mobile;
    if (!faceBookId.isEmpty())
        shown.faceBookId = faceBookId;
    if (!number.isEmpty())
        shown.mobile = number;
    // Unlike the texts above, this and the balances are overwritten whatever the reply holds, so a
    // gold of 0 replaces one of 500.
    shown.isFriend = data->isFriend;
    shown.gold = reply.gold;
    shown.koin = reply.koin;
    shown.wallet = data->wallet;
    // Only ever raised: a reply without the mark does not undo a check already known.
    if (reply.verified == 1)
        shown.verified = 1;
    if (IsMe(shown) && ZODIR::me) {
        if (!number.isEmpty())
            ZODIR::me->mobile = number;
        if (!faceBookId.isEmpty())
            ZODIR::me->faceBookId = faceBookId;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
            shell->meView->FillData(std::make_shared<UserData>(reply));
    }
    // The parameter is taken by value, so FillData can move from it without emptying m_userData
    // first.
    FillData(m_userData);
}

void PopupUserInfo::LinkFacebookShow()
{
    // The link request waits for the login, and reads the id and token only then. The callback
    // captures nothing of this view, so it stays valid if the view is gone by that time.
    ZODIR::LoginWithFB([] {
        if (ZODIR::me)
            WarpRequest::LinkFB(ZODIR::me->faceBookId, ZODIR::me->facebookAccessToken);
    });
}

void PopupUserInfo::Flow()
{
    if (m_userData)
        WarpRequest::AddFriends(m_userData->id);
}

void PopupUserInfo::UnFlow()
{
    if (m_userData)
        WarpRequest::DeleteFriend(m_userData->id);
}

void PopupUserInfo::Wc_OnFriendDone(WarpResponseResultCode status, bool added)
{
    if (status != WarpResponseResultCode::SUCCESS || !m_userData)
        return;
    // The friendship follows from the request's outcome, with no new fetch of the record, and
    // showFriendship then swaps the buttons.
    m_userData->isFriend = added;
    showFriendship();
    UIToast::ShowNotification((added ? QStringLiteral("Kết bạn với ") : QStringLiteral("Hủy kết bạn với "))
                              + m_userData->displayName + QStringLiteral(" thành công!"));
}

QString PopupUserInfo::sexConverter(int gender)
{
    switch (gender) {
    case 0:
        return QStringLiteral("Nữ");
    case 1:
        return QStringLiteral("Nam");
    default:
        return QStringLiteral("Không xác định");
    }
}

void PopupUserInfo::Wc_OnLinkFBDone(WarpResponseResultCode status)
{
    if (status == WarpResponseResultCode::SUCCESS && ZODIR::me) {
        // Set before FillData, which hides the link button by this flag.
        ZODIR::me->link_fb = true;
        FillData(ZODIR::me);
        UIToast::ShowNotification(QStringLiteral("Liên kết tài khoản Facebook thành công!"));
    }
    // Runs on any status, so failures reach LinkAcc too.
    LinkAcc::OnLinkFBDone(status);
}
