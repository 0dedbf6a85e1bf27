#pragma once
#include "records/SocialRecords.h"

#include <QList>
#include <QString>
#include <optional>

/// What the mailbox makes of a mail list, apart from its screens: the unread
/// count of the badge, the rows of the list, and a won card out of a mail's
/// content. A card's code and serial go nowhere but the prize card.
namespace Mailbox {
enum class MesType { NORMAL = 0, CLAIMABLE = 1, ADMIN = 2, USER = 3 };
enum class FeedbackType { USER_INTERFACE = 0, GAME = 1, ACCOUNT = 2, OTHER = 3 };

/// The badge counts the house's own unread mails.
int unreadCount(const QList<Message>& mail);

/// One row of the list: its mail's place in the whole list and its id.
struct Row {
    int position = 0;
    qint32 id = 0;
    QString title;
    QString createdDate;
    bool bold = false;
};
/// A row for every mail, those that carry a reward to claim too: opened, they offer the claim.
QList<Row> rows(const QList<Message>& mail);

struct PrizeCard {
    QString title;
    QString cardCode;
    QString cardSerial;
};
/// The card a mail's content carries after its code marker; none for a plain mail.
std::optional<PrizeCard> prizeCard(const QString& content);

/// The recipient typed into the mail form: a player id, digits only; none otherwise.
std::optional<qint32> typedRecipient(const QString& typed);
}  // namespace Mailbox

/// The unread count on the mail button: replaced by each mail list, lowered
/// by one for each unread mail opened, never below zero.
class UnreadCount {
public:
    /// A list from a refused reply leaves the count as it was; false then.
    bool take(qint32 result, const QList<Message>& mail);
    /// One unread mail was opened; false when there was none left to count.
    bool lower();
    int count() const { return m_count; }

private:
    int m_count = 0;
};
