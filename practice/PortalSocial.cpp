/*
 * Answers the social requests that clients send by code: a player's record, avatar and password
 * changes, friendships, the mailbox and feedback. The constructor ties the codes to private
 * handlers, which resolve the session to the player behind it, read or change the social book, the
 * profiles or the account book, and reply with 0 or an error code. The public calls put the
 * house's mails in a box, pay the link reward, greet a login and run two text commands. People are
 * looked up afresh for each request, while a mail keeps its sender as he was when it was sent.
 */
#include "PortalSocial.h"

#include "AccountBook.h"
#include "PlayerProfiles.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PortalSessions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {

/// An id as a number, whether the client wrote it as one or as text; 0 when it is neither.
qint64 idOf(const QJsonValue& value)
{
    // JSON numbers are doubles, so the cast drops a fraction: 7.9 becomes 7.
    if (value.isDouble())
        return static_cast<qint64>(value.toDouble());
    bool ok = false;
    // Spaces around the digits are allowed, so " 42 " gives 42. Text such as "12a" fails the
    // conversion, and a value that is neither number nor text becomes an empty string and fails
    // too; both end as 0.
    const qint64 id = value.toString().trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

// The sender on the mails of mailFrom, rewardLink, signedIn and giftCommand, so that they all show
// one name and avatar in the mailbox.
const SocialBook::Friend house{0, QStringLiteral("Hệ thống"), QStringLiteral("1")};
}  // namespace

// Of the parts, only the book file's path is copied; the rest are references and must outlive this
// object. The handlers capture `this`, so the object must also stay alive for as long as the
// server may call them.
PortalSocial::PortalSocial(const Parts& parts) : m_parts(parts), m_book(parts.bookFile)
{
    GameServer& server = parts.server;
    server.handle(getUserInfo, [this](const PortalRequest& request) { return userInfo(request); });
    server.handle(updateAvatar, [this](const PortalRequest& request) { return avatar(request); });
    server.handle(changePassword, [this](const PortalRequest& request) { return password(request); });
    // Adding and removing share one handler; the flag picks the action and the code of the reply.
    server.handle(addFriend, [this](const PortalRequest& request) { return friendship(request, true); });
    server.handle(deleteFriend, [this](const PortalRequest& request) { return friendship(request, false); });
    server.handle(getFriends, [this](const PortalRequest& request) { return friends(request); });
    server.handle(sendMail, [this](const PortalRequest& request) { return mail(request); });
    server.handle(getMails, [this](const PortalRequest& request) { return mails(request); });
    server.handle(readMail, [this](const PortalRequest& request) { return read(request); });
    server.handle(deleteMails, [this](const PortalRequest& request) { return remove(request); });
    server.handle(feedback, [this](const PortalRequest& request) { return word(request); });
}

// Looks for an account with a profile first, then for a bot seated in one of the lobbies. A bot is
// thus found only while it sits at a table. It comes back with koin 0 and the bot flag set, by
// which userInfo leaves out the social id and mail refuses it as a recipient.
std::optional<PortalSocial::Person> PortalSocial::person(qint32 id) const
{
    // Profiles are found by id and accounts by user name, so the profile's user name links the
    // two. The profile's display name wins, and the account's fills in when it is empty. If either
    // record is missing, the search goes on among the bots.
    if (const auto profile = m_parts.profiles.byId(id))
        if (const auto account = m_parts.accounts.find(profile->username))
            return Person{account->id, account->username,
                          profile->displayName.isEmpty() ? account->displayName : profile->displayName,
                          QString::number(profile->avatar), account->gold, account->koin};
    // Walks the seats of every table in every lobby, so an id that is no account's costs the full
    // search. The bot test leaves out a seated human whose account or profile was not found above.
    for (const PortalPlaces::Lobby& lobby : PortalPlaces::lobbies())
        for (const PortalPlaces::Table* table : m_parts.places.tablesOf(lobby.id))
            for (const PortalPlaces::Player& seated : table->players)
                if (seated.bot && seated.accountId == id)
                    return Person{id, seated.username, seated.displayName, QString::number(seated.avatar),
                                  seated.gold, 0, true};
    return std::nullopt;
}

