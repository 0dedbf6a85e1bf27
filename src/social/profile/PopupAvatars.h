#pragma once
#include "AccountRecords.h"
#include "AvatarChoice.h"
#include "Component.h"
#include "UIAnimation.h"
#include "WarpClient.h"
#include "widgets/Toggle.h"

#include <QPointer>
#include <memory>

/// The avatar picker: the 32 built-in avatars, the player's own selected. A
/// choice goes to the server at once and becomes the player's on its yes; a
/// player whose account is linked to a social network reads a notice instead,
/// as his picture comes from there.
class PopupAvatars : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The item whose children are the avatar toggles, in order.
    Q_PROPERTY(QQuickItem* toggleGrid MEMBER toggleGrid REQUIRED)
    Q_PROPERTY(QQuickItem* picker MEMBER picker)
    Q_PROPERTY(QQuickItem* labelAlert MEMBER labelAlert)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)

public:
    using Component::Component;

    /// Names and pictures the toggles and selects `user`'s avatar; nothing is sent.
    void Show(const UserData& user);
    /// A toggle chosen: its avatar is sent unless it is the one already chosen.
    void UpdateAvatar(Toggle* toggle);
    Q_INVOKABLE void ShowAlertFacebook();

    const AvatarChoice& choice() const { return m_choice; }

    QList<Toggle*> toggles;
    QPointer<QQuickItem> toggleGrid;
    QPointer<QQuickItem> picker, labelAlert;
    QPointer<UIAnimation> anim;

protected:
    void created() override;
    void activated() override;
    void destroying() override;

private:
    void select(int index);
    void Wc_OnUpdateAvatarDone(WarpResponseResultCode status);

    AvatarChoice m_choice;
};
