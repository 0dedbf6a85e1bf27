#include "PortalPayments.h"

#include "PortalPayload.h"
#include "PortalPicture.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

Q_LOGGING_CATEGORY(lcPayments, "halvex.practice.payments")

// Telco cards and e-wallet transfers. A card is judged a moment after it is
// sent, as a card network does: a PIN that ends in an even digit is good.

namespace {
struct Telco {
    const char* type;
    const char* name;
    /// What the portal credits for each 100 of a card's value.
    int rate;
};
constexpr Telco telcos[] = {{"VTT", "Viettel", 100}, {"VMS", "Mobifone", 100}, {"VNP", "Vinaphone", 90}};

const Telco* telcoOf(const QString& type)
{
    for (const Telco& telco : telcos)
        if (type == QLatin1String(telco.type))
            return &telco;
    return nullptr;
}

QByteArray notice(const QJsonObject& body) { return QJsonDocument(body).toJson(QJsonDocument::Compact); }

bool digits(const QString& text, int shortest, int longest)
{
    static const QRegularExpression onlyDigits(QStringLiteral("^[0-9]+$"));
    return text.size() >= shortest && text.size() <= longest && onlyDigits.match(text).hasMatch();
}

const QString badSession = QStringLiteral("Phiên làm việc không hợp lệ, vui lòng đăng nhập lại");
}  // namespace

PortalPayments::PortalPayments(Parts parts) : m_parts(std::move(parts))
{
    PracticeWebPortal& web = m_parts.web;
    web.addRoute("GET", "/api/payment/card/list", [this](const Form& f, bool t) { return cardList(f, t); });
    web.addRoute("POST", "/api/payment/card/cashin/", [this](const Form& f, bool t) { return cardCashin(f, t); });
    web.addRoute("POST", "/api/payment/momo/info", [this](const Form& f, bool t) { return walletInfo(f, t); });
    web.addRoute("POST", "/store/purchase", [this](const Form& f, bool) { return storePage(f); });
    web.addRoute("GET", "/api/iap/gg/initialize/", [this](const Form& f, bool t) { return storeInitialize(f, t); });
    web.addRoute("POST", "/api/iap/gg/finish", [this](const Form& f, bool) { return storeFinish(f); });
}

