/*
 * Installs a process-wide Qt message handler that counts and prints QML's warnings and passes
 * other messages to the handler it replaced. The destructor puts that handler back.
 */
#include "QmlWarnings.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstring>

namespace {
// Qt's handler is a plain function with no object attached, so handle() finds the living instance
// here.
QmlWarnings* current = nullptr;

bool isQmlCategory(const char* category)
{
    // The first two must match whole; the last is a prefix, so "qt.qml.binding" counts too.
    return category
        && (std::strcmp(category, "qml") == 0 || std::strcmp(category, "js") == 0
            || std::strncmp(category, "qt.qml", 6) == 0);
}
}  // namespace

QmlWarnings::QmlWarnings()
{
    Q_ASSERT(!current);
    current = this;
    m_previous = qInstallMessageHandler(&QmlWarnings::handle);
}

QmlWarnings::~QmlWarnings()
{
    qInstallMessageHandler(m_previous);
    current = nullptr;
}

bool QmlWarnings::isQml(QtMsgType type, const char* category, const QString& message)
{
    // Leaves out console.log and console.info, whatever their category.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    static const QRegularExpression address(QStringLiteral("\\b(qrc|file):/"));
    return isQmlCategory(category) || address.match(message).hasMatch();
}

void QmlWarnings::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QmlWarnings* self = current;
    if (!self || !isQml(type, context.category, message)) {
        if (self && self->m_previous)
            self->m_previous(type, context, message);
        return;
    }
    ++self->m_count;
    std::fprintf(stderr, "QML: %s\n", qPrintable(message));
    std::fflush(stderr);
}
