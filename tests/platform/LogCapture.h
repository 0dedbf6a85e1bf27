/*
 * Installs a message handler that appends "category: text" to a list, and restores the earlier
 * handler when destroyed. The list is static because a plain function pointer cannot carry an
 * instance, so captures alive together would share it.
 */
#pragma once
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

/// Collects every log line, debug included, while it exists.
class LogCapture {
public:
    LogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("halvex.*=true"));
        s_lines = {};
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            s_lines << QString::fromUtf8(context.category) + QLatin1String(": ") + text;
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }
    QStringList lines() const { return s_lines; }
    QString all() const { return s_lines.join('\n'); }
    // Counts matching lines, not occurrences within them.
    int count(const QString& part) const { return static_cast<int>(s_lines.filter(part).size()); }

private:
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
