/*
 * Exercises the client's connection against a portal on loopback: login, keep-alives, recovery
 * after a drop, and the endings that are left to the player. Most tests store an account, build
 * the channel with startClient and wait for a reply with logIn, then disturb the portal or the
 * channel and read the outcome from the recorded replies, the shell's calls, the popup and the
 * toast. Two kinds of time are mixed: run moves the app's clock on, while live steps frames and
 * lets real time pass for the sockets. Static channel and session state outlives a test, so
 * TearDown puts it back.
 */
#include "LogCapture.h"
#include "ChannelFixture.h"
#include "PortalPeer.h"

#include <QHttpServer>
#include <QTcpServer>

namespace {
using Code = WarpResponseResultCode;

// The empty subclass gives these tests a suite name of their own; all set-up stays in the fixture.
class ChannelTest : public ChannelFixture {};
}  // namespace

TEST_F(ChannelTest, ALoginFromStoredCredentialsBringsThePlayer)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    ASSERT_EQ(loginResults, QList<Code>{Code::SUCCESS});
    ASSERT_TRUE(logins[0]);
    EXPECT_EQ(logins[0]->desc.username, username);
    EXPECT_EQ(logins[0]->desc.displayName, "Minh");
    EXPECT_EQ(logins[0]->desc.gold, 125000);
    EXPECT_EQ(logins[0]->sessionid, portal.sessions().sessionOf(username));
    EXPECT_FALSE(logins[0]->sign.isEmpty());
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_TRUE(OldWarpChannel::isLoggedAfterResume);
    EXPECT_EQ(OldWarpChannel::warp_host, "127.0.0.1") << "a new socket connects to the configured host";
    EXPECT_EQ(OldWarpChannel::httpRequest, "https://127.0.0.1:8443/api/");
    // The request carried the account, and the frames after it the session.
    WarpRequest::SendKeepAlive();
    // Request 0 is the login and request 1 the keep-alive, so the indexing below is valid only
    // once two have arrived.
    ASSERT_TRUE(live([&] { return portal.game().requests().size() >= 2; }));
    const PortalRequest& auth = portal.game().requests()[0];
    EXPECT_EQ(auth.code, 1);
    // No session exists before the reply, so the login frame carries 0. The keep-alive carries the
    // id that the fixture's login subscriber copied into the client.
    EXPECT_EQ(auth.sessionId, 0);
    EXPECT_EQ(portal.game().requests()[1].sessionId, logins[0]->sessionid);
}

TEST_F(ChannelTest, AWrongPasswordIsRefusedWithTheServersText)
{
    storeLogin(username, QStringLiteral("not the password"));
    startClient();
    // logIn only waits for one more entry in logins, and a refusal adds a null one, so true here
    // means answered, not accepted. The result code has to be checked apart.
    ASSERT_TRUE(logIn());
    EXPECT_EQ(loginResults, QList<Code>{Code::AUTH_ERROR});
    EXPECT_EQ(logins[0], nullptr);
    EXPECT_EQ(loginTexts[0], QString::fromUtf8(PortalSessions::wrongPassword));
    EXPECT_FALSE(OldWarpChannel::isLoggedAfterResume);
    // The fixture's subscriber returns early on anything but SUCCESS, so a refusal leaves the
    // session id untouched.
    EXPECT_EQ(client->sessionId, 0);
}

TEST_F(ChannelTest, AKeepAliveGoesOutEveryThirtySecondsWhileConnectedAndNoneWhileDisconnected)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    auto keepAlives = [&] {
        return std::count_if(portal.game().requests().cbegin(), portal.game().requests().cend(),
                             [](const PortalRequest& request) { return request.code == 30; });
    };
    const double loggedInAt = engine->clock().realTime();
    // Moves to 29 s on the app's clock, counted from the clock's start and not from the login. If
    // the login was done at 1.4 s, this runs 27.6 s. The 1.2 s further down then cross the 30 s
    // mark.
    run(Seconds(29.0 - loggedInAt));
    step(5);
    EXPECT_EQ(keepAlives(), 0);
    run(1.2s);
    ASSERT_TRUE(live([&] { return keepAlives() == 1; }));
    EXPECT_EQ(portal.game().requests().back().json, QByteArray("{}"));
    run(30s);
    ASSERT_TRUE(live([&] { return keepAlives() == 2; }));

    // The 31 s that follow are longer than one keep-alive interval, so a timer that still sent
    // after the close would raise the count to 3.
    channel->socket_close();
    run(31s);
    step(5);
    EXPECT_EQ(keepAlives(), 2);
}

