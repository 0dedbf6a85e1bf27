#pragma once
#include "AccountBook.h"
#include "GameServer.h"
#include "PortalSessions.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class SqliteFile;

/// Gift codes and the like and rate rewards. A code is in the account book
/// by its hash alone, with its amount and its uses; an account redeems a code
/// once, and the use, the count and the gold go into one transaction. Five
/// wrong codes within ten minutes hold an account's tries for ten minutes.
/// The like and the rate reward are each credited once an account.
class PortalGiftCodes {
public:
    static constexpr quint8 giftCode = 117, rateReward = 108, likeReward = 109, getConfig = 8;
    static constexpr qint32 likeRateConfig = 4;
    static constexpr quint8 alreadyClaimed = 27;
    static constexpr qint64 likeGold = 2'000, rateGold = 5'000;
    /// The causes of the ledger entries.
    static constexpr qint32 giftCause = 24, likeCause = 25, rateCause = 26;
    /// The answer's codes: 0 redeemed, else why not.
    static constexpr qint32 redeemed = 0, unknownCode = 1, usedCode = 2, spentCode = 3, heldTries = 4;
    static constexpr int wrongLimit = 5;
    static constexpr qint64 wrongWindowSeconds = 600;

    PortalGiftCodes(GameServer& server, PortalSessions& sessions, AccountBook& accounts, const QString& bookFile);
    ~PortalGiftCodes();

    /// The portal's clock; tests may set it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

    /// Adds a code worth `amount` that so many accounts may redeem; false for a bad amount or a code kept already.
    bool addCode(const QString& code, qint64 amount, qint32 uses);
    /// The login reply's flags of the rewards the account has had.
    void describe(QJsonObject& player) const;
    /// The control's `giftcode CODE AMOUNT USES`: an answer, or none for another command.
    std::optional<QString> perform(const QString& command, const QStringList& words);

private:
    struct Redeemed {
        qint32 code = redeemed;
        qint64 amount = 0;
        qint64 total = 0;
    };
    ScriptedReply redeem(const PortalRequest& request);
    Redeemed book(qint32 accountId, const QString& code);
    bool held(qint32 accountId);
    void wrong(qint32 accountId);
    ScriptedReply reward(quint8 code, const PortalRequest& request);
    ScriptedReply config(const PortalRequest& request);

    PortalSessions& m_sessions;
    AccountBook& m_accounts;
    std::unique_ptr<SqliteFile> m_file;
    GameServer::Handler m_otherConfig;
    /// An account's wrong tries within the window, by when.
    QHash<qint32, QList<QDateTime>> m_wrong;
    QHash<qint32, QDateTime> m_heldUntil;
};
