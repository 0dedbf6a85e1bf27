#pragma once
#include "GameServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>

class AccountBook;
class PortalSessions;

/// The lucky wheel: two wheels of twelve slices, the big one of amounts and
/// telco cards, the small one of multipliers and a spin more. A spin spends a
/// free ticket, else a paid one, and books its prize with the ticket in one
/// transaction of the account book; a card prize comes by mail. Every account
/// finds a free ticket at its first login of each day.
class PortalWheel {
public:
    static constexpr quint8 rotationLucky = 97, ticketCount = 78;
    /// The kinds of a wheel request.
    static constexpr int config = 23, spin = 202, leave = 24;
    static constexpr int slices = 12;
    struct Slice {
        const char* type;
        const char* text;
        qint64 value;
    };
    /// The big wheel: an amount of Xu, or a card of that face value.
    static const Slice bigWheel[slices];
    /// The small wheel: the big slice's amount times `value`; "spin" gives a free ticket too.
    static const Slice smallWheel[slices];

    PortalWheel(GameServer& server, PortalSessions& sessions, AccountBook& accounts);

    /// Puts a mail from the portal in a player's box, once by its reference; set where the mailboxes are.
    std::function<void(qint32 accountId, const QString& title, const QString& content, const QString& reference)> mailTo;

    /// After a login: the day's free ticket, once a day, and the counts to that connection.
    void signedIn(const QString& username, const QString& day);
    /// The controls `tickets USERNAME FREE PAID` and `wheel SMALL BIG`: an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);

    /// Both wheels as the configuration reply lists them.
    static QJsonArray wheelList(const Slice (&wheel)[slices]);
    /// What the slices win: Xu, and the free tickets that come with it.
    static std::pair<qint64, qint32> prizeOf(int small, int big);

private:
    ScriptedReply answer(const PortalRequest& request);
    ScriptedReply spinFor(qint32 accountId);
    ScriptedReply countNotice(qint32 accountId) const;

    GameServer& m_server;
    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    std::optional<std::pair<int, int>> m_fixed;
};
