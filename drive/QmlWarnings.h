#pragma once
#include <QString>
#include <QtGlobal>
#include <atomic>

/// Counts what QML reports as wrong (binding and type errors, failed loads,
/// console warnings) while it lives, and prints each on standard error; other
/// messages go where they went before. One at a time.
class QmlWarnings {
public:
    QmlWarnings();
    ~QmlWarnings();
    QmlWarnings(const QmlWarnings&) = delete;
    QmlWarnings& operator=(const QmlWarnings&) = delete;

    int count() const { return m_count; }

    /// Whether a message is one of QML's warnings: from its categories, or
    /// naming a document by its address.
    static bool isQml(QtMsgType type, const char* category, const QString& message);

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previous = nullptr;
    std::atomic<int> m_count{0};
};
