#pragma once
#include "AccountBook.h"
#include "PlayerProfiles.h"
#include "PortalAccounts.h"

class PortalLobby;

/// The accounts of the portal's HTTPS side kept where the game server finds
/// them: a device account or a registration goes into the account book, so the
/// game server logs it in, with its avatar, name and numbers beside it.
class BookAccounts : public PortalAccounts {
public:
    /// What a new account holds to play with.
    static constexpr qint64 startingGold = 100'000;

    /// With `lobby`, a credit to a connected player is told to him at once, as
    /// the game server tells any change it books.
    BookAccounts(AccountBook& book, PlayerProfiles& profiles, PortalLobby* lobby = nullptr)
        : m_book(book), m_profiles(profiles), m_lobby(lobby)
    {
    }

    std::optional<DeviceAccount> deviceAccount(const QString& deviceUuid) override;
    DeviceAccount makeDeviceAccount(const QString& deviceUuid, const QString& fullname, int avatar) override;
    Registration registerAccount(const QString& username, const QString& password, const QString& mobile,
                                 const QString& email) override;
    bool exists(const QString& username) const override { return m_book.find(username).has_value(); }
    QString mobileOf(const QString& username) const override;
    bool changePassword(const QString& username, const QString& password) override;
    bool checkPassword(const QString& username, const QString& password) const override
    {
        return m_book.authenticate(username, password).has_value();
    }
    bool credit(const QString& username, qint64 amount, qint32 type) override;

private:
    AccountBook& m_book;
    PlayerProfiles& m_profiles;
    PortalLobby* m_lobby = nullptr;
};