TEST_F(ChannelTest, ADroppedConnectionIsRecoveredSilentlyWithTheSamePlayer)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    const qint32 playerId = logins[0]->desc.id;
    // Puts a kept turn in place so that its disappearance at the drop can be seen; TearDown resets
    // it too.
    SessionState::turnDataTemp = TurnData{};

    ASSERT_TRUE(dropConnection());
    EXPECT_TRUE(shell.loadingShown) << "the recovery runs behind the loading screen";
    EXPECT_FALSE(SessionState::turnDataTemp) << "the table's kept turn is dropped";
    // The recovery is over only after its login was answered, so the second entry in loginResults
    // can be read right after this wait.
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    ASSERT_EQ(loginResults.size(), 2);
    ASSERT_EQ(loginResults[1], Code::SUCCESS);
    EXPECT_EQ(logins[1]->desc.id, playerId);
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_FALSE(shell.loadingShown);
    // loadingShows counts only the calls that show the screen, so 1 means it went up once and did
    // not flicker between steps of the recovery.
    EXPECT_EQ(shell.loadingShows, 1);
    step(3);
    EXPECT_TRUE(popupTitle().isEmpty()) << "no popup on this path";
    EXPECT_TRUE(toastText().isEmpty()) << "and no toast";
    // The shell formats the flag as a number, so the 1 stands for goHome being true.
    EXPECT_FALSE(shell.calls.contains("UnLoadGameScene 1"));
    EXPECT_EQ(portal.sessions().sessionOf(username), client->sessionId) << "the new session is the one in use";
}

TEST_F(ChannelTest, WithoutANetworkTheRecoveryChecksAgainAfterLongerAndLongerPauses)
{
    // The reachability page's port, with nothing on it yet.
    QTcpServer probe;
    // Listening without naming a port lets the system pick a free one. Closing the probe again
    // leaves an address that refuses at once, and the same port is served for real further down.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    // Has to be set before startClient, which passes the address to the channel in its Services.
    reachability = QUrl(QStringLiteral("http://127.0.0.1:%1/ok").arg(port));
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    LogCapture log;
    ASSERT_TRUE(dropConnection());

    // Twenty seconds: checks at 0.5, 1.5, 3.5, 7.5 and 15.5 s, each failing at once.
    const double until = engine->clock().realTime() + 20;
    // Frames are stepped one at a time, not run in one go, so that each check can finish in real
    // time before the clock moves on. Otherwise the app's clock could pass several pauses while
    // one request was still out.
    while (engine->clock().realTime() < until) {
        step();
        // Real time passes for a check while it is out, as beside the frames on a device.
        ASSERT_TRUE(waitForEvents([&] { return http->inFlight() == 0; }, 5000));
    }
    // The pauses double: 1, 2, 4 and 8 s lie between the checks listed above. The next one would
    // come no sooner than 23.5 s, outside the twenty seconds, so the count is exact.
    EXPECT_EQ(log.count("No Internet?: "), 5);
    EXPECT_TRUE(channel->isRecovering());
    EXPECT_TRUE(shell.loadingShown) << "the loading screen stays up while there is no network";
    EXPECT_EQ(loginResults.size(), 1) << "no login without a network";

    QHttpServer page;
    page.route(QStringLiteral("/ok"), [] { return QStringLiteral("ok"); });
    ASSERT_EQ(page.listen(QHostAddress::LocalHost, port), port);
    // Sixteen seconds outlast the 8 s pause under way, so a check is sure to fall due with the
    // page now answering.
    run(16s);
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_EQ(loginResults.last(), Code::SUCCESS);
}