// The player comes from the session and not from an id in the body, so a request acts only for the
// one who sent it. Unlike person, this needs no profile: without one, the account's display name
// and the avatar "1" are used. It is empty when no account belongs to the session's user name, and
// callers must test for that.
std::optional<PortalSocial::Person> PortalSocial::asker(const PortalRequest& request) const
{
    const auto account = m_parts.accounts.find(m_parts.sessions.usernameOf(request.sessionId));
    if (!account)
        return std::nullopt;
    const auto profile = m_parts.profiles.byId(account->id);
    return Person{account->id, account->username,
                  profile && !profile->displayName.isEmpty() ? profile->displayName : account->displayName,
                  profile ? QString::number(profile->avatar) : QStringLiteral("1"), account->gold, account->koin};
}

// Needs both an asker and a person behind "userId"; if either is missing, the answer is
// unknownPlayer. Others see id, name, avatar, gold and koin, and whether the asker counts them as
// a friend.
ScriptedReply PortalSocial::userInfo(const PortalRequest& request) const
{
    const auto me = asker(request);
    const auto shown = person(static_cast<qint32>(idOf(PortalPlaces::body(request).value(QLatin1String("userId")))));
    if (!me || !shown)
        return PortalPlaces::reply(getUserInfo, unknownPlayer);
    QJsonObject user{{QStringLiteral("id"), shown->id},
                     {QStringLiteral("displayName"), shown->displayName},
                     {QStringLiteral("avatar"), shown->avatar},
                     {QStringLiteral("gold"), shown->gold},
                     {QStringLiteral("koin"), shown->koin}};
    // A bot gets an empty social id without the profiles being asked.
    const QString social = shown->bot ? QString() : m_parts.profiles.socialIdOf(shown->id);
    QJsonObject body{{QStringLiteral("faceBookId"), social},
                     {QStringLiteral("isFriend"), m_book.isFriend(me->id, shown->id)}};
    if (shown->id == me->id) {
        // The phone and the wallet are the asker's own to see.
        const QString verified = m_parts.profiles.verifiedMobile(me->id);
        const auto profile = m_parts.profiles.byId(me->id);
        // A verified number wins over the one in the profile, which shows only while none is
        // verified. An asker without a profile gets an empty text. The "verified" flag below is 1
        // only in the first case.
        const QString mobile = verified.isEmpty() && profile ? profile->mobile : verified;
        user.insert(QStringLiteral("username"), me->username);
        user.insert(QStringLiteral("mobile"), mobile);
        user.insert(QStringLiteral("verified"), verified.isEmpty() ? 0 : 1);
        body.insert(QStringLiteral("mobile"), mobile);
        body.insert(QStringLiteral("wallet"), me->gold);
    }
    body.insert(QStringLiteral("user"), user);
    return PortalPlaces::reply(getUserInfo, 0, body);
}

// Reads the asker's whole profile, changes the avatar and hands the whole record back to be kept,
// so the other fields go back as they were read.
ScriptedReply PortalSocial::avatar(const PortalRequest& request)
{
    const auto me = asker(request);
    bool ok = false;
    // The number is expected as text: "12" converts, while a JSON number gives an empty string
    // here and is refused.
    const int chosen = PortalPlaces::body(request).value(QLatin1String("avatar")).toString().toInt(&ok);
    auto profile = me ? m_parts.profiles.byId(me->id) : std::nullopt;
    // Checked before the profile is changed. With avatarCount at 32, "1" and "32" pass, "0" and
    // "33" do not.
    if (!me || !ok || chosen < 1 || chosen > avatarCount)
        return PortalPlaces::reply(updateAvatar, unknownPlayer);
    // An account may have no profile yet; its first choice of avatar makes one from the account's
    // id and names.
    if (!profile)
        profile = PlayerProfiles::Profile{me->id, me->username, me->displayName, chosen, {}, {}};
    profile->avatar = chosen;
    return PortalPlaces::reply(updateAvatar, m_parts.profiles.keep(*profile) ? 0 : unknownPlayer);
}

