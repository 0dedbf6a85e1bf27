#pragma once
#include "AccountBook.h"
#include "PortalLobby.h"
#include "PortalSessions.h"
#include "PracticeWebPortal.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>

/// Money bought at the portal: telco cards and e-wallet transfers over the web
/// API, and store purchases checked against receipts that the portal's own
/// store page signs. Every credit goes through the account book's payments,
/// once by its reference, and the player hears it on the game connection.
/// Card PINs and receipts are kept as hashes alone, and never logged.
class PortalPayments {
public:
    using Form = PracticeWebPortal::FormFields;
    struct Parts {
        PracticeWebPortal& web;
        AccountBook& book;
        PortalLobby& lobby;
        PortalSessions& sessions;
        /// Where the store's signing key lives.
        QString dataDir;
    };
    /// How long the card network takes to judge a card.
    static constexpr std::chrono::milliseconds cardCheck{3000};
    /// Tests may have the network take longer.
    void setCardCheck(std::chrono::milliseconds wait) { m_cardCheck = wait; }
    /// The values of the telco cards the portal takes and gives.
    static constexpr qint64 cardValues[] = {10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
    /// The e-wallet amounts the portal takes.
    static constexpr qint64 smallestTransfer = 10'000;
    static constexpr qint64 largestTransfer = 50'000'000;
    /// The general-message notice that tells a card's outcome.
    static constexpr quint8 generalMessage = 25;

    explicit PortalPayments(Parts parts);

    /// A login's signature stands for its player at the web API.
    void signedIn(const QString& sign, const QString& username);
    /// The payment switches that a login reply carries.
    void describeLogin(QJsonObject& reply) const;
    /// The control commands of payments (flags, paid, web, judge); none when `command` is none of them.
    std::optional<QString> perform(const QString& command, const QStringList& words);

    /// Signs a store purchase of `productId`, as the store page does: its transaction id and receipt.
    std::pair<QString, QString> storePurchase(const QString& productId);
    /// The Xu a store product credits; 0 for none on sale.
    static qint64 storeCredit(const QString& productId);
    /// The Xu a card of `value` from that telco credits, by the portal's rate table; 0 for no such telco.
    static qint64 cardCredit(const QString& telco, qint64 value);

    /// A card's fate at its sending: status 0 taken (judged a moment later), 1 malformed, 2 sent before.
    struct CardTaken {
        int status = 0;
        QString message;
    };
    /// Takes a card of `telcoType` (VTT, VMS, VNP) from `username`, whichever way it came.
    CardTaken takeCard(const QString& username, const QString& telcoType, const QString& serial, const QString& pin,
                       qint64 value);
    /// A card as the player's history tells it; its PIN kept masked alone.
    enum class CardStatus { Waiting, Failed, Credited };
    struct CardSent {
        QString description;
        QString maskedPin;
        qint64 win = 0;
        QString serial;
        QString date, time;
        CardStatus status = CardStatus::Waiting;
        QDateTime sentAt;
    };
    /// His cards since the portal started, newest first.
    QList<CardSent> cardsOf(const QString& username) const;
    /// Every character of `pin` but the last three as "*".
    static QString maskedPin(const QString& pin);
    /// The player a web request's signature stands for; empty for none or a bad token.
    QString playerOf(const Form& form, bool tokenGranted) const;

private:
    using Answer = std::pair<int, QByteArray>;
    static QString field(const Form& form, const char* name);
    /// A web-API reply: {"status", "message"} and the data when there is any.
    static QByteArray reply(int status, const QString& message, const QJsonObject& data = {});
    void cardJudged(const QString& username, const QString& serial, CardStatus status);

    Answer cardList(const Form& form, bool tokenGranted) const;
    Answer cardCashin(const Form& form, bool tokenGranted);
    void judgeCard(const QString& username, const QString& telco, const QString& serial, qint64 value, const QString& pin);
    /// Judges the card of that check, if it is still being checked.
    void judgeCheck(quint64 id);
    /// `judge`: every card being checked is judged now; with none, the next one taken is, a moment after.
    QString judgeNow(const QStringList& words);
    Answer walletInfo(const Form& form, bool tokenGranted);
    QString paid(const QStringList& words);
    Answer storePage(const Form& form);
    Answer storeInitialize(const Form& form, bool tokenGranted);
    Answer storeFinish(const Form& form);
    bool receiptHolds(const QString& receipt, const QString& productId, const QString& transactionId) const;
    QByteArray storeKey();
    /// Books a credit and tells a connected player his new balance.
    AccountBook::PaymentResult credit(const QString& username, AccountBook::Payment payment, bool popup);

    Parts m_parts;
    QObject m_timers;
    std::chrono::milliseconds m_cardCheck = cardCheck;
    /// A card the network is checking, by the id of its check; its PIN held only until it is judged.
    struct CardCheck {
        quint64 id = 0;
        QString username, telco, serial, pin;
        qint64 value = 0;
    };
    QList<CardCheck> m_checking;  // oldest first
    quint64 m_lastCheck = 0;
    bool m_judgeNext = false;
    bool m_cards = true;
    bool m_ewallet = true;
    QHash<QString, QString> m_signatures;  // sign to user name
    QSet<QString> m_cardsSeen;             // telco:serial of every card sent, credited or not
    QHash<QString, QList<CardSent>> m_cardHistory;  // by lower-case user name, newest first
    struct WalletCode {
        QString username, code;
    };
    QList<WalletCode> m_walletCodes;       // newest last
    QHash<QString, QString> m_appTransactions;  // store purchase's application id to user name
    QByteArray m_storeKey;
};
