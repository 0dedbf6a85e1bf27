/*
 * Answers gift-code, like and rate requests by booking payments in the account book, where a
 * payment's kind and reference keep it from being credited twice. A gift-code request passes the
 * hold on wrong tries, then the lookup by hash, then the payment, which also counts the use. Wrong
 * tries and holds live in memory and are gone after a restart. Config requests of other types go
 * on to the handler that was registered before this one.
 */
#include "PortalGiftCodes.h"

#include "PortalLobby.h"
#include "PortalNews.h"
#include "PortalPayload.h"
#include "PortalPlaces.h"
#include "SqliteFile.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QVariant>

namespace {
Q_LOGGING_CATEGORY(lcGiftCodes, "practice.giftcodes")

/// A code is kept and booked by its hash: the book never holds one a player could type.
QString hashOf(const QString& code)
{
    // Spaces at the ends and letter case do not matter: " abc1 " and "ABC1" give one hash. addCode
    // and book both rely on this, so another normalisation could leave codes already stored out of
    // reach.
    return QString::fromLatin1(
        QCryptographicHash::hash(code.trimmed().toUpper().toUtf8(), QCryptographicHash::Sha256).toHex());
}

ScriptedReply withNotice(ScriptedReply reply, qint64 total, qint64 change, qint32 cause)
{
    // The balance notice goes behind the reply's own frames, so the answer to the request stays
    // first.
    reply.frames.append(PortalPlaces::notice(PortalLobby::moneyChanged, PortalLobby::moneyBody(total, change, cause)).frames);
    return reply;
}

const char* answerText(qint32 code)
{
    switch (code) {
    case PortalGiftCodes::unknownCode:
        return "Mã quà tặng không tồn tại";
    case PortalGiftCodes::usedCode:
        return "Bạn đã sử dụng mã quà tặng này rồi";
    case PortalGiftCodes::spentCode:
        return "Mã quà tặng đã hết lượt sử dụng";
    case PortalGiftCodes::heldTries:
        return "Bạn đã nhập sai quá nhiều lần, vui lòng thử lại sau 10 phút";
    default:
        return "Đã có lỗi xảy ra, vui lòng thử lại sau";
    }
}
}  // namespace

// The earlier getConfig handler is fetched in the initialiser list, before the body registers
// config in its place; fetched afterwards it would be config itself, forwarding without end. The
// handlers hold this object's address, so it must live as long as the server may call them.
PortalGiftCodes::PortalGiftCodes(GameServer& server, PortalSessions& sessions, AccountBook& accounts,
                                 const QString& bookFile)
    : m_sessions(sessions), m_accounts(accounts),
      m_file(std::make_unique<SqliteFile>(
          bookFile, QStringLiteral("giftcodes"),
          QStringList{QStringLiteral("CREATE TABLE IF NOT EXISTS gift_codes (code_hash TEXT PRIMARY KEY,"
                                     " amount INTEGER NOT NULL, uses INTEGER NOT NULL, used INTEGER NOT NULL DEFAULT 0)")})),
      m_otherConfig(server.handler(getConfig))
{
    server.handle(giftCode, [this](const PortalRequest& request) { return redeem(request); });
    for (const quint8 code : {likeReward, rateReward})
        server.handle(code, [this, code](const PortalRequest& request) { return reward(code, request); });
    server.handle(getConfig, [this](const PortalRequest& request) { return config(request); });
}

// Defined here because the header only forward-declares SqliteFile, and unique_ptr needs the whole
// type to delete it.
PortalGiftCodes::~PortalGiftCodes() = default;

bool PortalGiftCodes::addCode(const QString& code, qint64 amount, qint32 uses)
{
    if (!m_file->isOpen() || code.trimmed().isEmpty() || amount <= 0 || amount > AccountBook::cap || uses <= 0)
        return false;
    QSqlQuery query(m_file->database());
    query.prepare(QStringLiteral("INSERT OR IGNORE INTO gift_codes (code_hash, amount, uses) VALUES (?, ?, ?)"));
    query.addBindValue(hashOf(code));
    query.addBindValue(amount);
    query.addBindValue(uses);
    // For a hash kept already, OR IGNORE inserts nothing and still succeeds, so the row count is
    // what tells a duplicate. The amount and uses stored first stay as they are.
    return query.exec() && query.numRowsAffected() == 1;
}

