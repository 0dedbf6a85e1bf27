#pragma once
#include <iosfwd>

class QmlWarnings;
class Drive;

/// Reads steps a line at a time and answers each as soon as it is done, so
/// that a script can come from a file or be typed while the app runs.
class ScriptRunner {
public:
    ScriptRunner(Drive& drive, const QmlWarnings& warnings, std::ostream& out, std::ostream& log)
        : m_drive(drive), m_warnings(warnings), m_out(out), m_log(log)
    {
    }

    /// Runs every step of `input` and returns the exit status: 0 when every
    /// step passed and QML never warned, 1 otherwise.
    int run(std::istream& input);

private:
    Drive& m_drive;
    const QmlWarnings& m_warnings;
    std::ostream& m_out;
    std::ostream& m_log;
    int m_failed = 0;
};
