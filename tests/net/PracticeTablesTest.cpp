#include "ChannelFixture.h"
#include "FrameParser.h"
#include "KivoMessagePack.h"
#include "PlaceState.h"
#include "WarpFrames.h"
#include "requests/BuildWarpHelper.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

namespace {
using Code = WarpResponseResultCode;

/// A second player at the portal, speaking the protocol over its own socket.
class PortalPeer : private FrameParser::Sink {
public:
    struct Message {
        bool isNotice;
        int code;
        int result;
        QJsonObject body;
    };

    QList<Message> received;
    qint32 session = 0;

    bool connectTo(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_frames.feed(m_socket.readAll()); });
        m_socket.connectToHost(QStringLiteral("127.0.0.1"), port);
        return m_socket.waitForConnected(5000);
    }
    void send(int code, const QByteArray& json)
    {
        m_socket.write(WarpFrames::request(WarpMessageTypeCode::REQUEST, code, 0, session, 0,
                                           WarpContentTypeCode::MESSAGE_PACK, KivoMessagePack::pack(json)));
        m_socket.flush();
    }
    /// The first message of `code` not looked at yet.
    std::optional<Message> take(bool isNotice, int code)
    {
        for (qsizetype i = 0; i < received.size(); ++i)
            if (received[i].isNotice == isNotice && received[i].code == code)
                return received.takeAt(i);
        return std::nullopt;
    }

private:
    void response(quint8 code, quint8 result, QByteArrayView payload) override { keep(false, code, result, payload); }
    void notification(quint8 code, QByteArrayView payload) override { keep(true, code, 0, payload); }
    void keep(bool isNotice, int code, int result, QByteArrayView payload)
    {
        QString failure;
        const QByteArray json = KivoMessagePack::unpackText(payload, failure).value_or(QByteArrayView()).toByteArray();
        received << Message{isNotice, code, result, QJsonDocument::fromJson(json).object()};
    }

    QTcpSocket m_socket;
    FrameParser m_frames{*this};
};

class PracticeTablesTest : public ChannelFixture {
protected:
    static constexpr auto peerName = "lan";
    static constexpr auto peerPassword = "Hoa-Sen 42#";
    PortalPeer peer;
    Lifetime listens;

    void TearDown() override
    {
        PlaceState::currentLobby.reset();
        PlaceState::currentRoom.reset();
        ChannelFixture::TearDown();
    }

    void logInPlayer()
    {
        storeLogin(username, QString::fromUtf8(password));
        startClient();
        ASSERT_TRUE(logIn());
        ASSERT_EQ(loginResults.value(0), Code::SUCCESS);
    }

    /// The peer logs in, enters the lobby so the portal knows its connection, and sits down at `table`.
    void seatPeer(qint32 table)
    {
        ASSERT_TRUE(portal.accounts().create(peerName, QString::fromUtf8(peerPassword), "Lan", 50000));
        ASSERT_TRUE(peer.connectTo(portal.game().port()));
        peer.send(1, QByteArray(R"({"loginType":1,"username":"lan","password":")") + peerPassword + "\"}");
        std::optional<PortalPeer::Message> login;
        ASSERT_TRUE(live([&] { return bool(login = peer.take(false, 1)); }));
        peer.session = login->body.value("sessionid").toInt();
        peer.send(10, R"({"lobbyId":7})");
        peer.send(22, QByteArray(R"({"bet":-1,"type":1,"roomId":)") + QByteArray::number(table) + R"(,"zoneId":-1})");
        ASSERT_TRUE(live([&] { return bool(peer.take(false, 22)); }));
    }

