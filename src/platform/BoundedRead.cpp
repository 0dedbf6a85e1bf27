/*
 * Judges the size by asking for one extra byte, then counting.
 */
#include "BoundedRead.h"

std::optional<QByteArray> readAtMost(QIODevice& device, qint64 limit)
{
    QByteArray data = device.read(limit + 1);
    if (data.size() > limit)
        return std::nullopt;
    return data;
}
