#pragma once
#include "Routine.h"

#include <QHash>
#include <QString>
#include <optional>

/// The running time-outs of one client, by pending key. While a key is here a
/// request of that kind is in flight and a repeat is dropped. The registry
/// belongs to its client and ends with it, and a key whose routine has ended
/// by any path reads as absent, so no request kind is ever blocked for good.
class TimeOutHelper {
public:
    /// Registers `handle` under `key`; false, keeping the running entry, when the key is taken.
    bool Start(const QString& key, RoutineHandle handle);
    void Remove(const QString& key);
    bool IsWorking(const QString& key) const;
    /// Whether any request still waits for its answer.
    bool AnyWorking() const;
    std::optional<RoutineHandle> TryGetValue(const QString& key) const;
    void Clear();

private:
    QHash<QString, RoutineHandle> handleDict;
};
