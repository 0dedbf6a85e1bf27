// The control commands that speak for a player: a table's chat, an emoticon, the world chat and a
// card lobby's chat box.
#include "PracticeControl.h"

// The line is split on spaces and the text joined again with single ones, so runs of spaces
// collapse: "5 seat:2 hello   there" makes the player at seat order 2 of table 5 say "hello
// there".
QString PracticeControl::say(const QString& rest)
{
    const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
    bool ok = false;
    const qint32 tableId = words.value(0).toInt(&ok);
    // The conditions before seated guard words[1]: it is read only once the table number has
    // parsed and at least three words are there, which also means the text is never empty.
    const std::optional<qint32> who = ok && words.size() >= 3 ? seated(tableId, words[1]) : std::nullopt;
    if (!who)
        return QStringLiteral("fail: say takes a table, one who sits there (an id or seat:N) and a text");
    const QString text = words.mid(2).join(QLatin1Char(' '));
    return m_portal.tables().say(tableId, *who, text) ? QStringLiteral("ok") : QStringLiteral("fail: nothing was said");
}

QString PracticeControl::emoticon(const QStringList& words)
{
    bool tableOk = false, numberOk = false;
    const qint32 tableId = words.value(0).toInt(&tableOk);
    const qint32 number = words.value(2).toInt(&numberOk);
    // Exactly three words are required here, unlike say, because nothing after the number is free
    // text.
    const std::optional<qint32> who = tableOk && words.size() == 3 ? seated(tableId, words[1]) : std::nullopt;
    if (!who || !numberOk)
        return QStringLiteral("fail: emoticon takes a table, one who sits there (an id or seat:N) and a number");
    return m_portal.tables().showEmoticon(tableId, *who, number) ? QStringLiteral("ok")
                                                                 : QStringLiteral("fail: no emoticon was shown");
}

// The first word is the speaker and the rest the text; demanding two words keeps words[0] valid
// and the text non-empty.
QString PracticeControl::world(const QString& rest)
{
    const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return QStringLiteral("fail: world takes who speaks (a user name or bot) and a text");
    return m_portal.chat().world(words[0], words.mid(1).join(QLatin1Char(' ')))
               ? QStringLiteral("ok")
               : QStringLiteral("fail: nobody of that name, or a line of no or over 200 characters");
}

QString PracticeControl::chatbox(const QString& rest)
{
    const QStringList words = rest.split(' ', Qt::SkipEmptyParts);
    bool ok = false;
    // On an empty line value(0) gives an empty string, toInt fails and ok stays false, so the
    // usage answer is returned.
    const qint32 lobby = words.value(0).toInt(&ok);
    if (!ok || words.size() < 3)
        return QStringLiteral("fail: chatbox takes a lobby, who speaks (a user name or bot) and a text");
    return m_portal.chat().chatBoxLine(lobby, words[1], words.mid(2).join(QLatin1Char(' ')))
               ? QStringLiteral("ok")
               : QStringLiteral("fail: no such lobby or nobody of that name, or a line of no or over 200 characters");
}
