#pragma once
#include "AccountBook.h"
#include "PlayerProfiles.h"
#include "PortalAccounts.h"

/// The accounts of the portal's HTTPS side kept where the game server finds
/// them: a device account or a registration goes into the account book, so the
/// game server logs it in, with its avatar, name and numbers beside it.
class BookAccounts : public PortalAccounts {
public:
    /// What a new account holds to play with.
    static constexpr qint64 startingGold = 100'000;

    BookAccounts(AccountBook& book, PlayerProfiles& profiles) : m_book(book), m_profiles(profiles) {}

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
};
