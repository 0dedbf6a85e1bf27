#pragma once
#include "GameServer.h"
#include "PracticeWebPortal.h"

#include <QHash>
#include <QString>

class AccountBook;
class OneTimeCodes;
class PlayerProfiles;
class PortalPlaces;
class PortalSessions;

/// The safe and transfers between players, on the game connection: a player
/// keeps Xu in his safe and takes it back out with a code sent to his phone,
/// and sends Xu to another player by his id, the house keeping a fee. Each
/// move is one transaction of the account book, booked once by its reference;
/// the web API tells a player's name by his id. Codes are never logged.
class PortalSafe {
public:
    static constexpr quint8 getConfig = 8;
    static constexpr quint8 transferGold = 101;
    static constexpr quint8 requestWallet = 119;
    /// The kinds of a safe request.
    static constexpr int walletBalance = 0;
    static constexpr int walletDeposit = 3;
    static constexpr int walletWithdraw = 4;
    static constexpr int walletCode = 6;
    /// The rules of both: the least of one move, the most of one transfer and the share of it that arrives.
    static constexpr qint64 smallest = 10'000;
    static constexpr qint64 largestTransfer = 50'000'000;
    static constexpr int rateHundredths = 97;
    /// A transfer's refusals.
    static constexpr quint8 toHimself = 1;
    static constexpr quint8 beyondBalance = 15;
    static constexpr quint8 noSuchPlayer = 19;
    static constexpr quint8 atATable = 33;
    static constexpr quint8 belowMinimum = 34;
    static constexpr quint8 aboveMaximum = 35;

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        PortalPlaces& places;
        OneTimeCodes& codes;
        PracticeWebPortal& web;
    };
    explicit PortalSafe(const Parts& parts);

    /// What a transfer of `amount` brings its recipient.
    static qint64 received(qint64 amount) { return amount / 100 * rateHundredths + amount % 100 * rateHundredths / 100; }

private:
    ScriptedReply wallet(const PortalRequest& request);
    ScriptedReply deposit(qint32 accountId, qint32 session, const QJsonObject& body);
    ScriptedReply askCode(const QString& username, qint32 accountId, const QJsonObject& body);
    ScriptedReply withdraw(const QString& username, qint32 accountId, qint32 session, const QJsonObject& body);
    ScriptedReply transfer(const PortalRequest& request);
    ScriptedReply config(const PortalRequest& request);
    std::pair<int, QByteArray> nameOf(const PracticeWebPortal::FormFields& form, bool tokenGranted) const;
    /// Tells a connected player his balance moved.
    void tellMoney(qint32 session, qint64 total, qint64 change, qint32 type);

    /// A withdrawal waiting for its code, by its transaction id.
    struct Pending {
        QString username;
        qint64 amount = 0;
    };
    Parts m_parts;
    GameServer::Handler m_otherConfig;
    QHash<QString, Pending> m_pending;
};
