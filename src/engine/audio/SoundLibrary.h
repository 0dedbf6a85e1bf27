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
    /// A new sound system, or none where the library cannot be had. The first loads the library,
    /// or waits for a load begun ahead to end; its code is entered here, on the calling thread.
    static std::unique_ptr<SoundSystem> open();
    /// Begins loading the library on a worker thread, once, so that the first open() has only its
    /// entry to make: loading it, and the platform's media libraries it needs, takes milliseconds.
    static void loadAhead();
    /// Whether open() would wait for no load: one begun ahead has ended, or open() has run.
    static bool loadedAhead();
    /// Where the library is looked for: its base name in the program's own folder, unless set.
    static QString path();
    /// Looks for the library at `path` from the next open() on; empty: beside the program again.
    /// A library loaded before stays loaded, for the sound systems it made.
    static void setPath(const QString& path);
};
