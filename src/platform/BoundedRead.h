#pragma once
#include <QByteArray>
#include <QIODevice>
#include <optional>

/// The most a settings file or a stored file may hold: anything larger is
/// refused unread, so a wrong path (a device, a huge log) cannot take the memory.
inline constexpr qint64 storedFileLimit = 1024 * 1024;

/// What is left in `device`, open for reading, when it is at most `limit`
/// bytes; none when there is more. Reads at most one byte past the limit.
std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit = storedFileLimit);