// The session must have a user name, the new password must fit and the old one must be right. All
// these failures, and a failed write, get the same code, so the client does not learn which it
// was.
ScriptedReply PortalSocial::password(const PortalRequest& request)
{
    // Neither password is written anywhere but into the account book's hash.
    const QJsonObject body = PortalPlaces::body(request);
    const QString oldPassword = body.value(QLatin1String("oldPassword")).toString();
    const QString newPassword = body.value(QLatin1String("newPassword")).toString();
    const QString username = m_parts.sessions.usernameOf(request.sessionId);
    // The length counts UTF-16 units and both ends are included: 6 and 18 pass, 5 and 19 do not.
    // This is tested before authenticate runs, so a misfit costs no password check.
    const bool fits = newPassword.size() >= shortestPassword && newPassword.size() <= longestPassword;
    if (username.isEmpty() || !fits || !m_parts.accounts.authenticate(username, oldPassword))
        return PortalPlaces::reply(changePassword, refused);
    return PortalPlaces::reply(changePassword, m_parts.accounts.setPassword(username, newPassword) ? 0 : refused);
}

// The other side is found through person, so a bot can be befriended while it sits at a table.
ScriptedReply PortalSocial::friendship(const PortalRequest& request, bool add)
{
    const quint8 code = add ? addFriend : deleteFriend;
    const auto me = asker(request);
    const auto other = person(static_cast<qint32>(idOf(PortalPlaces::body(request).value(QLatin1String("friendId")))));
    if (!me)
        return PortalPlaces::reply(code, badRequest);
    // A player cannot be his own friend; his own id is answered like an unknown one.
    if (!other || other->id == me->id)
        return PortalPlaces::reply(code, unknownPlayer);
    // Befriending stores the other's name and avatar as they are now. friends falls back on this
    // copy once the id can no longer be found.
    const bool done = add ? m_book.befriend(me->id, {other->id, other->displayName, other->avatar})
                          : m_book.unfriend(me->id, other->id);
    return PortalPlaces::reply(code, done ? 0 : badRequest);
}

ScriptedReply PortalSocial::friends(const PortalRequest& request) const
{
    const auto me = asker(request);
    if (!me)
        return PortalPlaces::reply(getFriends, badRequest);
    QJsonArray list;
    for (const SocialBook::Friend& kept : m_book.friendsOf(me->id)) {
        // A friend with an account shows as he is now; one of the portal's own as he was.
        const auto now = person(kept.id);
        // An id that person no longer finds, such as a bot that has left its table, still gets an
        // entry: the kept name and avatar, with gold 0.
        list.append(QJsonObject{{QStringLiteral("id"), kept.id},
                                {QStringLiteral("displayName"), now ? now->displayName : kept.displayName},
                                {QStringLiteral("avatar"), now ? now->avatar : kept.avatar},
                                {QStringLiteral("gold"), now ? now->gold : 0}});
    }
    return PortalPlaces::reply(getFriends, 0, {{QStringLiteral("friends"), list}});
}

// A player's mail can go only to an account. A bot is answered like an unknown player, even while
// it is seated.
ScriptedReply PortalSocial::mail(const PortalRequest& request)
{
    const QJsonObject body = PortalPlaces::body(request);
    const auto me = asker(request);
    const auto to = person(static_cast<qint32>(idOf(body.value(QLatin1String("userId")))));
    if (!me)
        return PortalPlaces::reply(sendMail, badRequest);
    if (!to || to->bot)
        return PortalPlaces::reply(sendMail, unknownPlayer);
    // The mail belongs to the recipient and carries the sender's name and avatar of this moment,
    // so a later change of name does not show in it. An id of 0 from the book is answered as a bad
    // request.
    const qint64 id = m_book.post({.ownerId = to->id,
                                   .type = SocialBook::playerMail,
                                   .title = body.value(QLatin1String("title")).toString(),
                                   .content = body.value(QLatin1String("message")).toString(),
                                   .sender = {me->id, me->displayName, me->avatar}});
    return PortalPlaces::reply(sendMail, id ? 0 : badRequest);
}

