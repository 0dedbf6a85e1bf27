#include "PopupUserInfo.h"

#include "GameBase.h"
#include "LinkAcc.h"
#include "LongConverter.h"
#include "UIToast.h"
#include "ZODIR.h"
#include "requests/WarpRequest.h"

void PopupUserInfo::created()
{
    if (!s_instance)
        s_instance = this;
    if (btnLinkFacebook)
        whileAlive(btnLinkFacebook->clicked, [this] { LinkFacebookShow(); });
    if (btnVerify)
        whileAlive(btnVerify->clicked, [this] { verifyRequested.raise(); });
}

void PopupUserInfo::destroying()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void PopupUserInfo::activated()
{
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
    whileActive(client->OnLinkFBDone, [](WarpResponseResultCode status) { LinkAcc::OnLinkFBDone(status); });
}

void PopupUserInfo::Show(std::shared_ptr<UserData> user)
{
    if (!user)
        return;
    FillData(user);
    WarpRequest::GetUserInfo(user->id);
    setVisible(true);
}

bool PopupUserInfo::IsMe(const UserData& user) const { return ZODIR::me && ZODIR::me->id == user.id; }

QString PopupUserInfo::mobileText(const UserData& user, bool isMe)
{
    if (!isMe)
        return QString::fromUtf8(hiddenMobile);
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
    mobile->setText(mobileText(*m_userData, me));
    // Only the own profile checks its phone, and only until it is checked.
    if (btnVerify)
        btnVerify->setVisible(me && m_userData->verified != 1 && !ZODIR::isVerified);
    if (btnLinkFacebook)
        btnLinkFacebook->setVisible(me && !m_userData->link_fb);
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
    if (!reply.faceBookId.isEmpty())
        shown.faceBookId = reply.faceBookId;
    if (!reply.mobile.isEmpty())
        shown.mobile = reply.mobile;
    shown.isFriend = reply.isFriend;
    shown.gold = reply.gold;
    shown.koin = reply.koin;
    shown.wallet = reply.wallet;
    if (reply.verified == 1)
        shown.verified = 1;
    if (IsMe(shown) && ZODIR::me) {
        if (!reply.mobile.isEmpty())
            ZODIR::me->mobile = reply.mobile;
        if (!reply.faceBookId.isEmpty())
            ZODIR::me->faceBookId = reply.faceBookId;
        if (ZODIR* shell = ZODIR::instance(); shell && shell->meView)
            shell->meView->FillData(std::make_shared<UserData>(reply));
    }
    FillData(m_userData);
}

void PopupUserInfo::LinkFacebookShow()
{
    ZODIR::LoginWithFB([] {
        if (ZODIR::me)
            WarpRequest::LinkFB(ZODIR::me->faceBookId, ZODIR::me->facebookAccessToken);
    });
}