TEST_F(ChannelTest, ARecoveryWhoseLoginIsRefusedEndsDisconnectedOffTheLoadingScreen)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    // The password changed elsewhere meanwhile.
    UserData stale;
    stale.username = username;
    stale.password = QStringLiteral("an old password");
    // Only the client's remembered account changes; the portal keeps the right password. The
    // recovery logs in from this record, so its attempt reaches the portal and is refused there.
    lastLogin.remember(stale);

    ASSERT_TRUE(dropConnection());
    // A refusal ends the recovery as well as a success does, so the result and the state must be
    // looked at separately.
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    EXPECT_EQ(loginResults.last(), Code::AUTH_ERROR);
    EXPECT_EQ(state(), WarpConnectionState::DISCONNECTED);
    EXPECT_FALSE(channel->hasSocket());
    EXPECT_FALSE(shell.loadingShown);
}

TEST_F(ChannelTest, ARecoveryWhoseLoginGoesUnansweredTriesAgainOnANewConnection)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    // Counts login requests as the portal received them, and hides the fixture's list of the same
    // name. Withheld logins show up here but not in loginResults, which holds replies only.
    auto logins = [&] {
        return std::count_if(portal.game().requests().cbegin(), portal.game().requests().cend(),
                             [](const PortalRequest& request) { return request.code == 1; });
    };
    // Set after the first login and before the drop, so that one is answered and the recovery's
    // attempts are not.
    portal.game().script(1, {.withhold = true});

    ASSERT_TRUE(dropConnection());
    // The first login counts too: 2 is the recovery's first attempt, 3 the one after its time-out.
    ASSERT_TRUE(live([&] { return logins() == 2; }));
    // The two seconds beyond the time-out leave room for the pause before the next attempt.
    run(Seconds(OldWarpChannel::attemptTimeOut.count() + 2));
    ASSERT_TRUE(live([&] { return logins() == 3; })) << "the next attempt logs in again";
    EXPECT_TRUE(channel->isRecovering());
    EXPECT_TRUE(shell.loadingShown);
    EXPECT_TRUE(popupTitle().isEmpty()) << "the player is not told while it tries";

    portal.game().unscript(1);
    // The third login was withheld as well and stays unanswered after unscript. Its time-out has
    // to pass before a fourth attempt can succeed.
    run(Seconds(OldWarpChannel::attemptTimeOut.count() + 2));
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_FALSE(shell.loadingShown);
    EXPECT_EQ(loginResults.last(), Code::SUCCESS);
}

TEST_F(ChannelTest, APortalThatGoesAwayIsTriedAgainUnderTheCoverUntilItIsBack)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    // Refusing starts before the drop, so even the first try of the recovery fails.
    portal.game().refuseConnections(true);
    ASSERT_TRUE(dropConnection());
    // Tries at 0.5, 1.5, 3.5, 7.5, 15.5 and 23.5 s, each refused.
    const double until = engine->clock().realTime() + 25;
    while (engine->clock().realTime() < until) {
        step();
        // A connect runs on its own thread: real time passes for it while it is under way.
        ASSERT_TRUE(waitForEvents([&] { return !channel->isConnecting(); }, 5000));
    }
    EXPECT_GE(UILogView::events().join('\n').count("TCPSocket/ setupSocket error:"), 5);
    EXPECT_TRUE(channel->isRecovering());
    EXPECT_TRUE(shell.loadingShown);
    EXPECT_TRUE(popupTitle().isEmpty());
    EXPECT_FALSE(shell.calls.contains("UnLoadGameScene 1"));

    // Meanwhile the book moved (a payment booked while the portal was away); its sessions went with it.
    ASSERT_TRUE(portal.accounts().book(logins[0]->desc.id, 5000, 1));
    // With the old session gone, the recovery cannot resume it and must end up with the one its
    // new login brings, which the last checks compare.
    portal.sessions().expire(username);
    ASSERT_TRUE(portal.game().refuseConnections(false));
    // Tries have settled at 8 s apart, so nine seconds contain at least one with the portal
    // accepting again.
    run(9s);
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_FALSE(shell.loadingShown);
    EXPECT_EQ(shell.loadingShows, 1);
    EXPECT_EQ(loginResults.last(), Code::SUCCESS);
    EXPECT_EQ(portal.sessions().sessionOf(username), client->sessionId);
    // The opening balance of 125000 plus the booked 5000 gives 130000, which the client can only
    // have from the new login reply.
    EXPECT_EQ(logins.last()->desc.gold, 130000) << "the player's balance is the book's";
}