// The owner of the box is taken from the session, so no request can name another player's box.
ScriptedReply PortalSocial::mails(const PortalRequest& request) const
{
    const auto me = asker(request);
    if (!me)
        return PortalPlaces::reply(getMails, badRequest);
    QJsonArray list;
    for (const SocialBook::Mail& kept : m_book.mailsOf(me->id))
        list.append(QJsonObject{{QStringLiteral("id"), kept.id},
                                {QStringLiteral("type"), kept.type},
                                {QStringLiteral("status"), kept.status},
                                {QStringLiteral("title"), kept.title},
                                {QStringLiteral("content"), kept.content},
                                {QStringLiteral("createdDate"), kept.createdDate},
                                {QStringLiteral("sender"), QJsonObject{{QStringLiteral("id"), kept.sender.id},
                                                                       {QStringLiteral("displayName"), kept.sender.displayName},
                                                                       {QStringLiteral("avatar"), kept.sender.avatar}}}});
    return PortalPlaces::reply(getMails, 0, {{QStringLiteral("messages"), list}});
}

// The book gets the asker's id along with the mail's, and its false becomes unknownPlayer. A
// missing or unreadable "msgId" goes on as 0.
ScriptedReply PortalSocial::read(const PortalRequest& request)
{
    const auto me = asker(request);
    const qint64 id = idOf(PortalPlaces::body(request).value(QLatin1String("msgId")));
    if (!me)
        return PortalPlaces::reply(readMail, badRequest);
    return PortalPlaces::reply(readMail, m_book.markRead(me->id, id) ? 0 : unknownPlayer);
}

// Takes many ids in one text, split at the commas. Parts that are no positive number are skipped:
// "3, x, -1,7" asks for 3 and 7. With no usable id the request is refused, and if the book removes
// none of them the answer is unknownPlayer.
ScriptedReply PortalSocial::remove(const PortalRequest& request)
{
    const auto me = asker(request);
    if (!me)
        return PortalPlaces::reply(deleteMails, badRequest);
    QList<qint64> ids;
    for (const QString& word : PortalPlaces::body(request).value(QLatin1String("msgIds")).toString().split(QLatin1Char(','))) {
        bool ok = false;
        const qint64 id = word.trimmed().toLongLong(&ok);
        if (ok && id > 0)
            ids << id;
    }
    if (ids.isEmpty())
        return PortalPlaces::reply(deleteMails, badRequest);
    // Only the asker's own go; another's id deletes nothing.
    return PortalPlaces::reply(deleteMails, m_book.remove(me->id, ids) > 0 ? 0 : unknownPlayer);
}

// The text is trimmed before the test, so a message of spaces alone is refused as empty.
ScriptedReply PortalSocial::word(const PortalRequest& request)
{
    const auto me = asker(request);
    const QJsonObject body = PortalPlaces::body(request);
    const QString content = body.value(QLatin1String("content")).toString().trimmed();
    if (!me || content.isEmpty())
        return PortalPlaces::reply(feedback, badRequest);
    // A "type" that is missing or not a number is handed on as 0.
    return PortalPlaces::reply(feedback, m_book.keepFeedback(me->id, body.value(QLatin1String("type")).toInt(), content) ? 0
                                                                                                            : badRequest);
}

// True needs both a known user name and an id other than 0 from the book. The type is not set
// here, so these mails carry the book's default.
bool PortalSocial::mailFrom(const QString& username, const QString& title, const QString& content,
                            const QString& reference)
{
    const auto account = m_parts.accounts.find(username);
    return account
           && m_book.post({.ownerId = account->id, .title = title, .content = content, .sender = house}, reference) != 0;
}

