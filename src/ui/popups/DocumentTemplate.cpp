/*
 * Reads a QML document on first request and keeps the resulting component until the source
 * changes.
 */
#include "DocumentTemplate.h"

#include "UIManager.h"

#include <QQmlEngine>

void DocumentTemplate::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    // Deleting the component clears the QPointer, so the next get() reads the new address.
    delete m_component.data();
}

QQmlComponent* DocumentTemplate::get(QObject* owner)
{
    if (m_component || m_source.isEmpty())
        return m_component;
    // The engine comes from `owner`, which must therefore belong to a QML context.
    QQmlEngine* engine = qmlEngine(owner);
    if (!engine) {
        qCWarning(lcUi) << "a template read outside a QML engine:" << m_source.fileName();
        return nullptr;
    }
    // The documents are compiled into the program: reading one is quick and whole on return.
    auto* component = new QQmlComponent(engine, m_source, QQmlComponent::PreferSynchronous, owner);
    // A failed component is not kept, so a later get() tries again.
    if (!component->isReady()) {
        qCWarning(lcUi).noquote() << "a template cannot be read:" << m_source.fileName() << component->errorString();
        delete component;
        return nullptr;
    }
    m_component = component;
    return m_component;
}
