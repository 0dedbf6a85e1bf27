#pragma once
#include "SqliteFile.h"

#include <QList>
#include <QString>

/// The slot machines' spins, for the histories: in the account book's file, in
/// a table of their own, each spin kept once under its settlement number. A
/// player's own spins and every fund won are read from it. Every statement
/// binds its values.
class SlotSpinRecords {
public:
    /// What a spin came to, as the history names it.
    enum Code : qint32 { Lost = 0, Fund = 1, Free = 2, Won = 3 };

    struct Spin {
        qint64 id = 0;
        qint32 accountId = 0;
        QString name;
        qint32 lobbyId = 0;
        qint32 roomId = 0;
        QString time;
        /// The line bet; what was taken and what was paid.
        qint64 bet = 0;
        qint64 sub = 0;
        qint64 add = 0;
        qint32 code = Lost;
    };

    explicit SlotSpinRecords(const QString& path);
    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_file.error(); }

    /// False when a spin of that number is kept already or the file refused it.
    bool keep(const Spin& spin);
    /// A player's spins at a lobby's machines, newest first, `count` at most.
    QList<Spin> newest(qint32 accountId, qint32 lobbyId, qsizetype count) const;
    /// The funds won at a lobby's machines, newest first, `count` at most.
    QList<Spin> fundWins(qint32 lobbyId, qsizetype count) const;

private:
    QList<Spin> select(const QString& where, const QVariantList& values, qsizetype count) const;

    SqliteFile m_file;
};
