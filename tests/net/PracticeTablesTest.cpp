/*
 * Drives the card tables of lobby 7 from two sides: the client, whose requests go out through
 * WarpRequest and BuildWarpHelper and whose answers come back by its events, and a raw peer that
 * picks messages by their code. A test subscribes handlers that store what arrives in local
 * variables, sends a request and lets frames pass until the awaited variable is filled. The tests
 * also reach into the portal itself, to set a state such as a running match or a fixed deal and to
 * compare its counts with what the client was told.
 */
#include "KivoMessagePack.h"
#include "RequestRecords.h"
#include "PlaceState.h"
#include "PeerFixture.h"
#include "PracticeControl.h"
#include "requests/BuildWarpHelper.h"
#include "requests/WarpRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

#include <array>

namespace {
using Code = WarpResponseResultCode;

// Cards are parted by exactly one space. Each piece is dereferenced without a check, so the text
// must hold nothing but valid cards; a doubled space would yield an empty piece.
QList<PortalCard> cardsOf(const char* text)
{
    QList<PortalCard> cards;
    for (const QString& card : QString::fromLatin1(text).split(QLatin1Char(' ')))
        cards.append(*PortalCard::fromText(card));
    return cards;
}

/// A four-seat deal: `own` at `seat`, the three `others` at the other seats in order.
QList<QList<PortalCard>> dealtAround(qsizetype seat, const char* own, const std::array<const char*, 3>& others)
{
    // `other` moves on only at seats that are not `seat`. With seat 2, seats 0 and 1 get the first
    // two of `others`, seat 2 gets `own` and seat 3 the last. `seat` must lie in 0 to 3, or the
    // loop would ask for a fourth hand from the three.
    QList<QList<PortalCard>> hands(4);
    auto other = others.begin();
    for (qsizetype i = 0; i < hands.size(); ++i)
        hands[i] = cardsOf(i == seat ? own : *other++);
    return hands;
}

class PracticeTablesTest : public PeerFixture {
protected:
    Lifetime listens;

    void TearDown() override
    {
        // These are static and outlive the fixture, so a room or lobby left here would still be
        // the current one in the next test.
        PlaceState::currentLobby.reset();
        PlaceState::currentRoom.reset();
        ChannelFixture::TearDown();
    }

    // The counts expected in the tests, such as five players in lobby 7 before anyone joins, rest
    // on the bots being seated here and then held still.
    void logInPlayer()
    {
        // The bots take their seats as the portal opens, and keep them for the test.
        portal.bots().start();
        portal.bots().stop();
        storeLogin(username, QString::fromUtf8(password));
        startClient();
        ASSERT_TRUE(logIn());
        ASSERT_EQ(loginResults.value(0), Code::SUCCESS);
    }

    /// The peer logs in, enters the lobby so the portal knows its connection, and sits down at `table`.
    void seatPeer(qint32 table) { seatPeerAt(7, table, 50000); }

    /// Sends through `send` and lets frames pass until `arrived` holds.
    template <typename Arrived>
    bool ask(const std::function<void()>& send, Arrived arrived)
    {
        // Whatever handler fills the awaited variable must be subscribed before this call, as the
        // answer is delivered while live runs. The variable must also be empty at the start, or
        // the wait ends at once.
        send();
        return live(arrived);
    }
};
}  // namespace

