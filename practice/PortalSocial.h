#pragma once
#include "GameServer.h"
#include "SocialBook.h"

#include <QJsonObject>
#include <QStringList>
#include <optional>

class AccountBook;
class PlayerProfiles;
class PortalLobby;
class PortalPlaces;
class PortalSessions;

/// The game server's social side: any player's record (a seated bot's too),
/// the avatar and the password of one's own, friendships, the mailbox with the
/// portal's own mails, the word a player sends the house, and the articles
/// (notices, events, guide) sent after each login.
class PortalSocial {
public:
    static constexpr quint8 getUserInfo = 5, updateAvatar = 6, addFriend = 41, getFriends = 42, sendMail = 43,
                            getMails = 44, changePassword = 46, readMail = 49, deleteMails = 50, feedback = 72,
                            deleteFriend = 83, articles = 123;
    static constexpr quint8 badRequest = 3, unknownPlayer = 4, refused = 1;
    /// The avatars a player may choose, "1" to this.
    static constexpr int avatarCount = 32;
    static constexpr int shortestPassword = 6, longestPassword = 18;
    /// What linking a social account earns once, booked by the account, and the cause its entry carries.
    static constexpr qint64 linkReward = 5'000;
    static constexpr qint32 linkCause = 5;
    /// The most a gift mail may hold.
    static constexpr qint64 maxGift = 100'000'000;

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        PortalPlaces& places;
        PortalLobby& lobby;
        QString bookFile;
    };
    explicit PortalSocial(const Parts& parts);

    SocialBook& book() { return m_book; }
    /// Puts a mail from the portal in a player's box (by user name); false for an unknown one.
    /// With a `reference`, the mail is put there once.
    bool mailFrom(const QString& username, const QString& title, const QString& content, const QString& reference = {});
    /// Books the reward of a fresh link once and mails its word; false when nothing was booked.
    bool rewardLink(const QString& username);
    /// The controls' `mail USERNAME TITLE CONTENT` and `gift USERNAME GOLD TITLE CONTENT` (a mail
    /// whose gold the player claims): an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);
    /// After a login: the welcome mail once and the articles to that connection.
    void signedIn(const QString& username);
    /// The articles' reply body.
    static QJsonObject articleList();

private:
    QString giftCommand(const QStringList& words);

    struct Person {
        qint32 id = 0;
        QString username;
        QString displayName;
        QString avatar;
        qint64 gold = 0;
        qint64 koin = 0;
        bool bot = false;
    };
    std::optional<Person> person(qint32 id) const;
    std::optional<Person> asker(const PortalRequest& request) const;
    ScriptedReply userInfo(const PortalRequest& request) const;
    ScriptedReply avatar(const PortalRequest& request);
    ScriptedReply password(const PortalRequest& request);
    ScriptedReply friendship(const PortalRequest& request, bool add);
    ScriptedReply friends(const PortalRequest& request) const;
    ScriptedReply mail(const PortalRequest& request);
    ScriptedReply mails(const PortalRequest& request) const;
    ScriptedReply read(const PortalRequest& request);
    ScriptedReply remove(const PortalRequest& request);
    ScriptedReply word(const PortalRequest& request);

    Parts m_parts;
    SocialBook m_book;
};
