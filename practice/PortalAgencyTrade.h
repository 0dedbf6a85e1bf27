#pragma once
#include "AccountBook.h"
#include "GameServer.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

class OneTimeCodes;
class PlayerProfiles;
class PortalAgencies;
class PortalSessions;

/// Trading with the portal's agencies on the game connection: Xu bought on an
/// order that the agency confirms, Xu sold with bank details and a code sent
/// to the seller's phone, Xu sold at once by the directory's form, Xu given to
/// another player, the directory by country and each player's orders. Every
/// booking is one move of the account book under its order's number (or the
/// client's request id), summing to zero with the house's fee; a request sent
/// again books nothing and gets the first answer. An agency's side of a trade
/// is its own stock, kept elsewhere: its entries stand in the ledger and move
/// no balance of the book. Codes are never logged, and bank details are read,
/// never kept.
class PortalAgencyTrade {
public:
    static constexpr quint8 requestAgent = 118;
    /// The kinds of an agency request that are traded here.
    enum Kind : int {
        agentDetail = 1,
        buyHistory = 3,
        buyOrder = 4,
        sellHistory = 6,
        sellOrder = 7,
        sellCode = 8,
        giving = 9,
        countries = 11,
        countryAgencies = 12,
        currencies = 13,
        sellAtOnce = 14,
    };
    /// The notices a confirmed or rejected order sends: the balance, and a message.
    static constexpr quint8 moneyChanged = 8;
    static constexpr quint8 generalMessage = 25;
    /// The least Xu an order moves, and what a sale by the directory's form must leave.
    static constexpr qint64 smallest = 10'000;
    static constexpr qint64 leftAfterSale = 5'000;
    /// Codes voided in a day after which a seller is locked out of sales until the next.
    static constexpr int voidedCodesAllowed = 3;
    /// The orders a history lists.
    static constexpr int historyLength = 50;

    /// One agency as the portal trades with it. Rates are Xu for one unit of
    /// its currency, in thousandths; fees are fractions in ten-thousandths.
    struct Agency {
        qint32 accountId = 0;
        qint32 country = 0;
        QString nickName;
        QString currencyName;
        qint64 cashInRate = 1000;
        qint64 cashOutRate = 1000;
        qint64 cashInFee = 0;
        qint64 cashOutFee = 0;
        bool canBuy = true;
        bool canSell = true;
        /// The agency as the lists show it.
        QJsonObject record;
    };
    /// A country of the directory: its id, which its agencies' `country` names, and its name.
    struct Country {
        qint32 id = 0;
        QString name;
    };
    struct Currency {
        QString code;
        QString name;
        double cashInRate = 1;
        double cashOutRate = 1;
    };

    struct Parts {
        GameServer& server;
        /// The agency request's answers, to which these kinds are added.
        PortalAgencies& requests;
        PortalSessions& sessions;
        AccountBook& accounts;
        PlayerProfiles& profiles;
        OneTimeCodes& codes;
        /// The agencies traded with, in the order the lists show them.
        std::function<QList<Agency>()> agencies;
        /// The share of a gift that the house keeps, in ten-thousandths.
        qint64 givingFee = 500;
    };
    explicit PortalAgencyTrade(const Parts& parts);

    /// The portal's own agencies, all in the first country, at their common rates.
    static QList<Agency> portalAgencies();
    static const QList<Country>& countryList();
    static const QList<Currency>& currencyList();

    /// `agency confirm ORDER|last` books a waiting buy order, `agency reject ORDER|last` closes it;
    /// none when `command` is not `agency` or names neither.
    std::optional<QString> perform(const QString& command, const QStringList& words);

    /// Xu an order of `money` in the agency's currency brings: money × rate ÷ (1 + fee), whole; none past 64 bits.
    static std::optional<qint64> xuFor(qint64 money, qint64 rateThousandths, qint64 feeTenThousandths);
    /// The agency's currency that `xu` stand for at a rate in thousandths, rounded down; none past 64 bits.
    static std::optional<qint64> moneyFor(qint64 xu, qint64 rateThousandths);
    /// A share of `amount` in ten-thousandths, rounded down; none past 64 bits.
    static std::optional<qint64> shareOf(qint64 amount, qint64 tenThousandths);

private:
    ScriptedReply traded(int type, const QString& username, const QJsonObject& body);
    ScriptedReply detail(const QJsonObject& body) const;
    ScriptedReply history(int type, qint32 accountId) const;
    ScriptedReply directory(int type, const QJsonObject& body) const;
    ScriptedReply buy(const AccountBook::Account& account, const QJsonObject& body);
    ScriptedReply sell(const AccountBook::Account& account, const QJsonObject& body);
    ScriptedReply code(qint32 session, const AccountBook::Account& account, const QJsonObject& body);
    ScriptedReply give(qint32 session, const AccountBook::Account& account, const QJsonObject& body);
    ScriptedReply sellNow(qint32 session, const AccountBook::Account& account, const QJsonObject& body);
    static ScriptedReply soldReply(const AccountBook::AgencyOrder& order, const Agency& buyer);
    QString confirm(qint64 orderId);
    QString reject(qint64 orderId);

    std::optional<Agency> agency(qint32 accountId) const;
    /// The session a player is connected on, 0 for none.
    qint32 sessionOf(qint32 accountId) const;
    /// Tells a connected player his balance moved, and why when there is a message.
    void tell(qint32 session, qint64 total, qint64 change, const QString& message = {});
    /// How many codes `username` voided today.
    int voidedToday(const QString& username) const;

    /// A sale waiting for its code, by its transaction id.
    struct Sale {
        QString username;
        qint64 orderId = 0;
    };
    Parts m_parts;
    QHash<QString, Sale> m_sales;
    QHash<QString, std::pair<QDate, int>> m_voided;  // by lower-case user name
};
