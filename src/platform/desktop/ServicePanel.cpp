/*
 * Shows one QML view for a service and turns its buttons into events. The buttons count only while
 * the view exists, so a press after close raises nothing. Neither button closes the panel: the
 * service has to call close.
 */
#include "ServicePanel.h"

#include "Engine.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcServicePanel, "halvex.platform.panel")

ServicePanel::ServicePanel(Engine& engine, QQuickItem* overlay) : m_engine(engine), m_overlay(overlay) {}

ServicePanel::~ServicePanel()
{
    close();
}

void ServicePanel::open(const Texts& texts)
{
    m_texts = texts;
    emit changed();
    // An open view is reused and takes the new texts through changed. With no overlay no view is
    // made, so neither event can come.
    if (m_view || !m_overlay)
        return;
    QQmlComponent component(&m_engine.qml(), QUrl(QStringLiteral("qrc:/qt/qml/Halvex/Platform/desktop/ServicePanelView.qml")));
    m_view = m_engine.instantiate(component, m_overlay, {{QStringLiteral("panel"), QVariant::fromValue(this)}});
    if (!m_view)
        qCWarning(lcServicePanel) << "the panel could not be made:" << component.errorString();
}

void ServicePanel::close()
{
    if (m_view)
        m_engine.destroy(m_view);
    m_view = nullptr;
}

void ServicePanel::setMessage(const QString& message)
{
    m_texts.message = message;
    emit changed();
}

void ServicePanel::confirm(const QString& field)
{
    // A panel without a confirm text offers no confirmation, so a call from the view is ignored.
    if (m_view && !m_texts.confirmText.isEmpty())
        confirmed.raise(field);
}

void ServicePanel::cancel()
{
    if (m_view)
        cancelled.raise();
}