// The order counts: first the payment is booked, then an open connection hears the new balance,
// then the mail is written. The booking decides, and without a Booked result neither notice nor
// mail goes out.
bool PortalSocial::rewardLink(const QString& username)
{
    const auto account = m_parts.accounts.find(username);
    if (!account)
        return false;
    // The reference is the account's id, so linking again presents the same kind and reference,
    // whichever social account is linked.
    const QString reference = QString::number(account->id);
    qint64 total = 0;
    const auto booked = m_parts.accounts.bookPayment(
        {.accountId = account->id, .kind = QStringLiteral("link"), .reference = reference, .amount = linkReward,
         .type = linkCause},
        &total);
    if (booked != AccountBook::PaymentResult::Booked)
        return false;
    // A session of 0 means the player is not connected; he then gets no notice, but still the gold
    // and the mail.
    if (const qint32 session = m_parts.sessions.sessionOf(username))
        m_parts.lobby.notify(PortalLobby::moneyChanged,
                             QJsonDocument(PortalLobby::moneyBody(total, linkReward, linkCause)).toJson(QJsonDocument::Compact),
                             session);
    // The prefix keeps this mail's reference apart from the welcome's: for account 12 they are
    // "link:12" and "welcome:12".
    m_book.post({.ownerId = account->id,
                 .title = QStringLiteral("Thưởng liên kết tài khoản"),
                 .content = QStringLiteral("Bạn đã liên kết tài khoản Facebook và nhận %1 Xu.").arg(linkReward),
                 .sender = house},
                QStringLiteral("link:") + reference);
    return true;
}

// Can run at each login, because the reference is the same for an account each time and so lets
// the welcome mail in only once.
void PortalSocial::signedIn(const QString& username)
{
    if (const auto account = m_parts.accounts.find(username))
        m_book.post({.ownerId = account->id,
                     .title = QStringLiteral("Chào mừng bạn đến với Halvex"),
                     .content = QStringLiteral("Chúc bạn những ván bài vui vẻ. Hộp thư này nhận thư của bạn bè và quà "
                                               "của hệ thống."),
                     .sender = house},
                    QStringLiteral("welcome:") + QString::number(account->id));
    // After the login's own reply, which the connection reads first.
    QTimer::singleShot(0, &m_parts.server, [this, username] {
        // The session is looked up when the timer fires, not when it is set: a player gone by then
        // gets nothing, and one with a newer session gets the articles there. With the server as
        // context, the call is dropped if the server is destroyed first.
        if (const qint32 session = m_parts.sessions.sessionOf(username))
            m_parts.server.pushTo(session, PortalPlaces::reply(articles, 0, articleList()));
    });
}

// An empty result means the command is not one of these two, so the caller can try it elsewhere.
// Otherwise the text starts with "ok" or "fail".
std::optional<QString> PortalSocial::perform(const QString& command, const QStringList& words)
{
    if (command == QLatin1String("gift"))
        return giftCommand(words);
    if (command != QLatin1String("mail"))
        return std::nullopt;
    if (words.size() < 3)
        return QStringLiteral("fail: mail USERNAME TITLE CONTENT");
    // A title is one word, "_" standing for a space; "\n" in the content is a line break.
    QString content = words.mid(2).join(QLatin1Char(' '));
    // Searches for the two characters backslash and n as typed in a one-line command, and puts a
    // real line break in their place.
    content.replace(QLatin1String("\\n"), QLatin1String("\n"));
    QString title = words[1];
    title.replace(QLatin1Char('_'), QLatin1Char(' '));
    return mailFrom(words[0], title, content) ? QStringLiteral("ok") : QStringLiteral("fail: no such account");
}

// The checks run from words and amount to the account, and the first that fails gives the answer.
// Everything from the fourth word on is content.
QString PortalSocial::giftCommand(const QStringList& words)
{
    bool numeric = false;
    // With fewer than four words `numeric` stays false, so a short command and an unreadable
    // amount both end in the usage line below.
    const qint64 gold = words.size() >= 4 ? words[1].toLongLong(&numeric) : 0;
    if (!numeric || gold <= 0 || gold > maxGift)
        return QStringLiteral("fail: gift USERNAME GOLD TITLE CONTENT (GOLD 1 to %1)").arg(maxGift);
    const auto account = m_parts.accounts.find(words[0]);
    if (!account)
        return QStringLiteral("fail: no such account");
    QString title = words[2];
    title.replace(QLatin1Char('_'), QLatin1Char(' '));
    const QString content = words.mid(3).join(QLatin1Char(' '));
    // The gold travels with the mail; nothing is booked to the account here.
    return m_book.postGift({.ownerId = account->id, .title = title, .content = content, .sender = house}, gold) != 0
               ? QStringLiteral("ok")
               : QStringLiteral("fail: the gift was not kept");
}
