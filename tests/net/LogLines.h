/*
 * Installs a Qt message handler on construction and puts the previous one back on destruction,
 * storing lines as category, colon and text in static members. Those are shared by all instances
 * and cleared by each constructor, so keep one alive at a time.
 */
#pragma once
#include <QLoggingCategory>
#include <QMutex>
#include <QString>
#include <QStringList>

/// Collects every log line, debug included, while it exists. The socket's own
/// threads log too, so lines are gathered under a lock.
class LogLines {
public:
    LogLines()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("halvex.*=true"));
        const QMutexLocker locker(&s_mutex);
        s_lines.clear();
        // A message handler is a plain function pointer, so the lambda can capture nothing and has
        // to write to static members.
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            const QMutexLocker locker(&s_mutex);
            s_lines << QString::fromUtf8(context.category) + QLatin1String(": ") + text;
        });
    }
    ~LogLines()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    QStringList lines() const
    {
        const QMutexLocker locker(&s_mutex);
        return s_lines;
    }
    QString all() const { return lines().join('\n'); }
    // Counts lines that contain the text, not occurrences.
    int count(const QString& part) const { return static_cast<int>(lines().filter(part).size()); }

private:
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
