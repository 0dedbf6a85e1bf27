#include "BuilderCalls.h"
#include "RequestFixture.h"
#include "codes/GameCodes.h"
#include "records/CardRecords.h"
#include "records/RequestRecords.h"
#include "records/TableRecords.h"
#include "requests/BuildWarpHelper.h"
#include "requests/RequestTable.h"
#include "requests/WarpRequest.h"

#include <QtEndian>
#include <functional>
#include <set>

namespace {
using namespace BuilderCalls;

/// The keys of a JSON object's top level, in the order they were written.
QStringList topLevelKeys(const QByteArray& json)
{
    QStringList keys;
    int depth = 0;
    bool expectKey = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            qsizetype end = i + 1;
            while (end < json.size() && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            if (depth == 1 && expectKey)
                keys << QString::fromUtf8(json.mid(i + 1, end - i - 1));
            expectKey = false;
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
            expectKey = depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == ',' && depth == 1) {
            expectKey = true;
        }
    }
    return keys;
}

class RequestTableTest : public RequestFixture {
protected:
    int callerTimeOuts = 0;
    Action caller = [this] { ++callerTimeOuts; };

    /// Steps frames until `key` is free, for at most `limit`; the time taken.
    Seconds timeUntilFree(const QString& key, Seconds limit)
    {
        Seconds waited{};
        while (pending(key) && waited < limit) {
            step();
            waited += 16ms;
        }
        return waited;
    }
};

QByteArray bigEndian(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

/// A request frame as the server reads it, with the payload packed as a MessagePack string of up to 255 bytes.
QByteArray requestFrame(quint8 code, qint32 session, const QByteArray& json)
{
    const QByteArray packed =
        (json.size() < 32 ? QByteArray(1, char(0xA0 | json.size())) : QByteArray(1, '\xD9') + char(json.size())) + json;
    return QByteArray(1, '\0') + char(code) + bigEndian(quint32(session)) + bigEndian(0) + '\0' + '\3'
           + bigEndian(quint32(packed.size())) + packed;
}
}  // namespace

TEST_F(RequestTableTest, EveryRowIsOneKindOfRequestInTheOrderOfItsId)
{
    const QList<RequestRow>& rows = RequestTable::rows();
    ASSERT_EQ(rows.size(), qsizetype(Request::Count));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const RequestRow& row = rows[i];
        EXPECT_EQ(qsizetype(row.id), i) << row.builder;
        EXPECT_EQ(row.keys.isEmpty(), row.body == Body::Empty || row.body == Body::None) << row.builder;
        EXPECT_TRUE(!row.toast || row.expiry == Expiry::Own || row.expiry == Expiry::CallerElseOwn)
            << row.builder << ": a toast that no time-out shows";
    }
}

TEST_F(RequestTableTest, EveryBuilderWritesItsRowsCodeKeysWaitAndTimeOut)
{
    link.timeOut = 4.25s;  // the channel's default, told apart from every fixed wait
    std::set<Request> covered;
    for (const Call& call : everyBuilder()) {
        const RequestRow& row = RequestTable::row(call.id);
        covered.insert(call.id);
        renew();
        callerTimeOuts = 0;
        call.send(caller);
        ASSERT_GT(link.frames.size(), call.frame) << row.builder;
        const QByteArray frame = link.frames[call.frame];
        EXPECT_EQ(wireCode(frame), row.code ? row.code->wire() : call.game.value_or(-1)) << row.builder;
        const QByteArray json = payloadText(frame);
        EXPECT_EQ(topLevelKeys(json).join(','), QStringList(row.keys.begin(), row.keys.end()).join(','))
            << row.builder << " " << json.data();

        const QString key = row.pendingKey(call.game);
        if (row.expiry == Expiry::None) {
            EXPECT_FALSE(pending(key)) << row.builder;
            continue;
        }
        ASSERT_TRUE(pending(key)) << row.builder << " waits under " << key.toStdString();
        const Seconds expected = row.timeOut < Seconds::zero() ? link.timeOut : row.timeOut;
        const Seconds waited = timeUntilFree(key, 10s);
        EXPECT_NEAR(waited.count(), expected.count(), 0.04) << row.builder;
        // Every call here hands in the caller's action but GetConfig, whose own action then runs.
        const bool callersRan =
            row.expiry == Expiry::Caller || (row.expiry == Expiry::CallerElseOwn && call.id != R::GetConfig);
        EXPECT_EQ(callerTimeOuts, callersRan ? 1 : 0) << row.builder;
        if (!callersRan && row.toast && !row.onTimeOut) {
            EXPECT_EQ(toasts(), QStringList{QStringLiteral("toast: ") + QString::fromUtf8(row.toast)}) << row.builder;
        }
    }
    EXPECT_EQ(covered.size(), std::size_t(Request::Count)) << "a builder's row is not exercised";
}

TEST_F(RequestTableTest, OneBuilderOfEachFamilyIsByteExact)
{
    client->sessionId = 0x01020304;
    const struct {
        const char* family;
        std::function<void()> send;
        QByteArray frame;
    } cases[] = {
        {"lobby", [] { WarpRequest::JoinLobby(7); }, requestFrame(10, 0x01020304, R"({"lobbyId":7})")},
        {"mail",
         [] {
             WarpRequest::DeleteMessages({"12", "15", "20"});
         },
         requestFrame(50, 0x01020304, R"({"msgIds":"12,15,20"})")},
        {"reward", [] { WarpRequest::GetTopFund(1000); },
         requestFrame(115, 0x01020304, R"({"type":0,"max_num":10,"success":false,"parent_id":0,"bet":1000})")},
        {"payment", [] { WarpRequest::GetOTPCashOut(1, 100000); },
         requestFrame(126, 0x01020304, R"({"type":8,"telco_id":1,"amount":100000})")},
        {"empty", [] { WarpRequest::GetFriends(); }, requestFrame(42, 0x01020304, "{}")},
        {"mini game", [] { BuildWarpHelper::MINI_Sub(LobbyId::MINI_TAIXIU, 1000, 1, [] {}); },
         requestFrame(96, 0x01020304, R"({"bet":1000,"chipType":1,"type":23})")},
        {"table", [] { BuildWarpHelper::TLMN_SubmitTurnRequest(pair, [] {}); },
         requestFrame(28, 0x01020304, R"({"cards":[{"card":3,"face":0},{"card":3,"face":1}],"type":204})")},
        {"dealer table", [] { BuildWarpHelper::CASINO_SetBet(2, 5000, [] {}); },
         requestFrame(28, 0x01020304,
                      R"({"type":214,"sessionId":0,"roomId":0,"message":null,"pack":null,"bet":5000,"pot":2})")},
    };
    for (const auto& c : cases) {
        link.frames.clear();
        c.send();
        ASSERT_EQ(link.frames.size(), 1) << c.family;
        EXPECT_EQ(link.frames[0].toHex(' '), c.frame.toHex(' ')) << c.family;
    }
}
