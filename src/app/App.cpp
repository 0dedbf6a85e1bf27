#include "App.h"

#include <QLoggingCategory>
#include <QQmlContext>

Q_LOGGING_CATEGORY(lcApp, "halvex.app")

App::App(Time time)
{
    m_qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    m_engine = std::make_unique<Engine>(m_qml);
    // The stepped driver must exist before the window does.
    if (time == Time::Stepped)
        m_stepped = std::make_unique<SteppedDriver>(*m_engine);
    else
        m_realTime = std::make_unique<RealTimeDriver>(*m_engine);
    m_window = std::make_unique<QQuickView>(&m_qml, nullptr);
    m_window->setTitle(QStringLiteral("Halvex"));
    m_window->setResizeMode(QQuickView::SizeRootObjectToView);
    m_window->resize(canvas);
    m_window->setColor(QColor(0x10, 0x04, 0x04));
}

App::~App()
{
    m_window.reset();
    m_realTime.reset();
    m_stepped.reset();
}

bool App::start()
{
    m_window->setInitialProperties({{QStringLiteral("wallet"), QVariant::fromValue(&m_wallet)}});
    m_window->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Halvex/App/Main.qml")));
    if (m_window->status() != QQuickView::Ready) {
        for (const auto& error : m_window->errors())
            qCCritical(lcApp).noquote() << error.toString();
        return false;
    }
    m_engine->flush();
    if (m_realTime)
        m_realTime->start();
    return true;
}
