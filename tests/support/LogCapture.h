#pragma once
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>

/// Collects every log line, debug included, while it exists. Sockets log from
/// their own threads while a test reads, so lines are gathered under a lock.
class LogCapture {
public:
    LogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("halvex.*=true"));
        const QMutexLocker locker(&s_mutex);
        s_lines.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            const QString line = QString::fromUtf8(context.category) + QLatin1String(": ") + text;
            const QMutexLocker locker(&s_mutex);
            s_lines << line;
        });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules({});
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const
    {
        const QMutexLocker locker(&s_mutex);
        return s_lines;
    }
    QString all() const { return lines().join('\n'); }
    int count(const QString& part) const { return static_cast<int>(lines().filter(part).size()); }

private:
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
