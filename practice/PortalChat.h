#pragma once
#include "PortalPlaces.h"
#include "SqliteFile.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>

/// The portal's chat beside the tables' own: the world chat, whose newest
/// lines it keeps in the account book's file for the players who open it
/// later, and the card lobbies' chat box, heard by everybody in that lobby's
/// room list or at its tables. Its bots talk at a human pace: at a table
/// with a human one says a line or sends an emoticon every 30 to 90 s, and
/// one says a world line every 1 to 3 minutes while a human is connected.
class PortalChat : public QObject {
    Q_OBJECT

public:
    static constexpr quint8 globalChat = 73;
    static constexpr quint8 chatBoxRequest = 125;
    // Notices
    static constexpr quint8 worldChatLine = 53;
    static constexpr quint8 chatBoxNotice = 77;
    /// Lines the history holds and hands out.
    static constexpr int historyLines = 50;
    /// The longest line taken, in characters.
    static constexpr int longestLine = 200;
    static constexpr std::chrono::seconds tableTalkShortest{30}, tableTalkLongest{90};
    static constexpr std::chrono::seconds worldTalkShortest{60}, worldTalkLongest{180};

    /// Answers `server`'s chat requests, keeping the world's lines in the file at `path`.
    PortalChat(GameServer& server, PortalSessions& sessions, AccountBook& accounts, PortalPlaces& places,
               const QString& path, QObject* parent = nullptr);

    bool isOpen() const { return m_file.isOpen(); }
    QString error() const { return m_file.error(); }

    /// A world line from `who` (an account id or a name), as his app would send it; false when nobody is so named.
    bool world(const QString& who, const QString& text);
    /// A chat-box line from `who` to a lobby's list and tables; false for an unknown lobby or nobody so named.
    bool chatBoxLine(qint32 lobbyId, const QString& who, const QString& text);
    /// The newest world lines, oldest first.
    QJsonArray history() const;

    /// Lets the bots talk from now on; `pace` divides every pause.
    void startBots(double pace = 1);
    /// Says a seated bot's line into his speech bubble, or plays his emoticon; set by the portal.
    std::function<void(qint32 tableId, qint32 accountId, const QString& line)> botSays;
    std::function<void(qint32 tableId, qint32 accountId, qint32 emoticon)> botEmoticon;

private:
    ScriptedReply worldChat(const PortalRequest& request);
    ScriptedReply chatBox(const PortalRequest& request);
    void say(const QJsonObject& user, const QString& text);
    /// The record of `who` as a line names him: an account by its user name, or one of the portal's own with "bot".
    std::optional<QJsonObject> speaker(const QString& who) const;
    QList<qint32> lobbyListeners(qint32 lobbyId) const;
    std::chrono::milliseconds pause(std::chrono::seconds shortest, std::chrono::seconds longest) const;
    void tick();

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    PortalPlaces& m_places;
    SqliteFile m_file;
    QTimer m_clock;
    double m_pace = 1;
    std::chrono::steady_clock::time_point m_worldDue;
    QHash<qint32, std::chrono::steady_clock::time_point> m_tableDue;
};
