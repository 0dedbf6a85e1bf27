/*
 * Joins the game server and the web portal into one running site over a shared data folder. The
 * constructor builds the services in order of dependence, then connects them through callbacks, so
 * that a login, a mail gift or a wheel prize in one reaches the others. start() opens the two
 * servers and then writes the client's settings, which need the game server's real port. Social
 * logins and links both go by the profiles' record of who owns a social id, and by tokens the web
 * portal has issued.
 */
#include "PracticeSite.h"

#include <QDate>
#include <QDir>
#include <QJsonDocument>

namespace {
// The folder is made first because SQLite creates a missing database file but not a missing
// folder. PracticePortal builds the same path from the same data folder, so the profiles share a
// database file with the account book.
QString accountsFile(const QString& dataDir)
{
    QDir().mkpath(dataDir);
    return QDir(dataDir).filePath(QStringLiteral("accounts.sqlite"));
}

// The compact JSON body of a web answer: status(0, "ok") gives {"message":"ok","status":0}.
QByteArray status(int number, const QString& message)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("status"), number}, {QStringLiteral("message"), message}})
        .toJson(QJsonDocument::Compact);
}
}  // namespace

namespace {
// Serves both as the request code handled and as the code of the response.
constexpr quint8 linkSocialCode = 76;
// Answered when the social id already belongs to a different account.
constexpr quint8 linkTaken = 5;
// Answered when the session has no account, the token was not issued for the id, or the link
// cannot be stored.
constexpr quint8 linkRefused = 1;
}  // namespace

