#pragma once
#include <QByteArray>
#include <QStringList>
#include <optional>

/// The files of a resource bundle (`rcc --binary`), read from its bytes: their
/// paths from its root, sorted; none where the bytes are not such a bundle or
/// its tree points outside them.
/// A bundle's listing was read through the registered resources, which read
/// each file's size where its data starts: every such read brings the pages
/// round it into memory, so the listing alone made a whole bundle of sounds
/// resident (2.9 MiB) though none was played. Its tree and names lie in a few
/// pages of their own.
std::optional<QStringList> resourceListing(const QByteArray& bundle);