TEST_F(ChannelTest, AServerThatHangsUpAfterEveryLoginReplyIsRecoveredEachTimeWithTheCover)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    // The next three login replies are each followed by a hang-up.
    int hangUps = 3;
    // The portal's own login handler is kept and wrapped, so the replies stay genuine and only the
    // hang-up is added.
    const GameServer::Handler login = portal.game().handler(1);
    portal.game().handle(1, [&](const PortalRequest& request) {
        ScriptedReply reply = login(request);
        // The test is made before the decrement: 3, 2 and 1 close the connection, 0 does not. The
        // fourth login therefore keeps its connection.
        reply.closeAfter = hangUps-- > 0;
        return reply;
    });
    ASSERT_TRUE(logIn());
    for (int drop = 1; drop <= 3; ++drop) {
        // The count of shows is awaited rather than the recovering flag, which could rise and fall
        // between two looks.
        ASSERT_TRUE(live([&] { return shell.loadingShows == drop; })) << "drop " << drop << " is noticed";
        EXPECT_TRUE(shell.loadingShown);
        // The first login is in the list already, so drop 1 is mended when two replies are there.
        // The limit is longer than the usual 8 s because the recovery pauses before it connects.
        ASSERT_TRUE(live([&] { return loginResults.size() == drop + 1; }, 15000)) << "and it logs in again";
    }
    ASSERT_TRUE(live([&] { return !channel->isRecovering() && !shell.loadingShown; }));
    EXPECT_EQ(loginResults, QList<Code>(4, Code::SUCCESS));
    EXPECT_EQ(state(), WarpConnectionState::CONNECTED);
    EXPECT_EQ(shell.loadingShows, 3);
    step(3);
    EXPECT_TRUE(popupTitle().isEmpty());
    // And the connection it kept answers.
    const qsizetype before = portal.game().requests().size();
    WarpRequest::SendKeepAlive();
    ASSERT_TRUE(live([&] { return portal.game().requests().size() > before; }));
    EXPECT_EQ(portal.sessions().sessionOf(username), client->sessionId);
}

TEST_F(ChannelTest, ARequestInFlightAtADropIsAnsweredOnceAtTheDropAndNothingIsWrittenUntilTheLogin)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    int failures = 0;
    // Only the next reply is withheld, which leaves this request open when the connection goes.
    portal.game().withholdNext(29);
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, [&] { ++failures; });
    // Waiting until the portal has the request makes sure it was truly in flight and not still
    // queued in the client.
    ASSERT_TRUE(live([&] { return portal.game().requests().last().code == 29; }));

    ASSERT_TRUE(dropConnection());
    EXPECT_EQ(failures, 1) << "answered at the drop, not after its time-out";
    EXPECT_FALSE(client->timeOuts().IsWorking("GET_ROOM_INFO"));
    // Under the cover a request goes nowhere and is answered by its own time-out.
    const qsizetype before = portal.game().requests().size();
    // Sent while the recovery is still under way, since dropConnection returns as soon as it has
    // begun.
    client->Send(WarpRequestTypeCode::GET_ROOM_INFO, std::nullopt, [&] { ++failures; });
    ASSERT_TRUE(live([&] { return !channel->isRecovering(); }));
    // Looks only at what arrived since the drop. The login is expected there; code 29 would mean
    // the covered request had been written after all.
    for (qsizetype i = before; i < portal.game().requests().size(); ++i)
        EXPECT_NE(portal.game().requests()[i].code, 29) << "nothing went to a socket that was not up";
    // Six seconds let the second request's own time-out expire, taking the count from 1 to 2. The
    // ten after that would show either callback being called again.
    run(6s);
    EXPECT_EQ(failures, 2);
    run(10s);
    EXPECT_EQ(failures, 2) << "each once";
}

