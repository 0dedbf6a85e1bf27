/*
 * Derives the badge count, list rows, prize card and typed player id from plain values without
 * touching a screen, and keeps the running unread count in UnreadCount.
 */
#include "Mailbox.h"

#include <QRegularExpression>

namespace Mailbox {
int unreadCount(const QList<Message>& mail)
{
    return static_cast<int>(std::count_if(mail.cbegin(), mail.cend(), [](const Message& one) {
        return one.type == static_cast<int>(MesType::NORMAL) && one.status == 0;
    }));
}

QList<Row> rows(const QList<Message>& mail)
{
    QList<Row> made;
    for (qsizetype i = 0; i < mail.size(); ++i) {
        const Message& one = mail[i];
        made.append({static_cast<int>(i), one.id, one.title, one.createdDate, one.status != 1});
    }
    return made;
}

std::optional<PrizeCard> prizeCard(const QString& content)
{
    // For a content of title, code marker, code, serial marker, serial, parts[0] is the title and
    // parts[1] holds the rest. Without a serial marker the serial comes out empty.
    const QStringList parts = content.split(QString::fromUtf8(Message::cardCodeMarker));
    if (parts.size() < 2)
        return std::nullopt;
    const QStringList card = parts[1].split(QString::fromUtf8(Message::cardSerialMarker));
    return PrizeCard{parts[0], card.value(0), card.value(1)};
}

std::optional<qint32> typedRecipient(const QString& typed)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,10}$"));
    const QString id = typed.trimmed();
    if (!digits.match(id).hasMatch())
        return std::nullopt;
    // Ten digits can still overflow a qint32: 9999999999 passes the pattern but fails toInt. Zero
    // is refused too.
    bool ok = false;
    const qint32 value = id.toInt(&ok);
    return ok && value > 0 ? std::optional<qint32>(value) : std::nullopt;
}
}  // namespace Mailbox

bool UnreadCount::take(qint32 result, const QList<Message>& mail)
{
    // A nonzero result is a refusal.
    if (result != 0)
        return false;
    m_count = Mailbox::unreadCount(mail);
    return true;
}

bool UnreadCount::lower()
{
    if (m_count <= 0)
        return false;
    --m_count;
    return true;
}