TEST_F(PracticeTablesTest, APlayerWalksFromTheLobbyListToATableAndBack)
{
    logInPlayer();
    QList<Lobby> lobbies;
    QList<LobbyStatus> counters;
    std::shared_ptr<SanhCuocRoomList> rooms;
    std::shared_ptr<Room> joined;
    std::shared_ptr<TurnData> readied;
    // Optional because a good leave gives the result 0, which a plain number could not tell from
    // no answer yet.
    std::optional<qint32> leftWith;
    // Counts successes of both entering steps, the game and the lobby. A refusal adds nothing, so
    // the wait for 1 or 2 then runs out and the test fails there.
    int entered = 0;
    client->OnListLobbiesDone.subscribe(listens, [&](Code, const QList<Lobby>& list) { lobbies = list; });
    client->OnGetLobbyInfo.subscribe(listens, [&](Code, const QList<LobbyStatus>& list) { counters = list; });
    client->OnSubGameDone.subscribe(listens, [&](Code result) { entered += result == Code::SUCCESS; });
    client->OnJoinLobbyDone.subscribe(listens, [&](Code result) { entered += result == Code::SUCCESS; });
    client->OnSubSanhCuocDone.subscribe(listens, [&](Code, std::shared_ptr<SanhCuocRoomList> list) { rooms = list; });
    client->OnJoinRoomDone.subscribe(listens, [&](Code, std::shared_ptr<Room> room) { joined = room; });
    client->OnReady.subscribe(listens, [&](std::shared_ptr<TurnData> turn) { readied = turn; });
    client->OnLeaveRoom.subscribe(listens, [&](std::shared_ptr<Room>, qint32 result) { leftWith = result; });

    ASSERT_TRUE(ask([] { WarpRequest::ListLobbies(); }, [&] { return !lobbies.isEmpty(); }));
    EXPECT_EQ(lobbies[0].id, 7);
    EXPECT_EQ(lobbies[0].name, "TLMNDL") << "the code name, by which the table picks its rules";
    EXPECT_EQ(lobbies[0].gameId, 1) << "the card games' tab group";
    EXPECT_EQ(lobbies[0].play, 0);
    EXPECT_EQ(lobbies[0].tables, 3);
    EXPECT_EQ(lobbies[0].players, 5) << "the counters are true: the portal's bots sit at its tables";

    // The game subscribed is the card games' group, not the lobby.
    ASSERT_TRUE(ask([] { WarpRequest::SubGame(1); }, [&] { return entered == 1; }));
    ASSERT_TRUE(ask([] { WarpRequest::JoinLobby(7); }, [&] { return entered == 2; }));
    ASSERT_TRUE(ask([] { WarpRequest::SubLobby(7); }, [&] { return bool(rooms); }));
    ASSERT_EQ(rooms->rooms.size(), 3);
    EXPECT_EQ(rooms->rooms[1].bet, 1000);
    EXPECT_EQ(rooms->rooms[1].minGold, 10000) << "a table asks ten stakes to sit";
    EXPECT_EQ(rooms->rooms[1].currNumOfPlayer, 1);
    EXPECT_EQ(rooms->rooms[1].maxPlayer, 4);

    const qint32 tableId = rooms->rooms[1].id;
    // The table is named by its id, and the stake and the last argument stay open at -1. A quick
    // join, as in the chat test, does the reverse: it gives the stake and the lobby and leaves the
    // table at -1.
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, -1, tableId, -1); }, [&] { return bool(joined); }));
    ASSERT_EQ(joined->users.size(), 2) << "the bot already there comes with the reply";
    EXPECT_FALSE(joined->users[0].owner);
    EXPECT_TRUE(joined->users[1].owner) << "the first human at a table owns it";
    EXPECT_EQ(joined->users[1].username, username);
    // Seats count from 0, and the bot has the first.
    EXPECT_EQ(joined->users[1].seatOrder, 1);
    EXPECT_EQ(joined->userId, joined->users[1].id);
    EXPECT_EQ(joined->intervalPlay, 30);
    EXPECT_EQ(joined->room.id, tableId);
    // Put here by the test itself; TearDown clears it again.
    PlaceState::currentRoom = joined;

    ASSERT_TRUE(ask([] { BuildWarpHelper::ReadyRequest(true, [] {}); }, [&] { return bool(readied); }));
    EXPECT_EQ(readied->userId, joined->userId);
    EXPECT_FALSE(client->timeOuts().IsWorking("SET_READY")) << "the notice confirms the player's own action";

    ASSERT_TRUE(ask([] { WarpRequest::GetLobbyInfoConfig(); }, [&] { return !counters.isEmpty(); }));
    // The five bots and the player, who now sits at a table.
    EXPECT_EQ(counters[0].player, 6);

    ASSERT_TRUE(ask([] { BuildWarpHelper::LeaveRoom([] {}); }, [&] { return leftWith.has_value(); }));
    EXPECT_EQ(*leftWith, 0);
    // Asked of the portal, to show that the player is no longer counted and the bots have stayed.
    EXPECT_EQ(portal.places().playersIn(7), 5);
}

