#pragma once
#include "Event.h"
#include "LobbyRecords.h"
#include "PlayerChatListView.h"
#include "SingletonComponent.h"
#include "SocialRecords.h"
#include "widgets/Picture.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QUrl>

/// What the chat hears whether or not its panel has been made: the world's
/// and the room's last lines, each room line in its sender's speech bubble at
/// the table on screen, and the light on every button that opens the panel
/// for a second at each line, and as the player joins a room of the lobby or
/// leaves one, where the panel turns to that room's lines. The panel, made
/// when first opened, reads the lines kept here and hears each new one.
class ChatLines : public SingletonComponent, public SingletonInstance<ChatLines> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The lines each list keeps, the newest.
    static constexpr int keptLines = PlayerChatListView::maxRows;
    static constexpr Seconds flashLength{1.0};
    /// The flash's look: the lit icon in amber, then the plain one in white again.
    static inline const QColor flashColor{255, 200, 0, 255};
    static inline const QColor restColor{255, 255, 255, 255};
    static inline const QUrl litIcon{QStringLiteral("qrc:/qt/qml/Halvex/Shell/art/icon-chat-lit.svg")};
    static inline const QUrl restIcon{QStringLiteral("qrc:/qt/qml/Halvex/Shell/art/icon-chat.svg")};

    using SingletonComponent::SingletonComponent;

    const QList<RootChatData>& world() const { return m_world; }
    const QList<RootChatData>& room() const { return m_room; }
    const QList<RootChatData>& zone() const { return m_zone; }
    /// The world's earlier lines, from the history asked for: they go before those heard since.
    void addWorldHistory(const QList<RootChatData>& lines);

    /// A button that opens the panel: its icon lights up at each line.
    void addIcon(Picture* icon);
    void removeIcon(Picture* icon);
    void flashIcons();

    /// A join's answer that turns the panel to a room of the lobby's lines: a room joined
    /// while the lobby listens, with no table's scene open.
    static bool joinedLobbyRoom(qint32 result);
    /// The player's own leave of a room (status 0 or 4) while the lobby listens.
    static bool leftOwnRoom(const Room* room, qint32 status);

    /// A line the world or the room has just said, once it is kept.
    Event<const RootChatData&> worldLine, roomLine;

protected:
    void awake() override;

private:
    static void keep(QList<RootChatData>& list, const RootChatData& line);
    Routine unflash();
    QList<RootChatData> m_world, m_room, m_zone;
    QList<QPointer<Picture>> m_icons;
    RoutineHandle m_flash;
};
