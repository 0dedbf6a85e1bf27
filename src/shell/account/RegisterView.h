#pragma once
#include "Component.h"
#include "AccountRecords.h"
#include "ReplyRecords.h"
#include "UIAnimation.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"

#include <QPointer>
#include <QSizeF>
#include <functional>
#include <optional>

/// The small form with a display-name field and, for a new player, the choice
/// of an avatar. It serves the quick registration of a device without an
/// account, and the change of display name of a logged-in player; both check
/// the name with one rule.
class RegisterView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(InputField* userName MEMBER userName REQUIRED)
    Q_PROPERTY(UIAnimation* aniPopupInputUserName MEMBER aniPopupInputUserName REQUIRED)
    Q_PROPERTY(Button* confirmButton MEMBER confirmButton REQUIRED)
    Q_PROPERTY(QQuickItem* bodyContent MEMBER bodyContent REQUIRED)
    Q_PROPERTY(QQuickItem* avatarGroup MEMBER avatarGroup)
    Q_PROPERTY(QQuickItem* avatarTitle MEMBER avatarTitle)
    Q_PROPERTY(QQuickItem* changeNamerule MEMBER changeNamerule)
    Q_PROPERTY(UIAnimation* anim MEMBER anim)
    Q_PROPERTY(int numSelectedAvatar READ selectedAvatar NOTIFY selectedAvatarChanged)
    /// Whether the avatars to choose from are made: only once a name may be asked for, not with
    /// the scene, since most players who see the login never see this form.
    Q_PROPERTY(bool avatarsMade READ avatarsMade NOTIFY avatarsMadeChanged)

public:
    using Action = std::function<void()>;

    static constexpr QSizeF registerBody{504, 415};
    static constexpr QSizeF changeNameBody{504, 300};
    static constexpr int shortestName = 6;
    static constexpr int longestName = 12;
    static constexpr Seconds messageToast{1};

    using Component::Component;

    /// The last reply of the quick registration.
    static inline std::optional<ModelData<InforUser>> userInfor;

    /// The name with its diacritics taken off: *Đồng* becomes *Dong*.
    static QString utf8Convert(const QString& s);
    /// What is wrong with `name` by the display-name rule, or nothing.
    static std::optional<QString> nameRuleFailure(const QString& name);

    /// Makes the avatars of the form ahead of it, their art asked while the form is still hidden:
    /// from the quick play's tap, while the device check runs, so the form slides in with them.
    void makeAvatars();
    /// Lets the avatars go, their rings and art with them: the player has an account.
    void letGoOfAvatars();
    bool avatarsMade() const { return m_avatarsMade; }

    void showPopupInputUserName(Action registerAction);
    void showPopupUpdateUserName();
    /// The confirm button.
    void inputUserNameDone();
    void registerQuick(Action action);
    /// Checks the typed name; a failure is explained in the message popup.
    bool validateUserName();
    void actionRegisterQuick(const Action& action);
    Q_INVOKABLE void setSelectAvatar(int index);
    int selectedAvatar() const { return numSelectedAvatar; }
    void Show(Action onDone);
    void Reset();
    void showRegisterQuickPlay();
    void showUpdateFBname();

    QPointer<InputField> userName;
    QPointer<UIAnimation> aniPopupInputUserName, anim;
    QPointer<Button> confirmButton;
    QPointer<QQuickItem> bodyContent, avatarGroup, avatarTitle, changeNamerule;
    int numSelectedAvatar = 1;
    Action registerAction;
    Action updateUserName;
    Action actionOnDone;

signals:
    void selectedAvatarChanged();
    void avatarsMadeChanged();

protected:
    void created() override;

private:
    bool m_avatarsMade = false;
    bool m_letGoOnHide = false;  // registered: the avatars go once the form has slid out
    void changeName();
    Routine sendNameChange(QString name);
};