    /// Sends through `send` and lets frames pass until `arrived` holds.
    template <typename Arrived>
    bool ask(const std::function<void()>& send, Arrived arrived)
    {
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
    std::optional<qint32> leftWith;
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
    EXPECT_EQ(lobbies[0].name, "Tiến Lên Miền Nam");
    EXPECT_EQ(lobbies[0].tables, 3);
    EXPECT_EQ(lobbies[0].players, 0) << "the counters are true: nobody plays yet";

    ASSERT_TRUE(ask([] { WarpRequest::SubGame(7); }, [&] { return entered == 1; }));
    ASSERT_TRUE(ask([] { WarpRequest::JoinLobby(7); }, [&] { return entered == 2; }));
    ASSERT_TRUE(ask([] { WarpRequest::SubLobby(7); }, [&] { return bool(rooms); }));
    ASSERT_EQ(rooms->rooms.size(), 3);
    EXPECT_EQ(rooms->rooms[1].bet, 1000);

    const qint32 tableId = rooms->rooms[1].id;
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, -1, tableId, -1); }, [&] { return bool(joined); }));
    ASSERT_EQ(joined->users.size(), 1);
    EXPECT_EQ(joined->users[0].username, username);
    EXPECT_TRUE(joined->users[0].owner) << "the first player at a table owns it";
    EXPECT_EQ(joined->room.id, tableId);
    PlaceState::currentRoom = joined;

    ASSERT_TRUE(ask([] { BuildWarpHelper::ReadyRequest(true, [] {}); }, [&] { return bool(readied); }));
    EXPECT_EQ(readied->userId, joined->userId);
    EXPECT_FALSE(client->timeOuts().IsWorking("SET_READY")) << "the notice confirms the player's own action";

    ASSERT_TRUE(ask([] { WarpRequest::GetLobbyInfoConfig(); }, [&] { return !counters.isEmpty(); }));
    EXPECT_EQ(counters[0].player, 1);

    ASSERT_TRUE(ask([] { BuildWarpHelper::LeaveRoom([] {}); }, [&] { return leftWith.has_value(); }));
    EXPECT_EQ(*leftWith, 0);
    EXPECT_EQ(portal.places().playersIn(7), 0);
}

