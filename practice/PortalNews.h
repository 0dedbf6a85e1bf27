#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalLobby.h"
#include "PortalPlaces.h"
#include "PlayerProfiles.h"
#include "PortalSessions.h"
#include "PracticeWebPortal.h"

#include <QJsonArray>
#include <QStringList>
#include <optional>

/// What the portal tells every player of its life: the default headlines the
/// lobby's ticker cycles through, a headline to everyone when a settlement
/// gains a seat 100.000 or more (bots' too), the current event with its
/// picture, and the event banners' pictures on the HTTPS side.
class PortalNews {
public:
    static constexpr quint8 systemMessages = 53, headline = 60, currentEvent = 79;
    /// The kind of system message the ticker asks for.
    static constexpr qint32 headlineKind = 3;
    /// The smallest gain that makes a headline.
    static constexpr qint64 bigWin = 100'000;

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PortalPlaces& places;
        PortalLobby& lobby;
        PracticeWebPortal& web;
        /// The names players chose, which the book does not keep.
        PlayerProfiles& profiles;
    };
    explicit PortalNews(const Parts& parts);

    /// The line a big win makes.
    static QString winLine(const QString& name, qint64 amount, const QString& game);
    /// The default headlines, in the order they are sent.
    static QJsonArray defaultHeadlines();
    /// The current-event notice, active with its picture or not.
    static QJsonObject eventNotice(bool active, const QString& link);

    /// The control's `event on|off`: an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);

private:
    ScriptedReply messages(const PortalRequest& request);
    void settled(const AccountBook::Settlement& settlement);
    QString nameOf(const AccountBook::Settlement& settlement, qint32 accountId) const;

    Parts m_parts;
    GameServer::Handler m_otherMessages;
};
