#pragma once
#include <QString>
#include <memory>

class SoundSystem;

/// The sound system's library, loaded at the first sound instead of linked:
/// linked, the platform's media libraries came into memory at launch, though
/// nothing on the way to the login plays a sound. The library is found by its
/// base name beside the program; one that is missing, or is not ours, leaves
/// the game silent, with one line in the log.
class SoundLibrary {
public:
    /// A new sound system, or none where the library cannot be had.
    static std::unique_ptr<SoundSystem> open();
    /// Where the library is looked for: its base name in the program's own folder, unless set.
    static QString path();
    /// Looks for the library at `path` from the next open() on; empty: beside the program again.
    /// A library loaded before stays loaded, for the sound systems it made.
    static void setPath(const QString& path);
};
