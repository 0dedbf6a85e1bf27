/*
 * Keeps one QML root at a time in a hidden window that is moved by hand-stepped frames. load()
 * retires the old root, builds the new one from text, hangs it in the window and flushes the
 * engine before handing it back.
 */
#include "SceneFixture.h"

#include <QQmlComponent>
#include <utility>

SceneFixture::SceneFixture()
{
    qml.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine = std::make_unique<Engine>(qml);
    driver = std::make_unique<SteppedDriver>(*engine);
    window = std::make_unique<QQuickWindow>();
    window->resize(1280, 720);
}

SceneFixture::~SceneFixture()
{
    if (m_root)
        engine->destroy(m_root);
    // Deletions still posted are carried out now, while window, driver and engine stand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window.reset();
    driver.reset();
}

QQuickItem* SceneFixture::load(const QByteArray& source, const QVariantMap& properties)
{
    if (m_root) {
        engine->destroy(std::exchange(m_root, nullptr));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QQmlComponent component(&qml);
    component.setData(source, QUrl(QStringLiteral("qrc:/test/Scene.qml")));
    if (component.isError()) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    QObject* object = component.createWithInitialProperties(properties);
    m_root = qobject_cast<QQuickItem*>(object);
    EXPECT_TRUE(m_root) << component.errorString().toStdString();
    if (!m_root) {
        // A root that is no QQuickItem was given no owner, so it is deleted here; null is
        // harmless.
        delete object;
        return nullptr;
    }
    m_root->setParentItem(window->contentItem());
    engine->flush();
    return m_root;
}

void SceneFixture::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        driver->step();
}