void PortalGiftCodes::describe(QJsonObject& player) const
{
    // reward books its payments under this same reference and these kinds: for id 12 both sides
    // use "12". Changing one side alone would make the flags wrong.
    const QString reference = QString::number(player.value(QLatin1String("id")).toInt());
    player.insert(QStringLiteral("isLikeReward"), m_accounts.hasPayment(QStringLiteral("like"), reference));
    player.insert(QStringLiteral("isRateReward"), m_accounts.hasPayment(QStringLiteral("rate"), reference));
}

std::optional<QString> PortalGiftCodes::perform(const QString& command, const QStringList& words)
{
    if (command != QLatin1String("giftcode"))
        return std::nullopt;
    bool amountOk = false, usesOk = false;
    // value() gives an empty string for a missing word, so a short command fails the number parse
    // instead of reading past the list. The size test below then also turns away extra words.
    const qint64 amount = words.value(1).toLongLong(&amountOk);
    const qint32 uses = words.value(2).toInt(&usesOk);
    if (words.size() != 3 || !amountOk || !usesOk)
        return QStringLiteral("fail: giftcode CODE AMOUNT USES");
    return addCode(words[0], amount, uses) ? QStringLiteral("ok")
                                           : QStringLiteral("fail: a bad amount or uses, or a code kept already");
}

bool PortalGiftCodes::held(qint32 accountId)
{
    const QDateTime at = now();
    // An account with no entry gives an invalid time, which Qt orders before any valid one, so it
    // is not held. At the exact end of a hold, tries are open again.
    if (m_heldUntil.value(accountId) > at)
        return true;
    m_heldUntil.remove(accountId);
    return false;
}

// Wrong tries at 0, 100, 200, 300 and 599 seconds make five and hold the account until second
// 1199. Had the last come at 600, the first would have dropped out and four would remain.
void PortalGiftCodes::wrong(qint32 accountId)
{
    const QDateTime at = now();
    QList<QDateTime>& tries = m_wrong[accountId];
    tries.removeIf([&](const QDateTime& t) { return t.secsTo(at) >= wrongWindowSeconds; });
    tries.append(at);
    if (tries.size() >= wrongLimit) {
        qCInfo(lcGiftCodes) << "an account's gift-code tries are held after" << tries.size() << "wrong ones";
        m_heldUntil.insert(accountId, at.addSecs(wrongWindowSeconds));
        // The count starts afresh, so after the hold it takes five more wrong tries to bring the
        // next one.
        tries.clear();
    }
}

// The order of the checks decides the answer: an account that has redeemed a code hears usedCode
// even after the code has run out of uses.
PortalGiftCodes::Redeemed PortalGiftCodes::book(qint32 accountId, const QString& code)
{
    const QString hash = hashOf(code);
    QSqlQuery query(m_file->database());
    query.prepare(QStringLiteral("SELECT amount, uses - used FROM gift_codes WHERE code_hash = ?"));
    query.addBindValue(hash);
    if (!query.exec() || !query.next())
        return {unknownCode};
    const qint64 amount = query.value(0).toLongLong();
    const qint64 usesLeft = query.value(1).toLongLong();
    // Its read ends here: the book's own connection writes the count next.
    query.finish();
    // One reference for each pair of code and account, so other accounts can still redeem the
    // code.
    const QString reference = hash + QLatin1Char(':') + QString::number(accountId);
    if (m_accounts.hasPayment(QStringLiteral("giftcode"), reference))
        return {usedCode};
    if (usesLeft <= 0 || amount <= 0 || amount > AccountBook::cap)
        return {spentCode};
    // The count of uses moves in the credit's own transaction, and only while a use is left.
    const auto countUse = [hash](QSqlDatabase& database) {
        // The condition on used tests again at the moment of writing, because the uses read
        // earlier may be gone by then. With uses 3 and used 3 no row changes and the result is
        // false.
        QSqlQuery use(database);
        use.prepare(QStringLiteral("UPDATE gift_codes SET used = used + 1 WHERE code_hash = ? AND used < uses"));
        use.addBindValue(hash);
        return use.exec() && use.numRowsAffected() == 1;
    };
    qint64 total = 0;
    switch (m_accounts.bookPayment({.accountId = accountId, .kind = QStringLiteral("giftcode"), .reference = reference,
                                    .amount = amount, .type = giftCause, .within = countUse},
                                   &total)) {
    case AccountBook::PaymentResult::Booked:
        return {redeemed, amount, total};
    case AccountBook::PaymentResult::Repeat:
        return {usedCode};
    case AccountBook::PaymentResult::Refused:
        break;
    }
    return {spentCode};
}

