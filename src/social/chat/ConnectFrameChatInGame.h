#pragma once
#include "Component.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>

/// Moves the lobby's chat box into a table's chat spot as the table opens and
/// back into the room list as the player leaves: the box keeps its lines and
/// its field either way. A tap on the box places it again a moment later.
class ConnectFrameChatInGame : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The chat box's frame.
    Q_PROPERTY(QQuickItem* rectTranfromChat MEMBER rectTranfromChat REQUIRED)
    /// The spot at the table; the frame fills it.
    Q_PROPERTY(QQuickItem* parentConnect MEMBER parentConnect NOTIFY parentConnectChanged)
    Q_PROPERTY(double scaleCurrent MEMBER scaleCurrent)

public:
    static constexpr Seconds tapDelay{0.1};

    using Component::Component;

    /// The mover of the scene's chat box; none before it is made.
    static inline QPointer<ConnectFrameChatInGame> instance;

    /// Puts the frame into the table's spot.
    Q_INVOKABLE void ActiveNow();
    /// Puts it back where it started.
    Q_INVOKABLE void Back();
    /// A tap on the frame: placed again a moment later.
    Q_INVOKABLE void tapped();

    QPointer<QQuickItem> rectTranfromChat, parentConnect;
    double scaleCurrent = 1;

signals:
    void parentConnectChanged();

protected:
    void created() override;
    void destroying() override;

private:
    void save();
    void ActiveProperties();
    void BackProperties();
    Routine activeSoon();

    QPointer<QQuickItem> parentLast;
    QPointF anchor2DLast;
    QSizeF sizeRectLast;
    double scaleLast = 1;
    bool m_saved = false;
};

/// A table's place for the lobby's chat box: the box comes in as the table
/// shows and goes back as it goes.
class ChatBoxSpot : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

protected:
    void activated() override;
    void deactivated() override { giveBack(); }
    /// The box is never destroyed with the table.
    void destroying() override { giveBack(); }

private:
    void giveBack();
};