TEST_F(PracticeTablesTest, TheOthersAtATableHearWhoComesGoesGetsReadyAndStarts)
{
    logInPlayer();
    std::shared_ptr<Room> joined;
    QList<std::shared_ptr<Room>> arrivals;
    QList<qint32> departures;
    int starts = 0;
    client->OnJoinRoomDone.subscribe(listens, [&](Code, std::shared_ptr<Room> room) { joined = room; });
    client->OnJoinRoom.subscribe(listens, [&](std::shared_ptr<Room> room) { arrivals << room; });
    client->OnLeaveRoom.subscribe(listens, [&](std::shared_ptr<Room> room, qint32) { departures << room->userId; });
    client->OnStartMatch.subscribe(listens, [&](const QByteArray&) { ++starts; });
    WarpRequest::JoinLobby(7);
    const qint32 tableId = portal.places().tablesOf(7)[0]->id;
    ASSERT_TRUE(ask([&] { WarpRequest::JoinRoom(MoneyType::FREE, -1, tableId, -1); }, [&] { return bool(joined); }));

    // Alone, the owner cannot start.
    ASSERT_TRUE(ask([] { BuildWarpHelper::StartRequest([] {}); },
                    [&] { return feedback.lines.contains("toast: Chưa đủ người chơi"); }));

    seatPeer(tableId);
    ASSERT_TRUE(live([&] { return !arrivals.isEmpty(); }));
    ASSERT_EQ(arrivals[0]->users.size(), 1);
    EXPECT_EQ(arrivals[0]->users[0].username, peerName);

    ASSERT_TRUE(ask([] { BuildWarpHelper::StartRequest([] {}); },
                    [&] { return feedback.lines.contains("toast: Người chơi chưa sẵn sàng"); }));
    peer.send(28, R"({"type":201})");
    ASSERT_TRUE(live([&] { return bool(peer.take(true, 7)); }));
    ASSERT_TRUE(ask([] { BuildWarpHelper::StartRequest([] {}); }, [&] { return starts == 1; }));
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 6)); })) << "the peer hears the match start too";

    // A match holds the table: leaving is refused with the server's reason.
    std::optional<QString> refusal;
    client->OnLeaveRoom.subscribe(listens, [&](std::shared_ptr<Room> room, qint32 result) {
        if (result == qint32(Code::ROOM_STARTED))
            refusal = room->message;
    });
    ASSERT_TRUE(ask([] { BuildWarpHelper::LeaveRoom([] {}); }, [&] { return refusal.has_value(); }));
    EXPECT_EQ(*refusal, QString::fromUtf8(PortalTables::matchRunning));

    ASSERT_TRUE(portal.tables().finishMatch(tableId));
    peer.send(25, R"({"roomId":0})");
    ASSERT_TRUE(live([&] { return departures.contains(portal.accounts().find(peerName)->id); }));

    // A table of the player's own opens for those watching the lobby and closes with him.
    std::shared_ptr<CreateRoomInfo> created;
    client->OnCreateRoomDone.subscribe(listens, [&](Code, std::shared_ptr<CreateRoomInfo> info) { created = info; });
    ASSERT_TRUE(ask([] { WarpRequest::CreateRoom({}, 500); }, [&] { return bool(created); }));
    EXPECT_EQ(created->room.bet, 500);
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 83)); }));
    EXPECT_EQ(portal.places().tablesOf(7).size(), 4);
    WarpRequest::LeaveLobby(7);  // the player's own lobby watch ends; the peer still watches
    BuildWarpHelper::LeaveRoom([] {});
    EXPECT_TRUE(live([&] { return bool(peer.take(true, 84)); }));
    EXPECT_EQ(portal.places().tablesOf(7).size(), 3);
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
                                         [&](std::shared_ptr<Mini_RootData> reply, qint32) { miniReply = reply; });
    client->OnUpdatedMoneyDone.subscribe(listens, [&](std::shared_ptr<UpdatedMoneyData> data) { money = data; });
    client->OnNewHeadLine.subscribe(listens, [&](std::shared_ptr<MessageUserWin> data) { headline = data; });

    WarpRequest::JoinLobby(7);
    ASSERT_TRUE(ask([] { WarpRequest::JoinRoom(MoneyType::FREE, 100, -1, 7); }, [&] { return bool(joined); }));
    EXPECT_EQ(joined->room.bet, 100) << "a quick join finds a table at the stake asked for";
    ASSERT_TRUE(ask([&] { BuildWarpHelper::SendChat(joined->room.id, "Chào cả bàn", 0, {}, [] {}); },
                    [&] { return bool(line); }));
    EXPECT_EQ(line->message, "Chào cả bàn");
    EXPECT_TRUE(live([&] { return !client->timeOuts().IsWorking("CHAT_NOTIFICATION"); }))
        << "the line was acknowledged";

    ASSERT_TRUE(
        ask([] { BuildWarpHelper::MINI_Sub(LobbyId::MINI_POKER, 100, 1, [] {}); }, [&] { return bool(miniReply); }));
    EXPECT_EQ(miniReply->type, qint32(MINIGAME::SUBSCRIBE_ROOM));
    EXPECT_EQ(miniReply->jackpot, PortalLobby::miniPokerJackpot);
    EXPECT_FALSE(client->timeOuts().IsWorking("SUBSCRIBE_ROOM"));

    ASSERT_TRUE(portal.lobby().sendMoney(username, 500));
    ASSERT_TRUE(live([&] { return bool(money); }));
    EXPECT_EQ(money->total, 125000);
    EXPECT_EQ(money->change, 500);

    ASSERT_TRUE(portal.lobby().notify(60, R"({"message":"Minh thắng lớn","userId":4})"));
    ASSERT_TRUE(live([&] { return bool(headline); }));
    EXPECT_EQ(headline->message, "Minh thắng lớn");
}
