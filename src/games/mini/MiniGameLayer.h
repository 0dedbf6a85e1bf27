#pragma once
#include "Component.h"

#include <QPointer>
#include <QQmlComponent>

/// The scene's face of the mini-game host: the floating menu reads whether
/// it is open and starts games through it, and the host's floating texts are
/// made from its template under its root.
class MiniGameLayer : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* textEffectRoot MEMBER textEffectRoot REQUIRED)
    Q_PROPERTY(QQmlComponent* textTemplate MEMBER textTemplate REQUIRED)
    Q_PROPERTY(bool menuIsShow READ menuIsShow NOTIFY menuChanged)

public:
    using Component::Component;

    bool menuIsShow() const;
    /// Starts the game of a menu icon's kind.
    Q_INVOKABLE void showGame(int kind);
    /// With false closes the menu; with true opens a closed one and closes an open one.
    Q_INVOKABLE void showMenuGame(bool show);

    QPointer<QQuickItem> textEffectRoot;
    QPointer<QQmlComponent> textTemplate;

signals:
    void menuChanged();

protected:
    void created() override;
    void destroying() override;
};
