#pragma once
#include "SqliteFile.h"

#include <QList>
#include <QString>
#include <optional>

/// The players' friendships and mailboxes, in the account book's file, in
/// tables of their own; every statement binds its values. A friend is kept
/// with the name and avatar he had when he was added, so that one of the
/// portal's own players, who has no account, still shows in the list.
class SocialBook {
public:
    struct Friend {
        qint32 id = 0;
        QString displayName;
        QString avatar;
    };
    /// The kinds of a mail, as the client reads them.
    static constexpr int systemMail = 0;
    static constexpr int giftMail = 1;
    static constexpr int playerMail = 3;
    struct Mail {
        qint64 id = 0;
        qint32 ownerId = 0;
        int type = systemMail;
        /// 0 unread, 1 read.
        int status = 0;
        QString title;
        QString content;
        QString createdDate;
        Friend sender;
    };

    explicit SocialBook(const QString& path);
    SocialBook(const SocialBook&) = delete;
    SocialBook& operator=(const SocialBook&) = delete;
    bool isOpen() const { return m_file.isOpen(); }

    bool befriend(qint32 ownerId, const Friend& other);
    bool unfriend(qint32 ownerId, qint32 friendId);
    bool isFriend(qint32 ownerId, qint32 friendId) const;
    QList<Friend> friendsOf(qint32 ownerId) const;

    /// Puts a mail in its owner's box; its id, or 0 when refused. A mail with a
    /// `reference` is put there once: a second with the same reference is not.
    qint64 post(const Mail& mail, const QString& reference = {});
    /// Puts a mail holding `gold` for its owner to claim; its id, or 0 when refused.
    qint64 postGift(Mail mail, qint64 gold, const QString& reference = {});
    /// The gold a gift mail of the owner's still holds; none for a mail not his, or taken.
    std::optional<qint64> giftOf(qint32 ownerId, qint64 mailId) const;
    /// A gift claimed stays in the box as a plain read mail.
    bool giftTaken(qint32 ownerId, qint64 mailId);
    /// The owner's mails, newest first.
    QList<Mail> mailsOf(qint32 ownerId) const;
    /// Marks the owner's own mail read; false for a mail that is not his.
    bool markRead(qint32 ownerId, qint64 mailId);
    /// Deletes those of `mailIds` that are the owner's own; how many went.
    int remove(qint32 ownerId, const QList<qint64>& mailIds);

    /// A player's word to the house, kept as written.
    bool keepFeedback(qint32 userId, int type, const QString& content);
    int feedbackCount() const;

private:
    SqliteFile m_file;
};
