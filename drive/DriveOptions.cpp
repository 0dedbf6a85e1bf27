/*
 * Turns the command line and the patience variable's text into a DriveOptions, or into a message
 * saying what is wrong. Parsing and the usage text both build the same Parser, so the help lists
 * exactly the options that are read. The first problem found ends the parse, and the half-filled
 * options are dropped with it.
 */
#include "DriveOptions.h"

#include <QCommandLineParser>

namespace {

// The options are members because parse() asks for each by its object; they are initialised before
// the constructor body hands them to the parser.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption settings{QStringLiteral("settings"),
                                QStringLiteral("Drives the app on the portal of FILE, in real time."),
                                QStringLiteral("FILE")};
    QCommandLineOption dataDir{QStringLiteral("data-dir"), QStringLiteral("Keeps the app's data in DIR."),
                               QStringLiteral("DIR")};
    QCommandLineOption seed{QStringLiteral("seed"), QStringLiteral("Seeds the run with N, so that it repeats exactly."),
                            QStringLiteral("N")};
    QCommandLineOption qml{QStringLiteral("qml"),
                           QStringLiteral("Opens FILE, a QML item, in the app's window in place of its scenes."),
                           QStringLiteral("FILE")};
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")};

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Drives the app a step a line, from SCRIPT or standard input, answering each step with ok or fail.\n"
            "HALVEX_DRIVE_PATIENCE=N (1 to 20) lets every step wait N times its time-out, for a busy machine."));
        parser.addOptions({settings, qml, dataDir, seed, help});
        parser.addPositionalArgument(QStringLiteral("SCRIPT"), QStringLiteral("The steps to take."),
                                     QStringLiteral("[SCRIPT]"));
    }
};

}  // namespace

std::variant<DriveOptions, QString> DriveOptions::parse(const QStringList& arguments, const QString& patience)
{
    Parser p;
    if (!p.parser.parse(arguments))
        return p.parser.errorText();
    DriveOptions options;
    // Help is only noted here: the checks below still run, so a malformed seed beside it returns
    // the error.
    options.help = p.parser.isSet(p.help);
    options.settingsFile = p.parser.value(p.settings);
    options.dataDir = p.parser.value(p.dataDir);
    options.qml = p.parser.value(p.qml);
    // A portal runs on its own time; a QML item is read on the app's stepped clock.
    if (!options.qml.isEmpty() && !options.settingsFile.isEmpty())
        return QStringLiteral("--qml opens an item on the app's own clock, without --settings");
    // Asks isSet and not whether the value is empty, so that an absent seed stays nullopt while an
    // empty one is refused. "12x" and "-1" fail the conversion too.
    if (p.parser.isSet(p.seed)) {
        bool ok = false;
        options.seed = p.parser.value(p.seed).toULongLong(&ok);
        if (!ok)
            return QStringLiteral("--seed takes a whole number, not \"%1\"").arg(p.parser.value(p.seed));
    }
    if (!patience.isEmpty()) {
        bool ok = false;
        options.patience = patience.toDouble(&ok);
        // Both ends are allowed: "1" and "20" pass, "0.5" and "21" are refused.
        if (!ok || options.patience < 1 || options.patience > 20)
            return QStringLiteral("%1 is a number from 1 to 20, not \"%2\"").arg(QLatin1String(patienceVariable), patience);
    }
    // The program's name is not among these; QCommandLineParser has already skipped it.
    const QStringList positional = p.parser.positionalArguments();
    if (positional.size() > 1)
        return QStringLiteral("one script at most, got %1").arg(positional.size());
    if (!positional.isEmpty())
        options.script = positional.front();
    return options;
}

QString DriveOptions::usage()
{
    Parser p;
    return p.parser.helpText();
}