// The options are moved into m_options first, so everything after reads the member, not the
// emptied parameter. m_accounts is built from m_game and m_profiles, and so must be declared after
// both in the class.
PracticeSite::PracticeSite(Options options)
    : m_options(std::move(options)),
      m_game(m_options.dataDir, m_options.hashIterations),
      m_profiles(accountsFile(m_options.dataDir)),
      m_accounts(m_game.accounts(), m_profiles, &m_game.lobby())
{
    PracticeWebPortal::Options web;
    web.dataDir = m_options.dataDir;
    web.accounts = &m_accounts;
    web.tester = m_options.tester;
    web.port = m_options.webPort;
    // Made before the services below, several of which take the web portal or its codes by
    // reference.
    m_web = std::make_unique<PracticeWebPortal>(web);
    // This is set before m_giftCodes exists, hence the null check: until then a player is
    // described from his profile alone.
    m_game.sessions().describePlayer = [this](QJsonObject& player) {
        describe(player);
        if (m_giftCodes)
            m_giftCodes->describe(player);
    };
    // A static hook, shared by the whole process rather than owned by m_game. It captures this, so
    // the destructor has to clear it.
    PortalPlaces::socialIdOf = [this](qint32 accountId) { return m_profiles.socialIdOf(accountId); };
    m_game.rankings().avatarOf = [this](qint32 accountId) {
        const std::optional<PlayerProfiles::Profile> profile = m_profiles.byId(accountId);
        // An account without a profile is ranked with avatar 1.
        return profile ? profile->avatar : 1;
    };
    m_game.sessions().socialAccount = [this](const QString& socialId, const QString& token) {
        return socialAccount(socialId, token);
    };
    m_game.game().handle(linkSocialCode, [this](const PortalRequest& request) { return linkSocial(request); });
    m_phones = std::make_unique<PortalPhones>(PortalPhones::Parts{m_game.game(), m_game.sessions(), m_game.accounts(),
                                                                  m_profiles, m_game.lobby(), m_web->codes()});
    m_payments = std::make_unique<PortalPayments>(PortalPayments::Parts{*m_web, m_game.accounts(), m_game.lobby(),
                                                                        m_game.sessions(), m_options.dataDir});
    m_social = std::make_unique<PortalSocial>(PortalSocial::Parts{m_game.game(), m_game.sessions(), m_game.accounts(),
                                                                  m_profiles, m_game.places(), m_game.lobby(),
                                                                  accountsFile(m_options.dataDir)});
    m_safe = std::make_unique<PortalSafe>(PortalSafe::Parts{m_game.game(), m_game.sessions(), m_game.accounts(), m_profiles,
                                                            m_game.places(), m_web->codes(), *m_web});
    // Takes payments and social by reference, so both must be made before it.
    m_cardLink = std::make_unique<PortalCardLink>(PortalCardLink::Parts{m_game.game(), m_game.sessions(), m_game.accounts(),
                                                                        m_profiles, m_web->codes(), *m_payments, *m_social});
    m_news = std::make_unique<PortalNews>(PortalNews::Parts{m_game.game(), m_game.sessions(), m_game.accounts(),
                                                            m_game.places(), m_game.lobby(), *m_web, m_profiles});
    // After the safe, whose configuration it passes on.
    m_giftCodes = std::make_unique<PortalGiftCodes>(m_game.game(), m_game.sessions(), m_game.accounts(),
                                                    accountsFile(m_options.dataDir));
    m_agencies = std::make_unique<PortalAgencies>(
        PortalAgencies::Parts{m_game.game(), m_game.sessions(), m_game.accounts(), m_profiles, *m_web});
    // The fee is a fraction and is passed on in ten-thousandths: 0.02 would become 200. Rounding
    // instead of truncating keeps a product that lands just under a whole number from losing one.
    m_agencyTrade = std::make_unique<PortalAgencyTrade>(PortalAgencyTrade::Parts{
        m_game.game(), *m_agencies, m_game.sessions(), m_game.accounts(), m_profiles, m_web->codes(),
        &PortalAgencyTrade::portalAgencies, qRound64(JackpotPlays::givingGoldFee * 10'000)});
    m_vouchers = std::make_unique<PortalVouchers>(
        PortalVouchers::Parts{*m_web, m_game.accounts(), m_game.lobby(), m_game.sessions(), *m_payments});
    // One login is passed on to each service that keeps something by player or signature. The
    // wheel also gets the local calendar day as ISO text.
    m_game.sessions().signedIn = [this](const QString& sign, const QString& username) {
        m_web->acceptSignature(sign, username);
        m_payments->signedIn(sign, username);
        m_social->signedIn(username);
        m_game.rewards().signedIn(username);
        m_game.wheel().signedIn(username, QDate::currentDate().toString(Qt::ISODate));
    };
    // A gift that comes by mail is claimed through the rewards' claim, its gold booked once by the mail.
    m_game.rewards().giftOf = [this](qint32 accountId, qint64 mailId) { return m_social->book().giftOf(accountId, mailId); };
    m_game.rewards().giftTaken = [this](qint32 accountId, qint64 mailId) { m_social->book().giftTaken(accountId, mailId); };
    // A card won on the wheel comes by mail.
    m_game.wheel().mailTo = [this](qint32 accountId, const QString& title, const QString& content,
                                   const QString& reference) {
        m_social->book().post({.ownerId = accountId, .title = title, .content = content,
                               .sender = {0, QStringLiteral("Hệ thống"), QStringLiteral("1")}},
                              reference);
    };
    m_game.sessions().describeLogin = [this](QJsonObject& reply) { m_payments->describeLogin(reply); };
    m_web->addRoute("POST", "/api/user/change_name", [this](const PracticeWebPortal::FormFields& form, bool token) {
        return changeName(form, token);
    });
}

bool PracticeSite::start()
{
    // Checked before the game server starts, since that also fails on a closed account book and
    // the error would then speak of the port.
    if (!m_game.accounts().isOpen() || !m_profiles.isOpen()) {
        m_error = QStringLiteral("the accounts cannot be opened: ") + m_game.accounts().error() + m_profiles.error();
        return false;
    }
    if (!m_game.start(m_options.gamePort)) {
        m_error = QStringLiteral("the game server cannot listen on port %1").arg(m_options.gamePort);
        return false;
    }
    if (!m_web->start()) {
        m_error = m_web->error();
        return false;
    }
    // An empty bundle folder skips this step; a folder that was named but cannot be served stops
    // the start.
    if (!m_options.bundleFolder.isEmpty() && !m_web->serveBundles(m_options.bundleFolder)) {
        m_error = QStringLiteral("no bundle manifest in ") + m_options.bundleFolder;
        return false;
    }
    // The port is asked of the running server, not taken from the options, where 0 means any free
    // port. It must be set before the settings are written.
    m_web->setGameServer(QStringLiteral("127.0.0.1"), m_game.game().port());
    m_settingsFile = m_web->writeSettings();
    if (m_settingsFile.isEmpty()) {
        m_error = QStringLiteral("the client's settings file cannot be written");
        return false;
    }
    return true;
}

PracticeSite::~PracticeSite()
{
    // The records of people name their social ids from this site's profiles alone.
    PortalPlaces::socialIdOf = nullptr;
}

// Finds or creates the account behind a social login and returns its user name; none means the
// login is refused.
std::optional<QString> PracticeSite::socialAccount(const QString& socialId, const QString& token)
{
    // Only a token that the network's own page issued for this id opens an account.
    if (!m_web->socialTokenIssued(socialId, token))
        return std::nullopt;
    // An owner of 0 means that nobody holds this id yet. A known owner whose profile is missing
    // gets a refusal, not a second account.
    if (const qint32 owner = m_profiles.socialOwner(socialId)) {
        const auto profile = m_profiles.byId(owner);
        return profile ? std::optional<QString>(profile->username) : std::nullopt;
    }
    // A first login makes the account, with what every new account holds.
    const QString username = QStringLiteral("mxh") + socialId;
    // Social id 1234567890 gives the user name mxh1234567890 and a display name ending in 7890.
    const QString name = QStringLiteral("Người chơi ") + socialId.right(4);
    const auto made = m_game.accounts().create(username, PortalAccounts::freshPassword(), name,
                                               BookAccounts::startingGold);
    // No picture of ours: his seat shows the social network's.
    if (!made || !m_profiles.keep({made->id, username, name, 0, {}, {}}) || !m_profiles.linkSocial(socialId, made->id))
        return std::nullopt;
    return username;
}

// Links a social id to the account of the requesting session. The checks run from refusal through
// already linked to taken, so the profiles change only when the id is free.
ScriptedReply PracticeSite::linkSocial(const PortalRequest& request)
{
    // A request without JSON, or with broken JSON, becomes an empty object, so id and token are
    // read as empty strings.
    const QJsonObject body = QJsonDocument::fromJson(request.json.value_or(QByteArray())).object();
    const QString socialId = body.value(QLatin1String("fbId")).toString();
    const auto account = m_game.accounts().find(m_game.sessions().usernameOf(request.sessionId));
    const auto answer = [](quint8 result) {
        return ScriptedReply{.frames = {PortalFrame::response(linkSocialCode, result, QByteArrayLiteral("{}"))}};
    };
    if (!account || !m_web->socialTokenIssued(socialId, body.value(QLatin1String("fbToken")).toString()))
        return answer(linkRefused);
    const qint32 owner = m_profiles.socialOwner(socialId);
    // Linking one's own id again succeeds without a second write and without reaching the reward.
    if (owner == account->id)
        return answer(0);
    if (owner != 0)
        return answer(linkTaken);
    if (!m_profiles.linkSocial(socialId, account->id))
        return answer(linkRefused);
    // The reward comes once, by the account, whichever id it links first.
    m_social->rewardLink(account->username);
    return answer(0);
}

// Adds profile data to a player object that already holds its username, which is the key for the
// lookup. Without a profile the object is left as it was.
void PracticeSite::describe(QJsonObject& player) const
{
    const auto profile = m_profiles.byName(player.value(QLatin1String("username")).toString());
    if (!profile)
        return;
    player.insert(QStringLiteral("displayName"), profile->displayName);
    player.insert(QStringLiteral("avatar"), QString::number(profile->avatar));
    // A verified number takes the place of the one in the profile; "verified" tells the client
    // which of the two it got.
    const QString verified = m_profiles.verifiedMobile(profile->userId);
    player.insert(QStringLiteral("mobile"), verified.isEmpty() ? profile->mobile : verified);
    player.insert(QStringLiteral("verified"), verified.isEmpty() ? 0 : 1);
    if (const QString social = m_profiles.socialIdOf(profile->userId); !social.isEmpty())
        player.insert(QStringLiteral("faceBookId"), social);
}

// Only a missing token changes the HTTP status, to 401. Other failures answer 200 with status -1
// in the body, so a caller has to read the body.
std::pair<int, QByteArray> PracticeSite::changeName(const PracticeWebPortal::FormFields& form, bool tokenGranted)
{
    if (!tokenGranted)
        return {401, status(-1, QStringLiteral("Phiên làm việc không hợp lệ, vui lòng mở lại ứng dụng"))};
    bool ok = false;
    const qint32 uid = PracticeWebPortal::field(form, "uid").toInt(&ok);
    // Trimmed before the check, so a name made only of spaces counts as empty and is turned down.
    const QString name = PracticeWebPortal::field(form, "name").trimmed();
    if (!ok || name.isEmpty())
        return {200, status(-1, QStringLiteral("Tên hiển thị không hợp lệ"))};
    if (!m_profiles.rename(uid, name))
        return {200, status(-1, QStringLiteral("Không tìm thấy người chơi"))};
    return {200, status(0, QStringLiteral("Đổi tên hiển thị thành công"))};
}
