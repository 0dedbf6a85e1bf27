/*
 * Issues one-time codes, checks them and limits how often they are sent. User names are lowered
 * before every lookup, so Anna and anna share one code and one history. The sending limit is only
 * reported, so a caller who wants it must ask before issuing.
 */
#include "OneTimeCodes.h"

#include <QRandomGenerator>

bool OneTimeCodes::tooMany(const QString& username) const
{
    const QDateTime since = m_now().addSecs(-windowSeconds);
    int recent = 0;
    for (const QDateTime& sent : m_history.value(username.toLower()))
        recent += sent > since ? 1 : 0;
    return recent >= codesPerWindow;
}

QString OneTimeCodes::issue(const QString& username, const QString& mobile)
{
    const QString key = username.toLower();
    // The upper bound is excluded, so a drawn code has six digits, 100000 to 999999.
    QString code = m_fixed ? *std::exchange(m_fixed, std::nullopt)
                           : QString::number(QRandomGenerator::system()->bounded(100000, 1000000));
    m_codes.insert(key, {code, mobile, m_now(), 0});
    m_history[key].append(m_now());
    return code;
}

const OneTimeCodes::Sent* OneTimeCodes::live(const QString& key) const
{
    const auto found = m_codes.constFind(key);
    // A code is still live at exactly 300 seconds and gone at 301.
    if (found == m_codes.cend() || found->issued.secsTo(m_now()) > lifeSeconds)
        return nullptr;
    return &*found;
}

OneTimeCodes::Check OneTimeCodes::take(const QString& username, const QString& code, QString* mobile)
{
    const QString key = username.toLower();
    if (!live(key)) {
        m_codes.remove(key);
        return Check::NoCode;
    }
    Sent& sent = m_codes[key];
    if (code.isEmpty() || code != sent.code) {
        // The third wrong try still answers Wrong; the one after it finds no code.
        if (++sent.wrongTries >= wrongTriesAllowed)
            m_codes.remove(key);
        return Check::Wrong;
    }
    // Copied before the removal, which ends the entry that `sent` refers to.
    if (mobile)
        *mobile = sent.mobile;
    m_codes.remove(key);
    return Check::Accepted;
}

QString OneTimeCodes::last(const QString& username) const
{
    const Sent* sent = live(username.toLower());
    return sent ? sent->code : QString();
}
