/*
 * Drives a ConnectionMachine through scripted sequences of timed events and compares the phase it
 * ends in, the effects its last event returned and, where those arm a retry, the pause before it.
 * The sequences are put together from shared pieces, a login and a recovery attempt, laid end to
 * end. Time is a plain number handed in with each event, so no test sleeps. A second test reads
 * the transition table itself and checks rules that must hold for its rows, whether or not a
 * sequence passes through them.
 */
#include "ConnectionMachine.h"

#include <gtest/gtest.h>

#include <QSet>
#include <set>
#include <vector>

namespace {
using Phase = ConnectionMachine::Phase;
using Event = ConnectionMachine::Event;
using M = ConnectionMachine;

/// One event at a moment of unscaled time.
struct Step {
    // In seconds. It goes to handle() with the event, so a connection that holds from 1.5 to 11.5
    // costs the test no real time.
    double at;
    Event event;
};

/// A sequence of events, where it ends, what its last step asked for, and the pause the recovery waits then.
struct Sequence {
    const char* name;
    std::vector<Step> steps;
    Phase ends;
    // Effect bits, compared as a whole: an effect too many fails the sequence just as a missing
    // one does, and 0 says that the last event was ignored.
    unsigned lastEffects;
    // In seconds, and compared only if the last step's effects hold ArmRetry; the 0 of the other
    // sequences is never looked at.
    double pause = 0;
};

/// A login the player asked for, at time 0.
const std::vector<Step> loggedIn{{0, Event::Connect}, {0, Event::SocketUp}, {0, Event::LoggedIn}};

// Both lists come by value, so appending to `first` leaves the shared `loggedIn` untouched. The
// times are not shifted: `then` has to carry times on the same scale as `first`.
std::vector<Step> after(std::vector<Step> first, std::vector<Step> then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

/// One attempt of a recovery that logs in, at `at`.
std::vector<Step> comesBack(double at)
{
    return {{at, Event::RetryDue}, {at, Event::SocketUp}, {at, Event::LoggedIn}};
}

// What the loss of a logged-in connection asks for. An attempt that fails during a recovery asks
// for the same without ShowCover, as the cover is up already, so those sequences spell out their
// own mask.
constexpr unsigned recover = M::DropSocket | M::FailPending | M::ShowCover | M::ArmRetry;

// Copies `loggedIn` while the program's static data is set up, so it has to stay below it. The
// pauses double up to 8: after the hang-up at 5 comes 0.5, and the failures at 5.5, 6.5, 8.5,
// 12.5, 20.5 and 28.5 are followed by 1, 2, 4, 8, 8 and 8. A login alone does not start them over:
// one lost at once goes on from 0.5 to 1 and 2, while one held from 1.5 to 11.5 goes back to 0.5.
const std::vector<Sequence> sequences{
    {"a refused first connect tells the player and tries nothing more",
     {{0, Event::Connect}, {0.2, Event::ConnectFailed}}, Phase::Idle, M::DropSocket | M::FailPending | M::Report},
    {"a hang-up before the login reply tells the player, with no cover",
     {{0, Event::Connect}, {0, Event::SocketUp}, {0.1, Event::HungUp}}, Phase::Idle,
     M::DropSocket | M::FailPending | M::Report},
    {"a hang-up after a login covers the screen and tries again half a second later",
     after(loggedIn, {{5, Event::HungUp}}), Phase::Waiting, recover, 0.5},
    {"an unanswered keep-alive is a hang-up", after(loggedIn, {{40, Event::KeepAliveLate}}), Phase::Waiting, recover,
     0.5},
    {"a server that stays away is tried after 0.5, 1, 2, 4, then every 8 s",
     after(loggedIn, {{5, Event::HungUp},
                      {5.5, Event::RetryDue}, {5.5, Event::ConnectFailed},
                      {6.5, Event::RetryDue}, {6.5, Event::ConnectFailed},
                      {8.5, Event::RetryDue}, {8.5, Event::ConnectFailed},
                      {12.5, Event::RetryDue}, {12.5, Event::ConnectFailed},
                      {20.5, Event::RetryDue}, {20.5, Event::ConnectFailed},
                      {28.5, Event::RetryDue}, {28.5, Event::ConnectFailed}}),
     Phase::Waiting, M::DropSocket | M::FailPending | M::ArmRetry, 8},
    {"a server back after a while is logged in again and the cover goes",
     after(loggedIn, after({{5, Event::HungUp}, {5.5, Event::RetryDue}, {5.5, Event::ConnectFailed}}, comesBack(6.5))),
     Phase::Online, M::EndRecovery | M::HideCover},
    {"a server that hangs up after every login reply: each hang-up recovers, the pauses grow",
     after(loggedIn, after({{1, Event::HungUp}}, after(comesBack(1.5), after({{1.5, Event::HungUp}},
                                                                      after(comesBack(2.5), {{2.5, Event::HungUp}}))))),
     Phase::Waiting, recover, 2},
    {"a connection that held ten seconds starts its next recovery from the first pause",
     after(loggedIn, after({{1, Event::HungUp}}, after(comesBack(1.5), {{11.5, Event::HungUp}}))), Phase::Waiting,
     recover, 0.5},
    {"a hang-up during an attempt's login tries again", after(loggedIn, {{1, Event::HungUp}, {1.5, Event::RetryDue},
                                                                    {1.5, Event::SocketUp}, {1.6, Event::HungUp}}),
     Phase::Waiting, M::DropSocket | M::FailPending | M::ArmRetry, 1},
    {"an attempt that does not log in in time tries again",
     after(loggedIn, {{1, Event::HungUp}, {1.5, Event::RetryDue}, {1.5, Event::SocketUp}, {21.5, Event::AttemptLate}}),
     Phase::Waiting, M::DropSocket | M::FailPending | M::ArmRetry, 1},
    {"a recovery's login refused ends it off the cover, with the shell's refusal",
     after(loggedIn, {{1, Event::HungUp}, {1.5, Event::RetryDue}, {1.5, Event::SocketUp}, {1.6, Event::LoginRefused}}),
     Phase::Idle, M::DropSocket | M::EndRecovery | M::HideCover},
    {"a session the server ended tells the player and logs in no more",
     after(loggedIn, {{3, Event::SessionEnded}}), Phase::Idle, M::DropSocket | M::FailPending | M::Report},
    {"the hang-up that follows an ended session changes nothing",
     after(loggedIn, {{3, Event::SessionEnded}, {3, Event::HungUp}, {3.5, Event::RetryDue}}), Phase::Idle, 0},
    {"a logout under the cover ends the recovery",
     after(loggedIn, {{1, Event::HungUp}, {1.2, Event::Close}}), Phase::Idle, M::EndRecovery | M::HideCover},
    {"events a phase has no row for change nothing",
     {{0, Event::LoggedIn}, {0, Event::HungUp}, {0, Event::RetryDue}, {0, Event::SocketUp}}, Phase::Idle, 0},
};

class ConnectionMachineTest : public testing::TestWithParam<Sequence> {};
}  // namespace

// Each sequence gets a fresh machine. Only the last step's effects are kept; the steps before it
// are checked through the phase and the pause they lead to.
TEST_P(ConnectionMachineTest, EndsWhereItShould)
{
    const Sequence& sequence = GetParam();
    ConnectionMachine machine;
    unsigned effects = 0;
    for (const Step& step : sequence.steps)
        effects = machine.handle(step.event, step.at);
    EXPECT_EQ(M::nameOf(machine.phase()), M::nameOf(sequence.ends)) << sequence.name;
    EXPECT_EQ(effects, sequence.lastEffects) << sequence.name;
    if (effects & M::ArmRetry) {
        EXPECT_DOUBLE_EQ(machine.pause().count(), sequence.pause) << sequence.name;
    }
}

// The index names the case because gtest takes only letters, digits and underscores there, and the
// sequences' names have spaces. A sequence put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Sequences, ConnectionMachineTest, testing::ValuesIn(sequences),
                         [](const testing::TestParamInfo<Sequence>& info) { return std::to_string(info.index); });

