/*
 * Joins the account book, which holds names, passwords and gold, with the profiles, which hold
 * devices, avatars and contact data. New accounts are created in the book first, since the profile
 * is stored under the id the book gives. Credits go through the lobby when there is one and fall
 * back to the book for a player who is not connected.
 */
#include "BookAccounts.h"

#include "PortalLobby.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcBookAccounts, "practice.accounts")
}  // namespace

std::optional<DeviceAccount> BookAccounts::deviceAccount(const QString& deviceUuid)
{
    const auto device = m_profiles.device(deviceUuid);
    if (!device)
        return std::nullopt;
    // Every call sets a new password for the device's account, replacing the one before it, so the
    // caller must pass on the password returned here.
    DeviceAccount issued{device->username, freshDevicePassword()};
    if (!m_book.setPassword(issued.username, issued.password)) {
        qCWarning(lcBookAccounts).noquote() << "a device's password could not be issued:" << m_book.error();
        return std::nullopt;
    }
    return issued;
}

DeviceAccount BookAccounts::makeDeviceAccount(const QString& deviceUuid, const QString& fullname, int avatar)
{
    // A known device gets its present account back, with the name and avatar passed in left
    // unused; a new account is made only if that yields nothing.
    if (auto existing = deviceAccount(deviceUuid))
        return *existing;
    DeviceAccount made;
    std::optional<AccountBook::Account> account;
    made.password = freshDevicePassword();
    // A fresh name until the book takes one; taken names fail the insert.
    for (int attempt = 0; attempt < 20 && !account; ++attempt) {
        made.username = freshDeviceName();
        account = m_book.create(made.username, made.password, fullname, startingGold);
    }
    // After 20 failed attempts the caller gets an empty account, to be recognised by its empty
    // name.
    if (!account) {
        qCWarning(lcBookAccounts).noquote() << "no account could be made for a device:" << m_book.error();
        return {};
    }
    // The profile takes the account's name when no full name is given, and avatar 1 for a number
    // outside 1 to 32, so 0 and 33 both become 1. A failure to keep it is logged and the account
    // is still returned.
    if (!m_profiles.keep({account->id, account->username, fullname.isEmpty() ? account->username : fullname,
                          avatar >= 1 && avatar <= 32 ? avatar : 1, {}, {}}))
        qCWarning(lcBookAccounts).noquote() << "a device account's profile was not kept:" << m_profiles.error();
    if (!m_profiles.keepDevice(deviceUuid, {made.username}))
        qCWarning(lcBookAccounts).noquote() << "a device was not kept:" << m_profiles.error();
    return made;
}

PortalAccounts::Registration BookAccounts::registerAccount(const QString& username, const QString& password,
                                                           const QString& mobile, const QString& email)
{
    // Both refusals come before the account is created, so a rejected registration leaves nothing
    // in the book.
    if (const auto refused = refusal(username, password))
        return *refused;
    if (m_profiles.mobileTaken(mobile))
        return Registration::MobileTaken;
    const auto account = m_book.create(username, password, username, startingGold);
    if (!account)
        return Registration::NameTaken;
    m_profiles.keep({account->id, account->username, account->username, 1, mobile, email});
    return Registration::Made;
}

QString BookAccounts::mobileOf(const QString& username) const
{
    // An unknown name gives an empty string, as does a profile with neither a verified nor a
    // registered number.
    const auto profile = m_profiles.byName(username);
    if (!profile)
        return {};
    // A phone checked by a code counts first: it is the one that gets the recovery codes.
    const QString verified = m_profiles.verifiedMobile(profile->userId);
    return verified.isEmpty() ? profile->mobile : verified;
}

bool BookAccounts::changePassword(const QString& username, const QString& password)
{
    if (!m_book.setPassword(username, password)) {
        qCWarning(lcBookAccounts) << "a password was not changed" << m_book.error();
        return false;
    }
    return true;
}

bool BookAccounts::credit(const QString& username, qint64 amount, qint32 type)
{
    if (m_lobby) {
        // A connected player hears his new balance with its cause; one away from the game finds it at his next login.
        const PortalLobby::MoneyResult told = m_lobby->sendMoney(username, amount, {.type = type, .popup = true});
        if (told == PortalLobby::MoneyResult::Booked)
            return true;
        // Only a player who is not connected goes on to the direct booking below. Any other
        // failure ends here, and a booked credit has already returned, so the amount is not booked
        // twice.
        if (told != PortalLobby::MoneyResult::NotConnected) {
            qCWarning(lcBookAccounts).noquote() << "a credit was not booked for" << username;
            return false;
        }
    }
    const auto account = m_book.find(username);
    if (!account || !m_book.book(account->id, amount, type)) {
        qCWarning(lcBookAccounts).noquote() << "a credit was not booked for" << username << m_book.error();
        return false;
    }
    return true;
}
