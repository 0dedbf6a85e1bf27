#pragma once
#include <QByteArray>

/// Whether two secrets' bytes are the same, compared without stopping at the
/// first difference, so the time taken tells nothing of where they differ.
inline bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference = static_cast<char>(difference | (a[i] ^ b[i]));
    return difference == 0;
}
