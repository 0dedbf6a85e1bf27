#pragma once
#include "Component.h"
#include "DocumentTemplate.h"

#include <QPointer>
#include <QQmlComponent>
#include <QVariant>
#include <functional>

/// The place of a screen or popup that its scene makes only when it is first
/// asked for: until then none of its objects exist. Made, it stands right
/// after the holder among the holder's siblings, as if it were written in the
/// holder's place, so it draws in the same order and its canvas sorts among
/// the same canvases. It is kept for the life of the scene.
///
/// The scene's references into the screen are bound to `item`: they are set
/// before the screen's components hear `created()`.
///
/// The screen is written inline (`screenTemplate`) or named by its document
/// (`screenSource`); so named, its document and the types it uses are read
/// only when it is first made, not with the scene. A scene reaches such a
/// screen's parts through `screen` and `screenNow()`, which carry no type: a
/// type name of the screen's anywhere in the scene has the scene read its
/// document after all.
class ScreenHolder : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* screenTemplate MEMBER m_template)
    Q_PROPERTY(QUrl screenSource READ screenSource WRITE setScreenSource)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY made)
    /// The screen, untyped, or null while it has not been asked for.
    Q_PROPERTY(QVariant screen READ screen NOTIFY made FINAL)
    /// Made as the holder comes to life rather than when first asked for.
    Q_PROPERTY(bool madeAtStart MEMBER m_madeAtStart)
    /// The name C++ calls its screen by (a `ScreenHook`'s): a call to a screen not made yet makes it here.
    Q_PROPERTY(QString serves MEMBER m_serves)

public:
    using Component::Component;

    QUrl screenSource() const { return m_source.source(); }
    void setScreenSource(const QUrl& source) { m_source.setSource(source); }
    /// Whether a screen named by its document has had its document read.
    bool isSourceRead() const { return m_source.isRead(); }

    /// The screen, or null while it has not been asked for.
    QQuickItem* item() const { return m_item; }
    /// The screen, made now if it is not yet; null (logged) when its template fails.
    Q_INVOKABLE QQuickItem* make();
    QVariant screen() const { return QVariant::fromValue<QObject*>(m_item.data()); }
    /// `make()` for a scene that reaches the screen's parts: the screen untyped, null when it cannot be made.
    Q_INVOKABLE QVariant screenNow()
    {
        make();
        return screen();
    }
    /// A call that makes the screen, for code that opens it from C++; it does nothing once the holder has gone.
    std::function<void()> maker()
    {
        return [held = QPointer<ScreenHolder>(this)] {
            if (held)
                held->make();
        };
    }

signals:
    /// The screen exists from now on.
    void made();

protected:
    void created() override;
    void destroying() override;

private:
    QPointer<QQmlComponent> m_template;
    DocumentTemplate m_source;
    QPointer<QQuickItem> m_item;
    bool m_making = false;
    bool m_madeAtStart = false;
    QString m_serves;
};