QByteArray PortalPayments::reply(int status, const QString& message, const QJsonObject& data)
{
    QJsonObject body{{QStringLiteral("status"), status}, {QStringLiteral("message"), message}};
    if (!data.isEmpty())
        body.insert(QStringLiteral("data"), data);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QString PortalPayments::field(const Form& form, const char* name)
{
    for (const auto& [key, value] : form)
        if (key == QLatin1String(name))
            return value;
    return {};
}

QString PortalPayments::playerOf(const Form& form, bool tokenGranted) const
{
    return tokenGranted ? m_signatures.value(field(form, "sign")) : QString();
}

void PortalPayments::signedIn(const QString& sign, const QString& username)
{
    m_signatures.insert(sign, username);
}

void PortalPayments::describeLogin(QJsonObject& reply) const
{
    reply.insert(QStringLiteral("displayHiHiAndroid"), m_cards);
    reply.insert(QStringLiteral("displayMOMO"), m_ewallet);
}

qint64 PortalPayments::cardCredit(const QString& telco, qint64 value)
{
    for (const Telco& known : telcos)
        if (telco == QLatin1String(known.name) || telco == QLatin1String(known.type))
            return value / 100 * known.rate;
    return 0;
}

PortalPayments::Answer PortalPayments::cardList(const Form& form, bool tokenGranted) const
{
    if (!tokenGranted)
        return {200, reply(1, badSession)};
    QJsonArray types;
    for (const Telco& telco : telcos) {
        QJsonArray prices;
        for (const qint64 value : cardValues)
            prices.append(PortalPayload::grouped(value));
        types.append(QJsonObject{{QStringLiteral("type"), QLatin1String(telco.type)},
                                 {QStringLiteral("name"), QLatin1String(telco.name)},
                                 {QStringLiteral("prices"), prices}});
    }
    Q_UNUSED(form);
    const QByteArray picture = PortalPicture::drumPicture(300, 400);
    return {200, reply(0, {},
                       {{QStringLiteral("card_types"), types},
                        {QStringLiteral("base64_image"),
                         QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(picture.toBase64())}})};
}

PortalPayments::Answer PortalPayments::cardCashin(const Form& form, bool tokenGranted)
{
    const QString username = playerOf(form, tokenGranted);
    if (username.isEmpty())
        return {200, reply(1, badSession)};
    const qint64 value = QString(field(form, "value")).remove(QLatin1Char('.')).toLongLong();
    const CardTaken taken = takeCard(username, field(form, "type"), field(form, "serial"), field(form, "code"), value);
    return {200, reply(taken.status, taken.message)};
}

PortalPayments::CardTaken PortalPayments::takeCard(const QString& username, const QString& telcoType,
                                                   const QString& serial, const QString& pin, qint64 value)
{
    const Telco* telco = telcoOf(telcoType);
    if (!telco)
        return {1, QStringLiteral("Loại thẻ không hợp lệ")};
    if (std::find(std::begin(cardValues), std::end(cardValues), value) == std::end(cardValues))
        return {1, QStringLiteral("Mệnh giá thẻ không hợp lệ")};
    if (!digits(serial, 11, 15))
        return {1, QStringLiteral("Số seri phải có từ 11 đến 15 chữ số")};
    if (!digits(pin, 12, 15))
        return {1, QStringLiteral("Mã thẻ phải có từ 12 đến 15 chữ số")};
    // One store of cards for every way a card comes in: a card is taken once, whichever way.
    const QString reference = QLatin1String(telco->type) + QLatin1Char(':') + serial;
    if (m_cardsSeen.contains(reference) || m_parts.book.hasPayment(QStringLiteral("card"), reference))
        return {2, QStringLiteral("Thẻ đã được sử dụng")};
    m_cardsSeen.insert(reference);
    const QDateTime now = QDateTime::currentDateTime();
    m_cardHistory[username.toLower()].prepend(
        {QStringLiteral("Thẻ %1 %2").arg(QLatin1String(telco->name), PortalPayload::grouped(value)), maskedPin(pin),
         cardCredit(QLatin1String(telco->type), value), serial, now.toString(QStringLiteral("dd/MM/yyyy")),
         now.toString(QStringLiteral("HH:mm:ss")), CardStatus::Waiting, now});
    const quint64 id = ++m_lastCheck;
    m_checking.append({id, username, QLatin1String(telco->type), serial, pin, value});
    // Judged when asked for, still after this reply has gone.
    const std::chrono::milliseconds wait = m_judgeNext ? std::chrono::milliseconds(0) : m_cardCheck;
    m_judgeNext = false;
    QTimer::singleShot(wait, &m_timers, [this, id] { judgeCheck(id); });
    return {0, QStringLiteral("Thẻ đang được xử lý")};
}

void PortalPayments::judgeCheck(quint64 id)
{
    const auto found = std::find_if(m_checking.begin(), m_checking.end(), [id](const CardCheck& c) { return c.id == id; });
    if (found == m_checking.end())
        return;
    const CardCheck check = *found;
    m_checking.erase(found);
    judgeCard(check.username, check.telco, check.serial, check.value, check.pin);
}

QString PortalPayments::judgeNow(const QStringList& words)
{
    if (!words.isEmpty())
        return QStringLiteral("fail: judge takes nothing");
    if (m_checking.isEmpty()) {
        m_judgeNext = true;
        return QStringLiteral("ok");
    }
    QList<quint64> ids;
    for (const CardCheck& check : std::as_const(m_checking))
        ids.append(check.id);
    for (const quint64 id : ids)
        judgeCheck(id);
    return QStringLiteral("ok");
}

QList<PortalPayments::CardSent> PortalPayments::cardsOf(const QString& username) const
{
    return m_cardHistory.value(username.toLower());
}

QString PortalPayments::maskedPin(const QString& pin)
{
    const qsizetype hidden = std::max<qsizetype>(0, pin.size() - 3);
    return QString(hidden, QLatin1Char('*')) + pin.mid(hidden);
}

void PortalPayments::judgeCard(const QString& username, const QString& telco, const QString& serial, qint64 value,
                               const QString& pin)
{
    const std::optional<AccountBook::Account> account = m_parts.book.find(username);
    if (!account)
        return;
    const qint32 session = m_parts.sessions.sessionOf(username);
    const auto say = [&](const QString& message) {
        if (session != 0)
            m_parts.lobby.notify(generalMessage,
                                 notice({{QStringLiteral("type"), 0},
                                         {QStringLiteral("title"), QStringLiteral("Thông báo")},
                                         {QStringLiteral("message"), message}}),
                                 session);
    };
    if ((pin.back().digitValue() % 2) != 0) {
        cardJudged(username, serial, CardStatus::Failed);
        say(QStringLiteral("Nạp thẻ thất bại: thẻ không hợp lệ"));
        return;
    }
    const qint64 amount = cardCredit(telco, value);
    const QByteArray pinHash = QCryptographicHash::hash(pin.toUtf8(), QCryptographicHash::Sha256);
    // The notice comes first: the balance that follows it ends the player's wait.
    say(QStringLiteral("Nạp thẻ thành công: +%1 Xu").arg(PortalPayload::grouped(amount)));
    AccountBook::Payment payment{account->id, QStringLiteral("card"), telco + QLatin1Char(':') + serial, amount,
                                 AccountBook::cardTopUp, pinHash};
    payment.shown = maskedPin(pin);
    const auto booked = credit(username, payment, false);
    cardJudged(username, serial, booked == AccountBook::PaymentResult::Booked ? CardStatus::Credited : CardStatus::Failed);
    if (booked != AccountBook::PaymentResult::Booked)
        qCWarning(lcPayments) << "a card was not credited";
}

void PortalPayments::cardJudged(const QString& username, const QString& serial, CardStatus status)
{
    for (CardSent& card : m_cardHistory[username.toLower()])
        if (card.serial == serial && card.status == CardStatus::Waiting)
            card.status = status;
}

AccountBook::PaymentResult PortalPayments::credit(const QString& username, AccountBook::Payment payment, bool popup)
{
    qint64 total = 0;
    const AccountBook::PaymentResult result = m_parts.book.bookPayment(payment, &total);
    if (result != AccountBook::PaymentResult::Booked)
        return result;
    if (const qint32 session = m_parts.sessions.sessionOf(username))
        m_parts.lobby.notify(PortalLobby::moneyChanged,
                             notice(PortalLobby::moneyBody(total, payment.amount, payment.type, popup)),
                             session);
    return result;
}

PortalPayments::Answer PortalPayments::walletInfo(const Form& form, bool tokenGranted)
{
    const QString username = playerOf(form, tokenGranted);
    if (username.isEmpty())
        return {200, reply(1, badSession)};
    if (!m_ewallet)
        return {200, reply(1, QStringLiteral("Ví điện tử đang bảo trì, vui lòng quay lại sau"))};
    bool ok = false;
    const qint64 amount = field(form, "amount").toLongLong(&ok);
    if (!ok || amount < smallestTransfer || amount > largestTransfer)
        return {200, reply(1, QStringLiteral("Số tiền không hợp lệ"))};
    // Each asking gets a code of its own, which names the player to the portal.
    QString code = QStringLiteral("HVX");
    for (int i = 0; i < 7; ++i)
        code += QLatin1Char("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"[QRandomGenerator::global()->bounded(32)]);
    m_walletCodes.append({username, code});
    const QByteArray picture = PortalPicture::codePicture(code.toLatin1() + QByteArray::number(amount));
    return {200, reply(0, {},
                       {{QStringLiteral("idref"), code.toLower()},
                        {QStringLiteral("code"), code},
                        {QStringLiteral("accountname"), QStringLiteral("TRAN THI MAI")},
                        {QStringLiteral("accountnumber"), QStringLiteral("0901234567")},
                        {QStringLiteral("base64_image"), QString::fromLatin1(picture.toBase64())}})};
}

QString PortalPayments::paid(const QStringList& words)
{
    bool ok = false;
    const qint64 amount = words.size() == 2 ? words[1].toLongLong(&ok) : 0;
    if (!ok || amount < smallestTransfer || amount > largestTransfer)
        return QStringLiteral("fail: paid takes a player (or *) and an amount from 10000 to 50000000");
    for (qsizetype i = m_walletCodes.size() - 1; i >= 0; --i) {
        const WalletCode code = m_walletCodes[i];
        if (words[0] != QLatin1String("*") && code.username.compare(words[0], Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<AccountBook::Account> account = m_parts.book.find(code.username);
        if (!account)
            return QStringLiteral("fail: no account ") + code.username;
        const auto result = credit(code.username,
                                   {account->id, QStringLiteral("ewallet"), code.code, amount, AccountBook::walletTopUp, {}},
                                   true);
        if (result == AccountBook::PaymentResult::Repeat)
            return QStringLiteral("fail: that transfer's code has been paid");
        return result == AccountBook::PaymentResult::Booked ? QStringLiteral("ok")
                                                            : QStringLiteral("fail: ") + m_parts.book.error();
    }
    return QStringLiteral("fail: no transfer code was given to ") + words[0];
}

std::optional<QString> PortalPayments::perform(const QString& command, const QStringList& words)
{
    if (command == QLatin1String("paid"))
        return paid(words);
    if (command == QLatin1String("judge"))
        return judgeNow(words);
    if (command == QLatin1String("flags")) {
        if (words.size() != 2 || words[0].size() != 1 || words[1].size() != 1 || !QStringLiteral("01").contains(words[0])
            || !QStringLiteral("01").contains(words[1]))
            return QStringLiteral("fail: flags takes CARDS and EWALLET, each 0 or 1");
        m_cards = words[0] == QLatin1String("1");
        m_ewallet = words[1] == QLatin1String("1");
        return QStringLiteral("ok");
    }
    if (command == QLatin1String("web")) {
        using B = PracticeWebPortal::Behaviour;
        static const QHash<QString, B> behaviours{{QStringLiteral("answer"), B::Answer},
                                                   {QStringLiteral("fail"), B::Fail500},
                                                   {QStringLiteral("refuse"), B::Refuse},
                                                   {QStringLiteral("withhold"), B::Withhold}};
        if (words.size() != 2 || !behaviours.contains(words[1]))
            return QStringLiteral("fail: web takes a path and answer, fail, refuse or withhold");
        const QString path = words[0].startsWith(QLatin1Char('/')) ? words[0] : QLatin1Char('/') + words[0];
        m_parts.web.setBehaviour(path, behaviours.value(words[1]));
        return QStringLiteral("ok");
    }
    return std::nullopt;
}
