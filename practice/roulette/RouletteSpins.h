#pragma once
#include "SqliteFile.h"

#include <QList>
#include <QString>
#include <optional>

/// Every player's roulette spins, for his history: in the account book's
/// file, in a table of their own, so a restarted portal still answers with
/// them. Every statement binds its values.
class RouletteSpins {
public:
    /// One spin as the history shows it.
    struct Spin {
        qint32 id = 0;
        QString time;
        qint64 staked = 0;
        qint64 returned = 0;
    };

    explicit RouletteSpins(const QString& path);
    RouletteSpins(const RouletteSpins&) = delete;
    RouletteSpins& operator=(const RouletteSpins&) = delete;

    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_file.error(); }

    /// Keeps a spin of `accountId` (its id is the file's next); the spin, or none when the file refused it.
    std::optional<Spin> keep(qint32 accountId, const QString& time, qint64 staked, qint64 returned);
    /// The account's spins, newest first, `count` at most.
    QList<Spin> newest(qint32 accountId, qsizetype count) const;

private:
    SqliteFile m_file;
};
