/*
 * Puts a client's dispatch between recorders: a test marks keys as pending, feeds one reply or
 * notification through respond or notify, then reads which waits ended, which events were raised
 * and which calls reached the user interface. recordEvents and pendAll act on the client current
 * at the time, so a replaced client starts without them. The constructor plugs the recorders into
 * process-wide pointers, and the destructor takes them out.
 */
#pragma once
#include "../requests/RequestFixture.h"
#include "BackNavigation.h"
#include "KivoMessagePack.h"
#include "LuckyTicketCounter.h"
#include "SessionState.h"
#include "TableControls.h"
#include "UiServices.h"

/// The loaded card table, recorded in the fixture's journal.
class RecordingTable : public TableControls {
public:
    // Keeps a reference, so the journal must outlive the table. The fixture passes feedback.lines,
    // which puts table calls and toasts in one list in the order they happened.
    explicit RecordingTable(QStringList& journal) : calls(journal) {}
    QStringList& calls;

    void SetAllButtons(bool active, const QStringList& excluded) override
    {
        calls << QStringLiteral("SetAllButtons %1 %2").arg(active).arg(excluded.join(','));
    }
    void checkAttachCard() override { calls << "checkAttachCard"; }
    void pressArrangementDone() override { calls << "pressArrangementDone"; }
};

class RecordingNavigation : public BackNavigation {
public:
    int backs = 0;
    void GoBack() override { ++backs; }
};

/// A client with a recorder on every one of its events, fed responses and
/// notifications as the frame parser would hand them on.
class DispatchFixture : public RequestFixture {
protected:
    /// Every key that a reply or a notification may cancel.
    const QStringList candidateKeys{"START_MATCH",
                                    "SET_READY",
                                    "END_MATCH",
                                    "SET_UNREADY",
                                    "SUBMIT_TURN",
                                    "PASS_TURN",
                                    "SET_TURN",
                                    "REQUEST_TURN",
                                    "CANCEL_TURN",
                                    "GET_CARD",
                                    "TAKE_CARD",
                                    "ATTACH_CARD_TO_SUITE",
                                    "SUBMIT_SUITE",
                                    "USER_RAISE",
                                    "USER_CALL",
                                    "USER_FOLD",
                                    "CANCEL_SUBMIT_SUITE",
                                    "NOTIFY_USER_SET_BET",
                                    "USER_SET_BET",
                                    "NOTIFY_USER_CLEAR_BET",
                                    "USER_CLEAR_BET",
                                    "NOTIFY_USER_SIT_CHANGED",
                                    "NOTIFY_USER_TAKE_OWNER",
                                    "NOTIFY_USER_PASS_OWNER",
                                    "NOTIFY_OWNER_SELL_POT",
                                    "NOTIFY_USER_BUY_POT",
                                    "NOTIFY_OWNER_TAKE_ALL",
                                    "NOTIFY_USER_STAND_UP",
                                    "USER_STAND_UP",
                                    "CHAT_NOTIFICATION",
                                    "GET_JACKPOT_HISTORY",
                                    "GET_USER_HISTORY",
                                    "RECEIVE_MONEY",
                                    "BET_TAI_XIU",
                                    "GET_PLAYERS_IN_ROOM",
                                    "SUBSCRIBE_ROOM",
                                    "UNSUBSCRIBE_ROOM",
                                    "HISTORY_SOICAU_TAIXIU",
                                    "CAOTHAP_END_MATCH",
                                    "233",
                                    "TAI_XIU",
                                    "ROTATION_LUCKY",
                                    "98",
                                    "110",
                                    "LOTTERY",
                                    "UPDATE_PEERS",
                                    "GITF_CODE_NEW",
                                    "TOP_RANK"};

    RecordingTable table{feedback.lines};
    RecordingNavigation navigation;
    Lifetime owner;
    QStringList raised;

    DispatchFixture()
    {
        TableControls::instance = &table;
        UiServices::set({.navigation = &navigation});
        ShellState::me = std::make_shared<UserData>();
        ShellState::me->id = 4;
    }
    ~DispatchFixture() override
    {
        // These pointers outlive the fixture, while table and navigation are destroyed right after
        // this body, so they would dangle. The ticket counter and the turn data are cleared as
        // well, though the constructor does not set them, so that nothing a test put there reaches
        // the next one.
        TableControls::instance = nullptr;
        LuckyTicketCounter::instance = nullptr;
        UiServices::set({});
        SessionState::turnDataTemp.reset();
    }

    /// Subscribes a recorder to every event of the current client.
    void recordEvents()
    {
// The event list takes this macro for both of its parameters. The generic parameter pack accepts
// whatever arguments an event carries and drops them, so only the name, turned to text by #name,
// is recorded.
#define HALVEX_RECORD(name, ...) client->name.subscribe(owner, [this](const auto&...) { raised << #name; });
        HALVEX_WARP_EVENTS(HALVEX_RECORD, HALVEX_RECORD)
#undef HALVEX_RECORD
    }

    // Only a null QByteArray gives the bad byte; an empty but non-null text is packed. 0xC1 is the
    // one byte MessagePack never assigns, so decoding it must fail.
    static QByteArray payload(const QByteArray& json)
    {
        // A null text stands for bytes that do not decode.
        return json.isNull() ? QByteArray("\xC1") : KivoMessagePack::pack(json);
    }
    void notify(int code, const QByteArray& json)
    {
        client->OnNotify(fromNumber<WarpNotifyTypeCode>(code), payload(json));
    }
    // The result travels beside the payload, so a refusal and a success may carry the same JSON.
    void respond(int code, int result, const QByteArray& json)
    {
        client->OnResponse(fromNumber<WarpRequestTypeCode>(code), result, payload(json));
    }
    void inLobby(LobbyId id)
    {
        PlaceState::currentLobby = std::make_shared<Lobby>();
        PlaceState::currentLobby->id = qint32(id);
    }

    /// Registers a long wait under every candidate key, as builders do.
    void pendAll()
    {
        // 60 s is long enough that no wait ends by itself while a reply is handled, so a key that
        // is gone was cancelled. The frames these sends wrote are cleared below, leaving only what
        // the dispatch writes.
        for (const QString& key : candidateKeys)
            client->Send(
                RequestCode(key), std::nullopt, [] {}, 60s);
        link.frames.clear();
    }
    /// The candidate keys no longer pending, in the list's order.
    QStringList cancelled() const
    {
        // Meaningful only after pendAll, since a key that was never pended is reported too. A wait
        // cancelled under a key missing from candidateKeys goes unseen, so a new key has to be
        // added to that list.
        QStringList keys;
        for (const QString& key : candidateKeys)
            if (!pending(key))
                keys << key;
        return keys;
    }
};