ScriptedReply PortalGiftCodes::redeem(const PortalRequest& request)
{
    const std::optional<AccountBook::Account> account = m_accounts.find(m_sessions.usernameOf(request.sessionId));
    if (!account)
        return PortalPlaces::reply(giftCode, PortalPlaces::invalidSession);
    const QString code = PortalPlaces::body(request).value(QLatin1String("code_text")).toString();
    // This starting value is the answer for a held account, whose code is not looked up at all,
    // even a right one.
    Redeemed result{heldTries};
    if (!held(account->id)) {
        // An empty or overlong code skips the database but counts as a wrong try, like an unknown
        // one. Used and spent codes do not count.
        result = code.trimmed().isEmpty() || code.size() > 64 ? Redeemed{unknownCode} : book(account->id, code);
        if (result.code == unknownCode)
            wrong(account->id);
    }
    const bool done = result.code == redeemed;
    const QString message = done ? QStringLiteral("Nhập mã quà tặng thành công, bạn nhận được %1 Xu").arg(PortalPayload::grouped(result.amount))
                                 : QString::fromUtf8(answerText(result.code));
    // With a known account the reply is a success at the portal's level whatever became of the
    // code; the outcome is in the body. Without a credit, amount_change is 0 and amount is the
    // balance read at the start.
    const ScriptedReply reply = PortalPlaces::reply(
        giftCode, PortalPlaces::success,
        {{QStringLiteral("success"), done},
         {QStringLiteral("code"), result.code},
         {QStringLiteral("message"), message},
         {QStringLiteral("data"), QJsonObject{{QStringLiteral("amount_change"), result.amount},
                                              {QStringLiteral("amount"), done ? result.total : account->gold}}}});
    return done ? withNotice(reply, result.total, result.amount, giftCause) : reply;
}

ScriptedReply PortalGiftCodes::reward(quint8 code, const PortalRequest& request)
{
    const std::optional<AccountBook::Account> account = m_accounts.find(m_sessions.usernameOf(request.sessionId));
    if (!account)
        return PortalPlaces::reply(code, PortalPlaces::invalidSession);
    const bool like = code == likeReward;
    const qint64 gold = like ? likeGold : rateGold;
    const qint32 cause = like ? likeCause : rateCause;
    qint64 total = 0;
    // The reference is the account alone, so the kind keeps the two rewards apart: having had one
    // does not bar the other.
    switch (m_accounts.bookPayment({.accountId = account->id, .kind = like ? QStringLiteral("like") : QStringLiteral("rate"),
                                    .reference = QString::number(account->id), .amount = gold, .type = cause},
                                   &total)) {
    case AccountBook::PaymentResult::Booked:
        return withNotice(PortalPlaces::reply(code, PortalPlaces::success), total, gold, cause);
    case AccountBook::PaymentResult::Repeat:
        return PortalPlaces::reply(code, alreadyClaimed);
    case AccountBook::PaymentResult::Refused:
        break;
    }
    return PortalPlaces::reply(code, 1);
}

ScriptedReply PortalGiftCodes::config(const PortalRequest& request)
{
    // A missing type reads as -1 and goes to the earlier handler. If there was none, the like and
    // rate amounts are the answer to any type.
    if (PortalPlaces::body(request).value(QLatin1String("type")).toInt(-1) != likeRateConfig && m_otherConfig)
        return m_otherConfig(request);
    return PortalPlaces::reply(getConfig, PortalPlaces::success,
                               {{QStringLiteral("type"), likeRateConfig},
                                {QStringLiteral("data"), QJsonObject{{QStringLiteral("likeReward"), likeGold},
                                                                     {QStringLiteral("rateReward"), rateGold}}}});
}
