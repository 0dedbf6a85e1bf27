#pragma once
#include "AccountRecords.h"
#include "Component.h"
#include "Wallet.h"
#include "widgets/Label.h"
#include "widgets/Picture.h"

#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

/// A player's picture, display name and money: the own player's panel of the
/// main menu, and later the seats. The picture is one of the 32 built-in
/// avatars by the record's number; the name is shown as plain text, whatever
/// the server sent.
class AvatarView : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Picture* imageAvatar MEMBER imageAvatar REQUIRED)
    Q_PROPERTY(Label* displayName MEMBER displayName REQUIRED)
    Q_PROPERTY(Label* userId MEMBER UserID)
    Q_PROPERTY(Wallet* wallet MEMBER wallet)
    Q_PROPERTY(bool showId MEMBER showId)
    Q_PROPERTY(bool isCanShowInfo MEMBER isCanShowInfo)
    /// The turn ring: a radial fill that empties as the turn runs out.
    Q_PROPERTY(Picture* imageCoolDown MEMBER imageCoolDown)

public:
    using Component::Component;

    static constexpr int avatarCount = 32;
    /// The built-in picture of avatar `number` (1 to 32); any other number gives the first.
    static QUrl avatarPicture(int number);
    /// The avatar number a record's text names, or 0 when it names none.
    static int avatarNumber(const QString& avatar);
    /// A social-network id that may go into a picture's address: digits only, and not "0".
    static bool isSocialId(const QString& id);
    /// Puts the social network's picture of an id into a picture; the app wires the picture download.
    static inline std::function<void(const QString& socialId, Picture* picture)> profilePicture;

    /// Shows `user`; none changes nothing.
    void FillData(std::shared_ptr<UserData> user);
    void FillImage(const UserData& user);
    void FillDisplayName(const UserData& user);
    /// The own player's money goes to the wallet, which the balance beside the avatar shows.
    void FillMoney(const UserData& user);
    /// A player who is not ready shows dimmed.
    void SetReady(bool isReady);
    /// The avatar's tap: opens this player's profile (not in review mode when the avatar may show one).
    Q_INVOKABLE void ShowUserInfo();
    /// The turn ring empties over `maxInterval` seconds; stopped, or with no `interval`, it goes.
    /// The player's own ring buzzes as it runs out and at its very end submits a Mậu Binh arrangement.
    void SetTurn(bool turn, float interval, float maxInterval);

    /// The own ring first buzzes below this fill, and again every further `buzzStep`.
    static constexpr double buzzBelow = 0.16, buzzStep = 0.02;
    /// Below this fill the own ring submits the Mậu Binh arrangement.
    static constexpr double submitBelow = 0.1;

    const std::shared_ptr<UserData>& data() const { return m_data; }

    QPointer<Picture> imageAvatar;
    QPointer<Label> displayName;
    QPointer<Label> UserID;
    QPointer<Wallet> wallet;
    bool showId = false;
    bool isCanShowInfo = true;
    QPointer<Picture> imageCoolDown;

protected:
    void deactivated() override;

private:
    Routine followOwnRing();
    void stopRing();
    RoutineHandle m_follow;

    std::shared_ptr<UserData> m_data = std::make_shared<UserData>();
};
