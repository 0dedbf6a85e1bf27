#pragma once
#include <QByteArray>

/// What the notification dispatcher asks of the loaded table before a notice
/// is handled: whether every list in it fits the game at the table. A notice
/// it refuses changes nothing; the gate logs why.
class NoticeGate {
public:
    virtual ~NoticeGate() = default;

    /// The gate of the loaded table; none while no table is loaded.
    static inline NoticeGate* instance = nullptr;

    /// Whether notice `code` with `payLoad` may go to its handler.
    virtual bool admits(qint32 code, const QByteArray& payLoad) = 0;
};
