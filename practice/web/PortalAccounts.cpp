/*
 * Makes, changes and checks accounts held in two hashes: accounts by lower-case user name, and
 * devices by the user name they were given. A registration passes the shared checks in refusal()
 * before the store compares mobile numbers, while a device account skips them and draws a random
 * name and password. Both kinds end in setPassword(), so the store keeps a salt and a hash, and
 * later logins are checked by hashing again.
 */
#include "PortalAccounts.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    // The buffer starts uninitialized, so the loop has to fill it to the end; bounded(256) gives 0
    // to 255.
    for (char& byte : bytes)
        byte = char(QRandomGenerator::system()->bounded(256));
    return bytes;
}

QString randomText(int length, QLatin1String alphabet)
{
    QString text;
    // bounded() leaves out its upper limit, so the index stays inside the alphabet, which must not
    // be empty.
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(alphabet.size()))]);
    return text;
}

}  // namespace

bool PortalAccounts::goodName(const QString& username)
{
    // One letter plus 5 to 19 more characters: "abc_12" passes, "abcde" is too short and "1abcdef"
    // starts with a digit.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{5,19}$"));
    return pattern.match(username).hasMatch();
}

std::optional<PortalAccounts::Registration> PortalAccounts::refusal(const QString& username,
                                                                  const QString& password) const
{
    // The order decides the answer when several rules are broken: a bad name with a short password
    // is reported as BadName.
    if (!goodName(username))
        return Registration::BadName;
    if (password.size() < shortestPassword)
        return Registration::PasswordTooShort;
    if (exists(username))
        return Registration::NameTaken;
    return std::nullopt;
}

QString PortalAccounts::freshDeviceName()
{
    // Such a name also fits goodName(), so a player may already have registered it;
    // makeDeviceAccount() therefore tests for a clash.
    return QStringLiteral("hx") + randomText(8, QLatin1String("0123456789"));
}

QString PortalAccounts::freshDevicePassword()
{
    // The alphabet leaves out l, o, I, O, 0 and 1, which are easily misread.
    return randomText(12, QLatin1String("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"));
}

QByteArray MemoryAccounts::hashOf(const QByteArray& salt, const QString& password)
{
    return QCryptographicHash::hash(salt + password.toUtf8(), QCryptographicHash::Sha256);
}

void MemoryAccounts::setPassword(Account& account, const QString& password)
{
    // The salt must be stored before the hash is taken, because checkPassword() hashes with the
    // stored one.
    account.salt = randomBytes(16);
    account.hash = hashOf(account.salt, password);
}

std::optional<DeviceAccount> MemoryAccounts::deviceAccount(const QString& deviceUuid)
{
    const auto found = m_devices.constFind(deviceUuid);
    if (found == m_devices.cend())
        return std::nullopt;
    DeviceAccount issued{*found, freshDevicePassword()};
    // The [] would add an empty account for an unknown name; makeDeviceAccount() prevents that by
    // entering a device and its account together.
    setPassword(m_accounts[issued.username.toLower()], issued.password);
    return issued;
}

DeviceAccount MemoryAccounts::makeDeviceAccount(const QString& deviceUuid, const QString& fullname, int avatar)
{
    // A known device keeps its name, display name and avatar: `fullname` and `avatar` count only
    // at the first call.
    if (auto existing = deviceAccount(deviceUuid))
        return *existing;
    DeviceAccount device;
    do
        device.username = freshDeviceName();
    while (exists(device.username));
    device.password = freshDevicePassword();
    Account account{device.username, {}, {}, {}, {}, fullname, avatar};
    setPassword(account, device.password);
    m_accounts.insert(device.username.toLower(), account);
    m_devices.insert(deviceUuid, device.username);
    return device;
}

PortalAccounts::Registration MemoryAccounts::registerAccount(const QString& username, const QString& password,
                                                             const QString& mobile, const QString& email)
{
    if (const auto refused = refusal(username, password))
        return *refused;
    // An empty number is never compared, so many accounts may go without one.
    if (!mobile.isEmpty())
        for (const Account& other : std::as_const(m_accounts))
            if (other.mobile == mobile)
                return Registration::MobileTaken;
    Account account{username, {}, {}, mobile, email, username, 1};
    setPassword(account, password);
    m_accounts.insert(username.toLower(), account);
    return Registration::Made;
}

QString MemoryAccounts::mobileOf(const QString& username) const
{
    // value() yields a default Account for an unknown name, hence the empty number.
    return m_accounts.value(username.toLower()).mobile;
}

bool MemoryAccounts::changePassword(const QString& username, const QString& password)
{
    const auto found = m_accounts.find(username.toLower());
    if (found == m_accounts.end())
        return false;
    setPassword(*found, password);
    return true;
}

bool MemoryAccounts::checkPassword(const QString& username, const QString& password) const
{
    const auto found = m_accounts.constFind(username.toLower());
    // The end test comes first, since `found` may not be dereferenced for an unknown name.
    return found != m_accounts.cend() && hashOf(found->salt, password) == found->hash;
}
