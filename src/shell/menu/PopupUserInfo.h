#pragma once
#include "AccountRecords.h"
#include "AvatarView.h"
#include "Component.h"
#include "WarpClient.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include <QPointer>
#include <memory>

/// The profile view: a player's avatar, name, id, money and phone number. It
/// asks the server for the full record when shown and applies the reply to the
/// record it shows. The own profile offers the phone check and the link to a
/// social account.
class PopupUserInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarView* avatarView MEMBER avatarView REQUIRED)
    Q_PROPERTY(Label* goldView MEMBER goldView REQUIRED)
    Q_PROPERTY(Label* mobile MEMBER mobile REQUIRED)
    Q_PROPERTY(Button* btnVerify MEMBER btnVerify)
    Q_PROPERTY(Button* btnLinkFacebook MEMBER btnLinkFacebook)
    Q_PROPERTY(QString userIdFormat MEMBER userIdFormat)

public:
    using Component::Component;

    /// What another player's phone reads as.
    static constexpr auto hiddenMobile = "**********";
    /// What an own phone that is missing or too short reads as.
    static constexpr auto noMobile = "chưa có";
    static constexpr int shortestMobile = 8;

    static PopupUserInfo* instance() { return s_instance; }

    /// Fills the view for `user`, asks the server for the rest and shows it.
    void Show(std::shared_ptr<UserData> user);
    void FillData(std::shared_ptr<UserData> user);
    bool IsMe(const UserData& user) const;
    /// The phone text of `user` as this view shows it.
    static QString mobileText(const UserData& user, bool isMe);
    /// Links the own account to a social account; the shell logs in there first.
    void LinkFacebookShow();
    /// Adds the shown player as a friend, or removes him.
    Q_INVOKABLE void Flow();
    Q_INVOKABLE void UnFlow();
    /// A gender as the profile names it.
    static QString sexConverter(int gender);
    /// The reply to a link: the own record is refilled on success before the shell's word.
    void Wc_OnLinkFBDone(WarpResponseResultCode status);

    const std::shared_ptr<UserData>& userData() const { return m_userData; }

    QPointer<AvatarView> avatarView;
    QPointer<Label> goldView, mobile;
    QPointer<Button> btnVerify, btnLinkFacebook;
    /// How another player's id reads; "{0}" stands for it.
    QString userIdFormat = QStringLiteral("{0}");

    /// The phone check's button: the own profile opens it.
    Event<> verifyRequested;

protected:
    void created() override;
    void activated() override;
    void destroying() override;

private:
    void Wc_OnGetUserInfoDone(WarpResponseResultCode status, const std::shared_ptr<RootUserInfo>& data);
    void showMoney(qint64 amount);
    void Wc_OnFriendDone(WarpResponseResultCode status, bool added);

    std::shared_ptr<UserData> m_userData;
    static inline QPointer<PopupUserInfo> s_instance;
};