TEST_F(ChannelTest, AKeepAliveLeftUnansweredIsALostConnection)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    // A link that is silently gone: the socket stays up, nothing comes back.
    channel->keepAliveTimeOut = 0.3s;
    portal.game().withholdNext(30);
    // One second past the keep-alive interval, so that exactly the withheld keep-alive goes out.
    run(Seconds(OldWarpChannel::ACK_TIME.count() + 1));
    ASSERT_TRUE(live([&] { return portal.game().requests().last().code == 30; }));
    // The request has only just reached the portal and its time-out is still running, so nothing
    // may have been covered yet.
    EXPECT_FALSE(channel->isRecovering());
    EXPECT_EQ(shell.loadingShows, 0);
    // Its time-out covers the screen and logs in again on a new connection.
    ASSERT_TRUE(live([&] { return shell.loadingShows == 1 && !channel->isRecovering(); }));
    EXPECT_FALSE(shell.loadingShown);
    EXPECT_EQ(loginResults, QList<Code>(2, Code::SUCCESS));
    // An answered one is no loss.
    run(Seconds(OldWarpChannel::ACK_TIME.count() + 1));
    ASSERT_TRUE(live([&] { return portal.game().requests().last().code == 30; }));
    // Real time lets the reply arrive and the frames let the channel read it. The second wait is
    // longer than the 0.3 s time-out, so a time-out left running after an answer would show as a
    // second cover.
    QTest::qWait(50);
    step(30);
    QTest::qWait(400);
    step(3);
    EXPECT_EQ(shell.loadingShows, 1);
}

TEST_F(ChannelTest, ARefusedConnectIsReportedOnceAndNotRetried)
{
    startClient();
    // Comes after startClient, so the configuration is in place and it is the connect itself that
    // fails.
    portal.game().refuseConnections(true);
    client->ConnectedToServer(true);
    ASSERT_TRUE(live([&] { return state() == WarpConnectionState::DISCONNECTED; }));
    step(3);
    EXPECT_EQ(popupTitle(), "Kết nối máy chủ thất bại!") << "no session yet: the network is named";
    EXPECT_EQ(toastText(), "Kết nối với máy chủ thất bại! Vui lòng kiểm tra lại kết nối Internet");
    EXPECT_TRUE(UILogView::events().join('\n').contains("TCPSocket/ setupSocket error:"));
    portal.game().refuseConnections(false);
    // The portal accepts again, so a retry by the channel within these two seconds would show up
    // as a connection.
    run(2s);
    EXPECT_EQ(portal.game().connectionCount(), 0) << "no connect of its own afterwards";
    EXPECT_EQ(state(), WarpConnectionState::DISCONNECTED);
}

TEST_F(ChannelTest, NothingConnectsBeforeTheConfigurationHasArrived)
{
    // The fetch still completes but brings nothing. startClient does not hang, as the shell
    // records the host callback before it looks at the configuration.
    configuration.served.reset();
    startClient();
    client->ConnectedToServer(true);
    step(3);
    EXPECT_FALSE(channel->hasSocket());
    EXPECT_EQ(state(), WarpConnectionState::DISCONNECTED);
    EXPECT_EQ(portal.game().connectionCount(), 0);
    EXPECT_EQ(popupTitle(), "Kết nối máy chủ thất bại!");
}

TEST_F(ChannelTest, AnExpiredSessionEndsTheGameWithItsText)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    portal.sessions().expire(username);
    // Expiring alone sends the client nothing; it learns of it from the answer to its next
    // request.
    WarpRequest::SendKeepAlive();
    ASSERT_TRUE(live([&] { return state() == WarpConnectionState::DISCONNECTED; }));
    step(3);
    EXPECT_EQ(toastText(), "Phiên làm việc hết hạn, vui lòng đăng nhập lại");
    EXPECT_EQ(popupTitle(), "Cảnh Báo") << "the player was logged in";
    EXPECT_TRUE(shell.calls.contains("UnLoadGameScene 1"));
    EXPECT_FALSE(channel->hasSocket());
    EXPECT_FALSE(channel->isRecovering());
    EXPECT_TRUE(shell.calls.contains("holdAutoLogin")) << "the player logs in again by a tap";
    // A recovery would make its first try after half a second, so ten seconds are ample to expose
    // one.
    run(10s);
    EXPECT_EQ(portal.game().connectionCount(), 0) << "and nothing connects by itself";
}

