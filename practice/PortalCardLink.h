#pragma once
#include "GameServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class AccountBook;
class OneTimeCodes;
class PlayerProfiles;
class PortalPayments;
class PortalSessions;
class PortalSocial;

/// Telco cards on the game connection (`126`, the kind in "type"): the card
/// top-up that the web API also takes, from the one store of cards, and the
/// cash-out of Xu to a telco card, confirmed with a code sent to the player's
/// phone. A cash-out is one debit of the account book, booked once by its
/// transaction, and its card goes to the player's mailbox alone. Serials,
/// PINs and codes are never logged.
class PortalCardLink {
public:
    static constexpr quint8 listCardPayment = 126;
    /// The cause of Xu cashed out to a card.
    static constexpr qint32 cardCashOut = 17;
    /// What a cash-out costs in Xu for each 10 of the card's value.
    static constexpr qint64 costTenths = 12;
    /// How long a transaction waits for its code.
    static constexpr qint64 transactionSeconds = 5 * 60;

    struct Parts {
        GameServer& server;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        OneTimeCodes& codes;
        PortalPayments& payments;
        PortalSocial& social;
    };
    explicit PortalCardLink(const Parts& parts);

    /// The Xu that a card of `value` costs; none for a value not on offer.
    static std::optional<qint64> cashOutCost(qint64 value);

private:
    ScriptedReply answer(const PortalRequest& request);
    ScriptedReply cardValues(int type, const QJsonObject& body) const;
    ScriptedReply sendCard(const QString& username, const QJsonObject& body);
    ScriptedReply history(const QString& username) const;
    ScriptedReply verify(qint32 accountId) const;
    ScriptedReply cashOutValues(const QJsonObject& body) const;
    ScriptedReply askCode(const QString& username, qint32 accountId, const QJsonObject& body);
    ScriptedReply confirm(const QString& username, qint32 accountId, qint32 session, const QJsonObject& body);
    QString mobileOf(qint32 accountId) const;

    /// A cash-out waiting for its code, by its transaction id.
    struct Pending {
        QString username;
        QString telco;
        qint64 value = 0;
        qint64 cost = 0;
        QDateTime asked;
        /// Voided by three wrong codes, or by a newer code asked for.
        bool voided = false;
    };
    Parts m_parts;
    QHash<QString, Pending> m_pending;
    QHash<QString, QString> m_done;  // transaction id to its owner, once booked
};
