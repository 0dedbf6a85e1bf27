#pragma once
#include "GameServer.h"
#include "PracticeWebPortal.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class AccountBook;
class PlayerProfiles;
class PortalSessions;

/// The portal's agencies: dealers who sell Xu for money and buy it back. Each
/// is an account of the book, so a transfer to one lands in its balance; the
/// game connection lists them and tells their rates (request 118, by its
/// "type"), and the web API's dealer page names them with their phones.
class PortalAgencies {
public:
    static constexpr quint8 requestAgent = 118;
    /// The kinds of an agency request that this file answers; the trading adds its own through `answer`.
    static constexpr int listAgents = 0;
    static constexpr int cashInRate = 2;
    static constexpr int cashOutRate = 5;
    static constexpr int iconShown = 10;
    /// The share of a trade the agencies keep, and the Xu a currency unit buys.
    static constexpr double fee = 0.02;
    static constexpr double rate = 1.0;

    /// One agency as the portal keeps it.
    struct Agency {
        qint32 id = 0;
        QString username, name, nickname, phone, location;
        /// The social page first, then the messengers; any may be missing.
        QList<std::pair<QString, QString>> links;  // type, link
        bool canBuy = true, canSell = true, online = true;
    };
    /// The agencies, each with its account's id.
    static const QList<Agency>& agencies();

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        PracticeWebPortal& web;
    };
    /// Makes the agencies' accounts and profiles when the book lacks them.
    explicit PortalAgencies(const Parts& parts);

    /// What answers one kind of agency request: its requester's name and the request's body.
    using Answer = std::function<ScriptedReply(const QString& username, const QJsonObject& body)>;
    /// Another kind of agency request is answered by `answer`.
    void answer(int type, Answer answer) { m_answers.insert(type, std::move(answer)); }

    /// An agency reply: {type, success, message, code} and `data` when there is any, under result 0.
    static ScriptedReply reply(int type, bool success, const QString& message, const QJsonValue& data = {});
    /// The agency record the client reads.
    static QJsonObject record(const Agency& agency);

    /// "agency icon 0|1"; none for a command that is not the agencies'.
    std::optional<QString> perform(const QString& command, const QStringList& words);

private:
    ScriptedReply request(const PortalRequest& request);
    ScriptedReply list() const;
    ScriptedReply rates(int type) const;
    std::pair<int, QByteArray> dealerPage() const;

    Parts m_parts;
    QHash<int, Answer> m_answers;
    bool m_iconShown = true;
};
