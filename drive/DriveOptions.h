#pragma once
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

/// The driving tool's command line:
///   halvex-drive [--settings FILE | --qml FILE] [--data-dir DIR] [--seed N] [SCRIPT]
/// and HALVEX_DRIVE_PATIENCE from the environment.
struct DriveOptions {
    /// The environment variable that multiplies every step's time-out.
    static constexpr const char* patienceVariable = "HALVEX_DRIVE_PATIENCE";

    QString settingsFile;
    QString dataDir;
    std::optional<quint64> seed;
    /// A QML item to open in place of the app's scenes, for widgets that no
    /// screen shows yet; empty for the app itself.
    QString qml;
    /// The script to read; standard input when empty.
    QString script;
    bool help = false;
    /// How many times its usual time-out a step waits before it fails (1 to 20).
    double patience = 1.0;

    /// With a settings file the app talks to a portal outside the process, on
    /// its own time, so the drive runs in real time too.
    bool realTime() const { return !settingsFile.isEmpty(); }

    /// Reads `arguments` (the program's name first), or says what is wrong with them.
    /// `patience` is HALVEX_DRIVE_PATIENCE as set, empty when it is not.
    static std::variant<DriveOptions, QString> parse(const QStringList& arguments, const QString& patience = {});
    static QString usage();
};
