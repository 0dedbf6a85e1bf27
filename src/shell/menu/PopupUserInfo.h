#pragma once
#include "AccountRecords.h"
#include "AvatarView.h"
#include "Component.h"
#include "ScreenHook.h"
#include "WarpClient.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

#include "widgets/Toggle.h"

#include <QPointer>
#include <QQmlListProperty>
#include <functional>
#include <memory>
#include <optional>

/// The profile view: a player's avatar, name, id, money and phone number. It
/// asks the server for the full record when shown and applies the reply to the
/// record it shows. The own profile offers the phone check, the link to a
/// social account, the avatars and the password; another's, the friendship
/// and a mail, on his own tab with the others out of reach.
class PopupUserInfo : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AvatarView* avatarView MEMBER avatarView REQUIRED)
    Q_PROPERTY(Label* goldView MEMBER goldView REQUIRED)
    Q_PROPERTY(Label* mobile MEMBER mobile REQUIRED)
    Q_PROPERTY(Button* btnVerify MEMBER btnVerify)
    Q_PROPERTY(Button* btnLinkFacebook MEMBER btnLinkFacebook)
    Q_PROPERTY(Button* btnFriendAdd MEMBER btnFriendAdd)
    Q_PROPERTY(Button* btnFriendRemove MEMBER btnFriendRemove)
    Q_PROPERTY(Button* btnSendMes MEMBER btnSendMes)
    Q_PROPERTY(Button* btnChangeAvatar MEMBER btnChangeAvatar)
    Q_PROPERTY(Button* btnChangePassword MEMBER btnChangePassword)
    Q_PROPERTY(Button* btnUpdateProfile MEMBER btnUpdateProfile)
    Q_PROPERTY(QQmlListProperty<Toggle> toggleTile READ toggleList)
    Q_PROPERTY(QQuickItem* heardCanhan MEMBER heardCanhan)
    Q_PROPERTY(QString userIdFormat MEMBER userIdFormat)
    Q_PROPERTY(QString mobileFormat MEMBER mobileFormat)

public:
    using Component::Component;

    /// What another player's phone reads as.
    static constexpr auto hiddenMobile = "**********";
    /// What an own phone that is missing or too short reads as.
    static constexpr auto noMobile = "chưa có";
    static constexpr int shortestMobile = 8;

    /// Another's tab comes on this long after his first.
    static constexpr Seconds otherTabDelay{0.1};

    static PopupUserInfo* instance() { return s_instance; }

    /// The mail form to a player, the avatar list of a record (opened, or only
    /// set to it) and the password form: the social screens set them while they
    /// exist, and the first call makes its screen.
    static inline ScreenHook<void(std::shared_ptr<UserData>)> mailForm{"mail_form"};
    static inline ScreenHook<void(std::shared_ptr<UserData>, bool open)> avatarList{"avatars"};
    static inline ScreenHook<void()> passwordForm{"password_form"};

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
    /// The mail form to the shown player.
    Q_INVOKABLE void SendMesShow();
    /// The avatar list for the shown record.
    Q_INVOKABLE void ChangeAvatarShow();
    /// The shell's own name form.
    Q_INVOKABLE void UpdateProfile();
    /// A gender as the profile names it.
    static QString sexConverter(int gender);
    /// The reply to a link: the own record is refilled on success before the shell's word.
    void Wc_OnLinkFBDone(WarpResponseResultCode status);

    const std::shared_ptr<UserData>& userData() const { return m_userData; }

    QPointer<AvatarView> avatarView;
    QPointer<Label> goldView, mobile;
    QPointer<Button> btnVerify, btnLinkFacebook;
    QPointer<Button> btnFriendAdd, btnFriendRemove, btnSendMes, btnChangeAvatar, btnChangePassword, btnUpdateProfile;
    /// The tabs: 0 the facts, 1 the own account's, 2 another's.
    QList<Toggle*> toggleTile;
    QPointer<QQuickItem> heardCanhan;
    /// How another player's id and the phone read; "{0}" stands for them.
    QString userIdFormat = QStringLiteral("{0}");
    QString mobileFormat = QStringLiteral("{0}");
    /// The last statistics reply; the profile shows nothing of it.
    std::optional<RootStat> rootStat;

    /// The phone check's button: the own profile opens it.
    Event<> verifyRequested;

protected:
    void created() override;
    void activated() override;
    void destroying() override;

private:
    QQmlListProperty<Toggle> toggleList() { return {this, &toggleTile}; }
    Toggle* tile(int index) const { return index < toggleTile.size() ? toggleTile[index] : nullptr; }
    void resetTabs();
    void showFriendship();
    void Wc_OnGetUserInfoDone(WarpResponseResultCode status, const std::shared_ptr<RootUserInfo>& data);
    void showMoney(qint64 amount);
    void Wc_OnFriendDone(WarpResponseResultCode status, bool added);

    std::shared_ptr<UserData> m_userData;
    static inline QPointer<PopupUserInfo> s_instance;
};
