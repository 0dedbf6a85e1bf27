#include "TimeOutHelper.h"

#include <algorithm>

bool TimeOutHelper::Start(const QString& key, RoutineHandle handle)
{
    if (IsWorking(key))
        return false;
    handleDict.insert(key, std::move(handle));
    return true;
}

void TimeOutHelper::Remove(const QString& key) { handleDict.remove(key); }

bool TimeOutHelper::IsWorking(const QString& key) const
{
    const auto entry = handleDict.constFind(key);
    return entry != handleDict.cend() && entry->running();
}

bool TimeOutHelper::AnyWorking() const
{
    return std::any_of(handleDict.cbegin(), handleDict.cend(), [](const RoutineHandle& h) { return h.running(); });
}

std::optional<RoutineHandle> TimeOutHelper::TryGetValue(const QString& key) const
{
    if (!IsWorking(key))
        return std::nullopt;
    return handleDict.value(key);
}

void TimeOutHelper::Clear() { handleDict.clear(); }