TEST_F(PracticeTablesTest, TheOthersAtATableHearWhoComesAndGoesAndEveryoneKeepsHisSeat)
{
    logInPlayer();
    std::shared_ptr<Room> joined;
    QList<std::shared_ptr<Room>> arrivals;
    QList<qint32> departures;
    // OnJoinRoomDone answers the player's own request, while OnJoinRoom tells of somebody else who
    // sits down. They are kept apart so that arrivals[0] is the peer.
    client->OnJoinRoomDone.subscribe(listens, [&](Code, std::shared_ptr<Room> room) { joined = room; });
    client->OnJoinRoom.subscribe(listens, [&](std::shared_ptr<Room> room) { arrivals << room; });
    client->OnLeaveRoom.subscribe(listens, [&](std::shared_ptr<Room> room, qint32) { departures << room->userId; });
    WarpRequest::JoinLobby(7);
    const QList<const PortalPlaces::Table*> tables = portal.places().tablesOf(7);
    const qint32 tableId = tables[1]->id;
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, -1, tableId, -1); }, [&] { return bool(joined); }));

    seatPeer(tableId);
    ASSERT_TRUE(live([&] { return !arrivals.isEmpty(); }));
    // The whole table comes with it, so each is seated where he sits.
    ASSERT_EQ(arrivals[0]->users.size(), 3);
    EXPECT_EQ(arrivals[0]->userId, portal.accounts().find(peerName)->id);
    EXPECT_EQ(arrivals[0]->users[2].username, peerName);
    EXPECT_EQ(arrivals[0]->users[2].seatOrder, 2);

    // The player goes: the peer keeps seat 2, and a newcomer takes the seat he left.
    BuildWarpHelper::LeaveRoom([] {});
    // The notice shows that the portal has dealt with the leave, so the table asked for next is
    // the one without the player.
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 2)); }));
    peer.send(29, R"({"type":29,"roomId":0})");
    std::optional<PortalPeer::Message> information;
    ASSERT_TRUE(live([&] { return bool(information = peer.take(false, 29)); }));
    const QJsonArray users = information->body.value("users").toArray();
    // The bot and the peer are left. The peer is still in seat 2 although seat 1 is empty: nobody
    // moves up.
    ASSERT_EQ(users.size(), 2);
    EXPECT_EQ(users[1].toObject().value("seatOrder").toInt(), 2);
    // Without this the room of the first join would satisfy the next wait before the new reply had
    // come.
    joined.reset();
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, -1, tableId, -1); }, [&] { return bool(joined); }));
    // The newcomer stands last in the list yet sits in seat 1, before the peer's seat 2, so the
    // list does not follow the seats.
    EXPECT_EQ(joined->users.last().seatOrder, 1);

    // A match holds the table: leaving is refused with the server's reason. The portal's games start matches.
    portal.places().table(tableId)->started = true;
    std::optional<QString> refusal;
    // A second handler beside the first. A refusal comes by the same event as a departure, and
    // only the result code tells them apart.
    client->OnLeaveRoom.subscribe(listens, [&](std::shared_ptr<Room> room, qint32 result) {
        if (result == qint32(Code::ROOM_STARTED))
            refusal = room->message;
    });
    ASSERT_TRUE(ask([] { BuildWarpHelper::LeaveRoom([] {}); }, [&] { return refusal.has_value(); }));
    EXPECT_EQ(*refusal, QString::fromUtf8(PortalTables::matchRunning));

    // The running match would hold the peer back as it did the player, so it is ended before he
    // leaves.
    ASSERT_TRUE(portal.tables().finishMatch(tableId));
    peer.send(25, R"({"roomId":0})");
    // Looks for the peer's id anywhere in the list, because the player's own leave and the refusal
    // came through the same handler.
    ASSERT_TRUE(live([&] { return departures.contains(portal.accounts().find(peerName)->id); }));
}

