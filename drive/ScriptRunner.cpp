/*
 * Feeds each script line through Script::parse to the drive, writing answers to one stream and the
 * reasons for failures to the other; a failed step does not stop the run.
 */
#include "ScriptRunner.h"

#include "QmlWarnings.h"
#include "Drive.h"

#include <istream>
#include <ostream>
#include <string>

int ScriptRunner::run(std::istream& input)
{
    std::string raw;
    // Blank and comment lines are counted too, so the number matches the line in the script.
    for (int number = 1; std::getline(input, raw); ++number) {
        const ParsedLine parsed = Script::parse(QString::fromStdString(raw));
        if (!parsed.step && parsed.error.isEmpty())
            continue;
        const Answer answer = parsed.step ? m_drive.perform(*parsed.step) : Answer::failure(parsed.error);
        // endl flushes, so whoever types the steps sees each answer before the next line is read.
        m_out << answer.line().toStdString() << std::endl;
        if (!answer.ok) {
            ++m_failed;
            m_log << "line " << number << ": " << QString::fromStdString(raw).trimmed().toStdString() << ": "
                  << answer.detail.toStdString() << std::endl;
            // What the screen showed as the step failed, to read beside the reason.
            m_log << "the screen shows: " << m_drive.screen().texts().join(QStringLiteral(" | ")).toStdString()
                  << std::endl;
        }
    }
    if (m_warnings.count() > 0)
        m_log << "QML warned " << m_warnings.count() << (m_warnings.count() == 1 ? " time" : " times") << std::endl;
    return m_failed > 0 || m_warnings.count() > 0 ? 1 : 0;
}
