#include "RequestTable.h"

#include "NetFeedback.h"
#include "WarpClient.h"
#include "WarpRequest.h"
#include "records/CardRecords.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcRequestTable, "halvex.requests")

constexpr Seconds toastShown{1};
/// A refused amount stays up long enough to be read, as a form's warnings do.
constexpr Seconds refusalShown{3};

QByteArray fieldsText(const RequestRow& row, const RequestTable::Values& values)
{
    QByteArray json = "{";
    for (qsizetype i = 0; i < row.keys.size(); ++i) {
        if (!values[i])
            continue;
        if (json.size() > 1)
            json += ',';
        json += '"' + QByteArrayView(row.keys[i]).toByteArray() + "\":" + values[i]->json;
    }
    return json + '}';
}

QByteArray cardText(const CardData& card)
{
    return "{\"card\":" + QByteArray::number(card.card) + ",\"face\":" + QByteArray::number(card.face) + '}';
}

QByteArray cardsText(const QList<CardData>& cards)
{
    QByteArray json = "[";
    for (qsizetype i = 0; i < cards.size(); ++i)
        json += (i ? "," : "") + cardText(cards[i]);
    return json + ']';
}

RequestTable::Action timeOutAction(const RequestRow& row, WarpClient& client, RequestTable::Action callerAction)
{
    RequestTable::Action own = [&row, &client] { RequestTable::ownTimeOut(row, client); };
    switch (row.expiry) {
    case Expiry::None:
        return {};
    case Expiry::Own:
        return own;
    case Expiry::Caller:
        return callerAction;
    case Expiry::CallerElseOwn:
        return callerAction ? callerAction : own;
    }
    return {};
}
}  // namespace

QString RequestRow::pendingKey(std::optional<qint32> game) const
{
    if (answeredBy)
        return answeredBy->key();
    return code ? code->key() : QString::number(game.value_or(0));
}

const RequestRow& RequestTable::row(Request id) { return rows()[static_cast<qsizetype>(id)]; }

void RequestTable::send(Request id, const Values& values, Action callerAction, const Overrides& overrides)
{
    const RequestRow& request = row(id);
    if (request.body != Body::Fields || values.size() != request.keys.size()) {
        qCCritical(lcRequestTable) << request.builder << "was given values that its row does not take; nothing is sent";
        return;
    }
    send(request, fieldsText(request, values), std::move(callerAction), overrides);
}

void RequestTable::send(Request id, Action callerAction, const Overrides& overrides)
{
    const RequestRow& request = row(id);
    if (request.body != Body::Empty && request.body != Body::None) {
        qCCritical(lcRequestTable) << request.builder << "needs a payload; nothing is sent";
        return;
    }
    send(request, std::nullopt, std::move(callerAction), overrides);
}

void RequestTable::send(const RequestRow& row, std::optional<QByteArray> json, Action callerAction,
                        const Overrides& overrides)
{
    WarpClient* client = WarpClient::wc;
    if (!client) {
        qCWarning(lcRequestTable) << row.builder << "has no client to send through";
        return;
    }
    std::optional<QByteArray> payload;
    if (row.body == Body::Empty)
        payload = WarpRequest::BuildNonParamsRequest();
    else if (json)
        // Never logged: several of these carry a PIN, a one-time code or a password.
        payload = WarpRequest::BuildParamsRequest(*json);
    Action onTimeOut = timeOutAction(row, *client, std::move(callerAction));
    const qint32 wire = row.code ? row.code->wire() : overrides.game.value_or(0);
    const std::optional<WireCode> answeredBy = overrides.answeredBy ? overrides.answeredBy : row.answeredBy;
    if (answeredBy) {
        // Named in the log as a table action or a mini game, as the code it is.
        const WireCode request =
            row.code ? WireCode(fromNumber<WarpRequestTypeCode>(wire)) : WireCode(fromNumber<LobbyId>(wire));
        client->Send(request, *answeredBy, std::move(payload), std::move(onTimeOut), row.timeOut);
    } else {
        client->Send(row.code ? *row.code : RequestCode(wire), std::move(payload), std::move(onTimeOut), row.timeOut);
    }
}

void RequestTable::ownTimeOut(const RequestRow& row, WarpClient& client)
{
    if (row.onTimeOut)
        row.onTimeOut(row, client);
    else
        showToast(row, client);
}

void RequestTable::showToast(const RequestRow& row, WarpClient& client)
{
    if (row.toast)
        client.feedback().toast(QString::fromUtf8(row.toast), NetFeedback::ToastKind::Warning, toastShown);
}

void RequestTable::refuseAmount(const RequestRow& row)
{
    qCWarning(lcRequestTable) << row.builder << "refused an amount beyond the width the server reads";
    if (WarpClient* client = WarpClient::wc)
        client->feedback().toast(QString::fromUtf8(amountTooLarge), NetFeedback::ToastKind::Warning, refusalShown);
}

FieldValue RequestTable::cards(const QList<CardData>& cards) { return FieldValue::raw(cardsText(cards)); }

FieldValue RequestTable::suites(const QList<QList<CardData>>& suites)
{
    QByteArray json = "[";
    for (qsizetype i = 0; i < suites.size(); ++i)
        json += (i ? "," : "") + cardsText(suites[i]);
    return FieldValue::raw(json + ']');
}