TEST_F(PracticeTablesTest, JoinsAndTablesOfOnesOwnAreRefusedForAWrongPasswordOrTooLittleMoney)
{
    logInPlayer();
    // Each answer is appended, good or bad, so the size tells which request has been answered and
    // the index which result belongs to it.
    QList<Code> joins, creates;
    std::shared_ptr<CreateRoomInfo> created;
    client->OnJoinRoomDone.subscribe(listens, [&](Code result, std::shared_ptr<Room>) { joins << result; });
    client->OnCreateRoomDone.subscribe(listens, [&](Code result, std::shared_ptr<CreateRoomInfo> info) {
        creates << result;
        created = info;
    });
    // Sitting down takes the peer into the lobby, which is what lets him hear of tables opened and
    // closed there later on.
    seatPeer(portal.places().tablesOf(7)[0]->id);
    const std::optional<qint32> locked = portal.tables().openLocked(7, 1000, QStringLiteral("hx-4421"));
    ASSERT_TRUE(locked);
    WarpRequest::JoinLobby(7);

    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, 1000, *locked, -1, QStringLiteral("sai")); },
                    [&] { return joins.size() == 1; }));
    EXPECT_EQ(joins[0], Code::BAD_REQUEST) << "a wrong password reads as a bad request";
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, 1000, *locked, -1, QStringLiteral("hx-4421")); },
                    [&] { return joins.size() == 2; }));
    EXPECT_EQ(joins[1], Code::SUCCESS);

    // 125.000 covers ten stakes of 10.000, not of 20.000.
    ASSERT_TRUE(ask([] { WarpRequest::CreateRoom({}, 20000); }, [&] { return creates.size() == 1; }));
    // Ten stakes of 20.000 would be 200.000; ten of 10.000 are 100.000, which he has.
    EXPECT_EQ(creates[0], Code::INVALID_CHIP);
    ASSERT_TRUE(
        ask([] { WarpRequest::CreateRoom(QStringLiteral("kin"), 10000); }, [&] { return creates.size() == 2; }));
    ASSERT_EQ(creates[1], Code::SUCCESS);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->room.bet, 10000);
    // The table is locked because a password was given with it.
    EXPECT_TRUE(created->room.locked);
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 83)); })) << "those watching the lobby hear of the new table";
    // Three tables from the start, the locked one and the one just made.
    EXPECT_EQ(portal.places().tablesOf(7).size(), 5);
    WarpRequest::LeaveLobby(7);  // the player's own lobby watch ends; the peer still watches
    BuildWarpHelper::LeaveRoom([] {});
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 84)); }));
    // One table fewer once the player has left, from five to four, and the watching peer was told
    // of it.
    EXPECT_EQ(portal.places().tablesOf(7).size(), 4);
}