TEST_F(ChannelTest, ALoginFromAnotherAppEndsThisSessionWithTheMessageAndNoLoginOfItsOwn)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    PortalPeer other;
    ASSERT_TRUE(other.connectTo(portal.game().port()));
    // The password's UTF-8 bytes go into the JSON as they are, which works because it holds no
    // quote or backslash.
    other.send(1, QByteArray(R"({"loginType":1,"username":"minh","password":")") + password + R"("})");
    ASSERT_TRUE(live([&] { return state() == WarpConnectionState::DISCONNECTED; }));
    step(3);
    EXPECT_EQ(popupTitle(), "Cảnh Báo");
    EXPECT_TRUE(shell.calls.contains("holdAutoLogin"));
    EXPECT_EQ(client->sessionId, 0) << "the session is over";
    run(20s);
    // The portal ended the session on purpose. Recovering would log in again and push the other
    // app out in turn.
    EXPECT_EQ(shell.loadingShows, 0) << "no recovery: the other app's session stands";
    EXPECT_EQ(loginResults.size(), 1);
    // The one connection left is the peer's.
    EXPECT_EQ(portal.game().connectionCount(), 1);
}

TEST_F(ChannelTest, WithoutAStoredAccountAFailedWriteReloadsTheMainScene)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    // With no account remembered there is nothing to log in with, so the loss leads to the main
    // scene instead of a recovery.
    lastLogin.forget();
    portal.game().closeConnections();
    // The keep-alive is sent anew on each pass, because a write just after the other side has
    // closed may still succeed locally. Repeating it goes on until a write fails.
    ASSERT_TRUE(live([&] {
        WarpRequest::SendKeepAlive();
        return shell.calls.contains("reloadMainScene");
    }));
    EXPECT_EQ(shell.loadingShows, 0);
}

TEST_F(ChannelTest, ReturningFromTheBackgroundAfterTwoMinutesUnloadsTheGame)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    channel->OnApplicationPause(true);
    EXPECT_FALSE(OldWarpChannel::isLoggedAfterResume);
    run(60s);
    channel->OnApplicationPause(false);
    EXPECT_FALSE(shell.calls.contains("UnLoadGameScene 1")) << "a minute away keeps the game";
    channel->OnApplicationPause(true);
    run(180s);
    // Counted after the three minutes and just before the return, so that only a request caused by
    // the return satisfies the wait.
    const qsizetype before = portal.game().requests().size();
    channel->OnApplicationPause(false);
    EXPECT_TRUE(shell.calls.contains("UnLoadGameScene 1"));
    ASSERT_TRUE(live([&] { return portal.game().requests().size() > before; }));
    EXPECT_EQ(portal.game().requests().back().code, 30) << "and a keep-alive goes out";
}

TEST_F(ChannelTest, TheTestServerSwitchClosesTheConnectionAndTakesTheTestPort)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    channel->SwichServerToTest(true);
    // Switching closes the connection at once and does not connect to the other server by itself.
    EXPECT_EQ(state(), WarpConnectionState::DISCONNECTED);
    EXPECT_EQ(OldWarpChannel::warp_port, 8888);
    EXPECT_EQ(OldWarpChannel::httpRequest, "http://127.0.0.1:8686/api/");
    EXPECT_EQ(settings.getInt(QStringLiteral("swichServerToTest")), 1);
    channel->SwichServerToTest(false);
    EXPECT_EQ(OldWarpChannel::warp_port, portal.game().port()) << "back to the configured port";
    EXPECT_EQ(OldWarpChannel::httpRequest, "https://127.0.0.1:8443/api/");
}

TEST_F(ChannelTest, ANewerChannelTakesOverAndTheOlderLetsGoOfItsConnection)
{
    storeLogin(username, QString::fromUtf8(password));
    startClient();
    ASSERT_TRUE(logIn());
    {
        // Made without any services, as only its taking over matters here. The constructor
        // replaces the static Channel and makes the older one release its socket.
        OldWarpChannel newer(engine->scheduler(), {});
        EXPECT_EQ(OldWarpChannel::Channel, &newer);
        EXPECT_FALSE(channel->hasSocket());
        EXPECT_FALSE(channel->isSocketConnected());
        // The client's side is closed already; the portal needs real time to see it.
        ASSERT_TRUE(live([&] { return portal.game().connectionCount() == 0; }));
    }
    // The newer channel clears the pointer when it is destroyed. It does not hand it back to the
    // older one, which still exists here.
    EXPECT_EQ(OldWarpChannel::Channel, nullptr);
}
