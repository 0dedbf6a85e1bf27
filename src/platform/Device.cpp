/*
 * Keeps a stored random id for the data folder and turns back-key presses on one watched window
 * into an event. The id is settled in the constructor, while key watching starts with
 * watchBackKey.
 */
#include "Device.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QSysInfo>
#include <QUuid>
#include <QWindow>

Q_LOGGING_CATEGORY(lcDevice, "halvex.device")

namespace {
const QString uniqueIdKey = QStringLiteral("uniqueId");
}

Device::Device(const QString& dataDir, QObject* parent)
    : QObject(parent), m_identity(QDir(dataDir).filePath(QStringLiteral("device.json")))
{
    m_uniqueId = m_identity.getString(uniqueIdKey);
    // Text that is no UUID, empty text included, parses to a null id and is replaced.
    if (QUuid::fromString(m_uniqueId).isNull()) {
        m_uniqueId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        m_identity.setString(uniqueIdKey, m_uniqueId);
        if (!m_identity.lastWriteSucceeded())
            qCWarning(lcDevice) << "the device id could not be stored; it lasts for this run only";
    }
}

QString Device::model() const
{
    return QSysInfo::prettyProductName();
}

void Device::watchBackKey(QWindow* window)
{
    // The filter leaves the old window first, so at most one window is watched; passing null stops
    // the watching.
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool Device::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Back || key->key() == Qt::Key_Escape) {
            // A key held down raises the event once, yet its repeats are still swallowed.
            if (!key->isAutoRepeat())
                backPressed.raise();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void Device::quit()
{
    qCInfo(lcDevice) << "quitting";
    QCoreApplication::quit();
}