TEST_F(PracticeTablesTest, ChatMiniGamesMoneyAndAnyNoticeReachThePlayer)
{
    logInPlayer();
    std::shared_ptr<RootChatData> line;
    std::shared_ptr<Mini_RootData> miniReply;
    std::shared_ptr<UpdatedMoneyData> money;
    std::shared_ptr<MessageUserWin> headline;
    std::shared_ptr<Room> joined;
    client->OnJoinRoomDone.subscribe(listens, [&](Code, std::shared_ptr<Room> room) { joined = room; });
    client->OnChat.subscribe(listens, [&](std::shared_ptr<RootChatData> chat) { line = chat; });
    client->OnMinigameResponse.subscribe(listens,
                                         [&](std::shared_ptr<Mini_RootData> reply, qint32, WarpRequestTypeCode) { miniReply = reply; });
    client->OnUpdatedMoneyDone.subscribe(listens, [&](std::shared_ptr<UpdatedMoneyData> data) { money = data; });
    client->OnNewHeadLine.subscribe(listens, [&](std::shared_ptr<MessageUserWin> data) { headline = data; });

    WarpRequest::JoinLobby(7);
    ASSERT_TRUE(ask([] { WarpRequest::JoinRoom(MoneyType::FREE, 100, -1, 7); }, [&] { return bool(joined); }));
    EXPECT_EQ(joined->room.bet, 100) << "a quick join finds a table at the stake asked for";
    ASSERT_TRUE(ask([&] { BuildWarpHelper::SendChat(joined->room.id, "Chào cả bàn", 0, {}, [] {}); },
                    [&] { return bool(line); }));
    EXPECT_EQ(line->message, "Chào cả bàn");
    // The chat line and its acknowledgement are awaited apart, since the one may come before the
    // other.
    EXPECT_TRUE(live([&] { return !client->timeOuts().IsWorking("CHAT_NOTIFICATION"); }))
        << "the line was acknowledged";

    // A line for the speaker's bubble and an emoticon over his seat reach the table as notices of their own.
    std::shared_ptr<RootChatData> bubble;
    std::shared_ptr<DataIcon> emoticon;
    client->OnChatTextRoom.subscribe(listens, [&](std::shared_ptr<RootChatData> chat) { bubble = chat; });
    client->OnIconChatGameCardDone.subscribe(listens, [&](std::shared_ptr<DataIcon> icon, auto&&) { emoticon = icon; });
    // Sent through the client directly as an EMOTION request with a text in it. The answer comes
    // by OnChatTextRoom and not by OnChat, which carried the line before.
    ASSERT_TRUE(ask([&] {
        client->Send(WarpRequestTypeCode::EMOTION, WarpNotifyTypeCode::CHAT_NOTIFICATION,
                     KivoMessagePack::SerializeObject(roomRequest{.type = 1, .roomId = joined->room.id, .message = "Đánh đi"}));
    }, [&] { return bool(bubble); }));
    EXPECT_EQ(bubble->message, "Đánh đi");
    EXPECT_EQ(bubble->userId, line->userId);
    ASSERT_TRUE(ask([] { WarpRequest::SendIconChat(5); }, [&] { return bool(emoticon); }));
    EXPECT_EQ(emoticon->icon, 5);
    // The sender gets his own emoticon back as a notice, under the same id as his chat lines.
    EXPECT_EQ(emoticon->from_user, bubble->userId);

    ASSERT_TRUE(
        ask([] { BuildWarpHelper::MINI_Sub(LobbyId::MINI_POKER, 100, 1, [] {}); }, [&] { return bool(miniReply); }));
    EXPECT_EQ(miniReply->type, qint32(MINIGAME::SUBSCRIBE_ROOM));
    // The fund starts at the stake times the seed, as nobody has played at it yet.
    EXPECT_EQ(miniReply->jackpot, 100 * MiniCardGames::pokerSeed);
    EXPECT_FALSE(client->timeOuts().IsWorking("SUBSCRIBE_ROOM"));

    ASSERT_EQ(portal.lobby().sendMoney(username, 500, {.type = 2, .popup = true}), PortalLobby::MoneyResult::Booked);
    ASSERT_TRUE(live([&] { return bool(money); }));
    // 125.000 + 500. The notice carries the new total as well as the change.
    EXPECT_EQ(money->total, 125500) << "the change is booked before it is told";
    EXPECT_EQ(money->change, 500);
    EXPECT_EQ(money->type, 2);
    EXPECT_TRUE(money->isShowPopup);
    // 125.500 - 200.000 would be below zero, so the whole change is refused and not cut down to
    // what is there.
    EXPECT_EQ(portal.lobby().sendMoney(username, -200'000), PortalLobby::MoneyResult::Refused)
        << "no balance goes below zero";

    ASSERT_TRUE(portal.lobby().notify(60, R"({"message":"Minh thắng lớn","userId":4})"));
    ASSERT_TRUE(live([&] { return bool(headline); }));
    EXPECT_EQ(headline->message, "Minh thắng lớn");
}

TEST_F(PracticeTablesTest, InvitationsReachTheLobbyFourTwosWinAsDealtAndARoadEndsAMatch)
{
    logInPlayer();
    std::shared_ptr<RootConfig> invitation;
    client->OnInvite.subscribe(listens, [&](std::shared_ptr<RootConfig> config) { invitation = config; });
    WarpRequest::JoinLobby(7);
    PortalPlaces::Table* table = portal.places().table(portal.places().tablesOf(7)[0]->id);
    const qint32 tableId = table->id;
    const qsizetype peerSeat = table->freeSeat();
    // Every hand is fixed: one left to the deck could hold six pairs, and win as dealt before his.
    // The others hold no more than a pair each.
    QList<QList<PortalCard>> hands = dealtAround(peerSeat, "2_0 2_1 2_2 2_3 3_0 4_0 5_0 6_0 7_0 8_0 9_0 10_0 11_0",
                                                 {"3_1 4_1 5_1 6_1 7_1 8_1 9_1 10_1 11_1 12_0 13_0 1_0 12_3",
                                                  "3_2 4_2 5_2 6_2 7_2 8_2 9_2 10_2 11_2 12_1 13_1 1_1 13_3",
                                                  "3_3 4_3 5_3 6_3 7_3 8_3 9_3 10_3 11_3 12_2 13_2 1_2 1_3"});
    // Set before the peer sits down, so that a deal following his arrival already finds these
    // hands.
    portal.tables().matches().fixDeal(7, hands);
    seatPeer(tableId);
    // A fixed hand goes to the seat of its number, and the seat he took may not be the one that was
    // free before: another may have sat down meanwhile. The four 2s go to the seat he sits in.
    const qint32 seatTaken = table->player(peer.session)->seat;
    if (seatTaken != peerSeat) {
        // If seat 2 was free before but he took seat 3, hands 2 and 3 change places: the 2s go to
        // seat 3 and the hand meant for it to seat 2, so no card is lost or doubled.
        hands.swapItemsAt(peerSeat, seatTaken);
        portal.tables().matches().fixDeal(7, hands);
    }

    // Between matches the lobby's players who sit nowhere are asked in; the inviter is not.
    peer.send(51, "{}");
    std::optional<PortalPeer::Message> answer;
    // Each look overwrites `answer`, so it is empty again until a new reply comes. The same
    // variable can therefore serve the second invitation without the first reply ending its wait.
    ASSERT_TRUE(live([&] { return bool(answer = peer.take(false, 51)); }));
    EXPECT_EQ(answer->result, 0);
    ASSERT_TRUE(live([&] { return bool(invitation); }));
    EXPECT_EQ(invitation->roomId, tableId);
    EXPECT_EQ(invitation->zoneId, 7);
    EXPECT_EQ(invitation->bet, table->bet);
    // Looked for only after the player's invitation has arrived, for an earlier look could miss
    // one still on its way.
    EXPECT_FALSE(peer.take(true, 21));
    // Set by hand, as no match is running; it has to be taken back below so that the table is free
    // for the match that follows.
    table->started = true;
    peer.send(51, "{}");
    ASSERT_TRUE(live([&] { return bool(answer = peer.take(false, 51)); }));
    EXPECT_EQ(answer->result, 4) << "a running table invites nobody";
    table->started = false;

    // The deal's four 2s win at once: the win, then the end with every hand shown.
    portal.tables().matches().setPace(50);
    std::optional<PortalPeer::Message> win, end;
    // Taken as a notice: 22 is also the code of a request, whose reply would be found with
    // `false`.
    ASSERT_TRUE(live([&] { return bool(win = peer.take(true, 22)); }));
    EXPECT_EQ(win->body.value("userId").toInt(), peerId);
    EXPECT_EQ(win->body.value("cards").toArray().size(), 13);
    ASSERT_TRUE(live([&] { return bool(end = peer.take(true, 10)); }));
    // Reason 2 goes with a win as dealt, and the match ended by the road gives 0. All hands still
    // hold 13 cards because no card was played.
    EXPECT_EQ(end->body.value("reason").toInt(), 2);
    EXPECT_EQ(end->body.value("winnerId").toInt(), peerId);
    for (const QJsonValue& user : end->body.value("users").toArray())
        EXPECT_EQ(user["extra"]["cards"].toArray().size(), 13) << user["id"].toInt();
    // The next deal gives him one 2, so no hand of it wins as dealt before the road ends it.
    portal.tables().matches().fixDeal(
        7, dealtAround(seatTaken, "2_0 3_1 3_2 4_1 5_1 6_1 7_1 8_1 9_1 10_1 11_1 12_1 13_1",
                       {"2_1 4_0 5_0 6_0 7_0 8_0 9_0 10_0 11_0 12_0 13_0 3_0 1_0",
                        "2_2 4_2 5_2 6_2 7_2 8_2 9_2 10_2 11_2 12_2 13_2 3_3 1_1",
                        "2_3 4_3 5_3 6_3 7_3 8_3 9_3 10_3 11_3 12_3 13_3 1_2 1_3"}));

    // The next match ends when the road says so, as if its mover had gone out.
    PracticeControl control(portal);
    // The old match is over and the next has not begun, so there is nothing to finish. The command
    // works only after the notice of the first turn, which is awaited before it is tried again.
    EXPECT_TRUE(control.perform(QStringLiteral("finish %1").arg(tableId)).startsWith("fail")) << "none runs yet";
    ASSERT_TRUE(live([&] { return bool(peer.take(true, 13)); })) << "the next match's first turn";
    EXPECT_EQ(control.perform(QStringLiteral("finish %1").arg(tableId)), "ok");
    // `end` still holds the end of the first match, but each look replaces it, so the wait is met
    // only by the new notice.
    ASSERT_TRUE(live([&] { return bool(end = peer.take(true, 10)); }));
    EXPECT_EQ(end->body.value("reason").toInt(), 0);
    // The table itself must be free again, not only reported as such to the players.
    EXPECT_FALSE(portal.places().table(tableId)->started);
}
