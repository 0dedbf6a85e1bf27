#pragma once
#include "RequestRow.h"
#include "records/Json.h"

#include <QByteArray>
#include <functional>
#include <limits>
#include <optional>

struct CardData;

/// One value of a field payload, as JSON text.
struct FieldValue {
    FieldValue(int number) : json(QByteArray::number(number)) {}
    FieldValue(qint64 number) : json(QByteArray::number(number)) {}
    FieldValue(bool flag) : json(flag ? "true" : "false") {}
    /// A value already written as JSON: an array, an object.
    static FieldValue raw(QByteArray json) { return FieldValue(std::move(json), 0); }

    QByteArray json;

private:
    FieldValue(QByteArray text, int) : json(std::move(text)) {}
};

/// Every request builder's row, and the one mechanism that reads a row: it
/// makes the payload in the row's form, picks the send form, the pending key,
/// the time-out and the time-out action the row names, and hands the request
/// to the client. Builders add only their values. Main thread only.
class RequestTable {
public:
    using Action = std::function<void()>;
    /// The values of a field payload, one for each of the row's keys in its
    /// order; none leaves that key out.
    using Values = QList<std::optional<FieldValue>>;

    /// What one call changes of its row.
    struct Overrides {
        /// The request code of a mini game: the game itself.
        std::optional<qint32> game;
        /// The answer, for a builder whose argument names the action.
        std::optional<WireCode> answeredBy;
    };

    /// Shown when an amount does not fit the width the server reads it in.
    static constexpr auto amountTooLarge = "Số tiền vượt quá giới hạn cho phép";

    static const QList<RequestRow>& rows();
    static const RequestRow& row(Request id);

    /// A request whose payload is `record`.
    template <Record R>
    static void send(Request id, const R& record, Action callerAction = {}, const Overrides& overrides = {})
    {
        send(row(id), Json::write(record), std::move(callerAction), overrides);
    }
    /// A request whose payload is the row's keys with `values`.
    static void send(Request id, const Values& values, Action callerAction = {}, const Overrides& overrides = {});
    /// A request with the empty object or no payload.
    static void send(Request id, Action callerAction = {}, const Overrides& overrides = {});

    /// `amount` for a wire field of type Narrow. When it does not fit, the
    /// player is told and none is given: money is refused, never wrapped.
    template <typename Narrow>
    static std::optional<Narrow> fit(Request id, qint64 amount)
    {
        if (amount >= std::numeric_limits<Narrow>::min() && amount <= std::numeric_limits<Narrow>::max())
            return static_cast<Narrow>(amount);
        refuseAmount(row(id));
        return std::nullopt;
    }

    /// The builder's own time-out: its step, or else its toast.
    static void ownTimeOut(const RequestRow& row, WarpClient& client);
    /// The row's warning toast, for a second.
    static void showToast(const RequestRow& row, WarpClient& client);

    // Field values that are lists
    /// Cards as the server reads a played hand: objects of "card" and "face", in list order.
    static FieldValue cards(const QList<CardData>& cards);
    /// Melds or the rows of an arrangement: an array of card arrays, in the caller's order.
    static FieldValue suites(const QList<QList<CardData>>& suites);
    /// Records written one after another as a JSON array.
    template <Record R>
    static FieldValue records(const QList<R>& list)
    {
        QByteArray json = "[";
        for (qsizetype i = 0; i < list.size(); ++i)
            json += (i ? "," : "") + Json::write(list[i]);
        return FieldValue::raw(json + ']');
    }

private:
    static void send(const RequestRow& row, std::optional<QByteArray> json, Action callerAction,
                     const Overrides& overrides);
    static void refuseAmount(const RequestRow& row);
};