TEST(ConnectionMachine, EveryPhaseHasOneRowAnEventAndALogoutLeavesEachOne)
{
    QSet<QString> seen;
    // Gathered over the whole table and checked after the loop, since a phase's Close row may
    // stand anywhere in it.
    std::set<Phase> closable;
    for (const M::Transition& row : M::table()) {
        const QString key = M::nameOf(row.from) + '/' + M::nameOf(row.event);
        EXPECT_FALSE(seen.contains(key)) << key.toStdString() << " has two rows";
        seen.insert(key);
        if (row.event == Event::Close)
            closable.insert(row.from);
        // Nothing is written and nothing waits once a recovery is over.
        if (row.to == Phase::Idle && (row.from == Phase::Waiting || row.from == Phase::Reconnecting)) {
            // Tests the one bit and leaves the row free to ask for more, as a logout under the
            // cover does with HideCover.
            EXPECT_TRUE(row.effects & M::EndRecovery) << key.toStdString();
        }
    }
    // Idle is left out, being where a logout leads. The list is kept by hand: a new phase has to
    // be added here or its Close row is not asked for.
    for (const Phase phase : {Phase::Connecting, Phase::Connected, Phase::Online, Phase::Waiting, Phase::Reconnecting})
        EXPECT_TRUE(closable.count(phase) == 1) << M::nameOf(phase).toStdString();
}
