#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

/// The one-time codes the portal sends to players' phones: one live code an
/// account, with the number it went to. A code lives five minutes and three
/// wrong tries void it; a road may fix the next code.
class OneTimeCodes {
public:
    static constexpr qint64 lifeSeconds = 5 * 60;
    static constexpr int wrongTriesAllowed = 3;
    /// Codes a user may be sent within `windowSeconds`, where a window is asked for.
    static constexpr int codesPerWindow = 3;
    static constexpr qint64 windowSeconds = 10 * 60;

    enum class Check { Accepted, Wrong, NoCode };

    explicit OneTimeCodes(std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); })
        : m_now(std::move(now))
    {
    }

    /// Whether `username` was sent as many codes as a window allows.
    bool tooMany(const QString& username) const;
    /// A fresh code for `username`, sent to `mobile`; it replaces the last one.
    QString issue(const QString& username, const QString& mobile);
    /// Checks `code`; an accepted code is used up, and hands back the number it went to.
    Check take(const QString& username, const QString& code, QString* mobile = nullptr);
    /// The live code of `username`; empty if none.
    QString last(const QString& username) const;
    /// The next code issued, to anyone, is `code`.
    void fixNext(const QString& code) { m_fixed = code; }

private:
    struct Sent {
        QString code;
        QString mobile;
        QDateTime issued;
        int wrongTries = 0;
    };
    const Sent* live(const QString& key) const;

    std::function<QDateTime()> m_now;
    QHash<QString, Sent> m_codes;                // by lower-case user name
    QHash<QString, QList<QDateTime>> m_history;  // when each was sent a code
    std::optional<QString> m_fixed;
};
