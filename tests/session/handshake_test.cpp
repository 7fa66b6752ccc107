// The handshake between two headless copies over a real loopback connection: the bytes on
// the wire, what both connection dialogs show, and the players it sets up.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "peers.h"
#include "raw_sockets.h"

namespace sk::test {
namespace {

// Ann hosts with a knight and a cleric, Dee joins with an assassin and a sorceress.
struct HandshakeTest : testing::Test {
    // Built for each test but not started; connectThroughRelay() does that.
    TPeer host{hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}})), quickKnobs(false)};
    // Passes bytes between the two copies and keeps them by direction in toHost and toJoiner. It
    // and the joiner are pointers because each needs a port that is known only once the one before
    // it is listening.
    std::unique_ptr<TRecordingRelay> relay;
    std::unique_ptr<TPeer> joiner;

    // The order is fixed by the ports: the host listens, the relay connects to the host's port,
    // and the joiner is given the relay's. It returns void because ASSERT_TRUE leaves the
    // enclosing function with a plain return.
    void connectThroughRelay() {
        host.start();
        relay = std::make_unique<TRecordingRelay>(host.listening());
        joiner = std::make_unique<TPeer>(
            joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), relay->port()), quickKnobs(false));
        joiner->start();
        // Waits for "gn" as well as for both copies, as the tests read the recorded bytes straight
        // afterwards and the first turn must be among them.
        ASSERT_TRUE(waitFor([&] {
            return host.connectedToPlay() && joiner->connectedToPlay() &&
                   relay->toJoiner.find("gn~~^") != std::string::npos;
        }));
    }
};

TEST_F(HandshakeTest, BytesOnTheWireAreThoseOfTheProtocol) {
    connectThroughRelay();
    // After the name come four pairs of class code and name: 2 Eve, 4 Fay and two empty places.
    // The joiner sends nothing else during set-up.
    EXPECT_EQ(relay->toHost, "cv~SK~1.0.2~^rc~Dee~2~Eve~4~Fay~0~none~0~none~^");
    // "ap" carries both players, the host first. The numbers after each name are kind and colour,
    // 1 and 0 for Ann and 0 and 1 for Dee, followed by the four pairs.
    const std::string setup = "rv~1~1.0.2~Ann~^"
                              "ap~Ann~1~0~1~Bo~3~Cy~0~none~0~none~Dee~0~1~2~Eve~4~Fay~0~none~0~"
                              "none~^";
    // Must stop the test on a mismatch: the substr() below throws if fewer bytes than setup has
    // were recorded.
    ASSERT_EQ(relay->toJoiner.substr(0, setup.size()), setup);
    // Then the host draws who starts and hands over the first turn.
    const std::string start = relay->toJoiner.substr(setup.size());
    // Either player may be drawn to start, so both forms pass. Comparing the whole rest also shows
    // that nothing follows the first "gn".
    EXPECT_TRUE(start == "sp~0~^gn~~^" || start == "sp~1~^gn~~^") << start;
}

// The whole log is compared, so a step that is added, dropped or moved in either dialog fails
// here.
TEST_F(HandshakeTest, ConnectionDialogsShowEveryStepInOrder) {
    connectThroughRelay();
    const std::vector<std::string> hosting{"connection dialog shown",
                                           "caption: Waiting For Your Opponent",
                                           "status: Listening for a connection...",
                                           "status: Accepting connection from: 127.0.0.1",
                                           "progress: 20",
                                           "status: Checking game",
                                           "status: Checking game versions",
                                           "progress: 40",
                                           "progress: 60",
                                           "progress: 80",
                                           "progress: 100",
                                           "status: Dee : joining with 2 characters.",
                                           "status: Dee : setting up...",
                                           "status: Connections complete - starting game",
                                           "connection dialog closed: 6"};
    // Cut at the closing line, so whatever is logged once play has begun does not matter.
    EXPECT_EQ(host.logUntil("connection dialog closed: 6"), hosting);
    const std::vector<std::string> joining{"connection dialog shown",
                                           "caption: Connecting To The Host Game",
                                           "status: Contacting host...",
                                           "status: Checking game versions",
                                           "progress: 20",
                                           "status: Connected successfully to host",
                                           "progress: 25",
                                           "progress: 50",
                                           "status: Setting up...",
                                           "progress: 80",
                                           "progress: 100",
                                           "status: Starting game...",
                                           "connection dialog closed: 6"};
    EXPECT_EQ(joiner->logUntil("connection dialog closed: 6"), joining);
}

// What a player should look like in one copy's game; a test lists one for each player, in playing
// order.
struct PlayerShape {
    std::string name;
    TPlayerKind kind;
    int colour, homeColumn, side;
    std::vector<std::pair<TClassCode, std::string>> characters;
};

// Checks each list's length with ASSERT before indexing into it, so a missing player or character
// fails cleanly instead of reading past the end.
void expectPlayers(const TGame& game, const std::vector<PlayerShape>& expected) {
    ASSERT_EQ(game.players.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TPlayer& p = *game.players[i];
        const PlayerShape& e = expected[i];
        // Adds the player's name to any failure below, which would otherwise not tell whose field
        // was wrong.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(p.name, e.name);
        EXPECT_EQ(p.kind(), e.kind);
        EXPECT_EQ(p.colour, e.colour);
        EXPECT_EQ(p.homeColumn, e.homeColumn);
        EXPECT_EQ(p.side, e.side);
        // The number is the position in the list, so it also fixes the order, which must be the
        // same in both copies.
        EXPECT_EQ(p.playerNumber, i);
        ASSERT_EQ(p.characters.size(), e.characters.size());
        for (std::size_t c = 0; c < e.characters.size(); ++c) {
            EXPECT_EQ(p.characters[c]->classCode(), e.characters[c].first);
            EXPECT_EQ(p.characters[c]->name, e.characters[c].second);
        }
    }
}

TEST_F(HandshakeTest, BothCopiesHoldTheSamePlayersEachWithItsOwnUser) {
    connectThroughRelay();
    const TGame* hosting = host.peer->session().core().game();
    const TGame* joining = joiner->peer->session().core().game();
    ASSERT_TRUE(hosting && joining);
    using K = TClassCode;
    const std::vector<std::pair<K, std::string>> ann{{K::knight, "Bo"}, {K::cleric, "Cy"}};
    const std::vector<std::pair<K, std::string>> dee{{K::assassin, "Eve"}, {K::sorceress, "Fay"}};
    // The two expectations differ only in kind: each copy calls its own player the user and the
    // opponent the other. Colour, home column and side belong to the match and must agree.
    expectPlayers(*hosting, {{"Ann", TPlayerKind::user, 0, 1, 0, ann},
                             {"Dee", TPlayerKind::other, 1, 8, 1, dee}});
    expectPlayers(*joining, {{"Ann", TPlayerKind::other, 0, 1, 0, ann},
                             {"Dee", TPlayerKind::user, 1, 8, 1, dee}});
    // Compares pointers: the local player is the very object in the list, at index 0 for the host
    // and 1 for the joiner.
    EXPECT_EQ(hosting->localPlayer, hosting->players[0]);
    EXPECT_EQ(joining->localPlayer, joining->players[1]);
    // Once the first "gn" is applied both copies agree on whose turn it is.
    ASSERT_TRUE(waitFor([&] { return joining->turnNumber == 1; }));
    EXPECT_EQ(hosting->turnNumber, 1);
    // Compared by name, since each copy has player objects of its own.
    EXPECT_EQ(hosting->currentPlayer->name, joining->currentPlayer->name);
}

// Asks the system for TCP_NODELAY instead of relying on what the session believes it set. The
// option turns off Nagle's algorithm, which can hold a small write back until earlier data is
// acknowledged; a short message such as "gn~~^" would suffer from that.
int noDelay(qintptr socket) {
    int value = 0;
    socklen_t size = sizeof value;
    if (getsockopt(static_cast<int>(socket), IPPROTO_TCP, TCP_NODELAY, &value, &size) != 0) {
        return -1;
    }
    return value;
}

TEST(SessionSockets, EveryConnectionSendsWithoutDelay) {
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}})), quickKnobs(false));
    host.start();
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), host.listening()), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.connectedToPlay() && joiner.connectedToPlay(); }));
    // The option belongs to one end of a connection, so the accepted socket and the one that
    // connected are looked at separately.
    const qintptr accepted = host.peer->session().connectionDescriptor();
    const qintptr made = joiner.peer->session().connectionDescriptor();
    ASSERT_GE(accepted, 0);
    ASSERT_GE(made, 0);
    EXPECT_NE(noDelay(accepted), 0);
    EXPECT_NE(noDelay(made), 0);
}

TEST(SessionSockets, ASecondConnectionIsClosedAtOnceAndChangesNothing) {
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}})), quickKnobs(false));
    host.start();
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), host.listening()), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.connectedToPlay() && joiner.connectedToPlay(); }));
    // Taken once play has begun; the extra connection must not add a line to it.
    const std::size_t logged = host.peer->dialogLog().size();

    TRawClient intruder(host.peer->session().listeningPort());
    // A perfectly good opening message, so it can be turned away only because the place is taken.
    intruder.end().write("cv~SK~1.0.2~^");
    ASSERT_TRUE(waitFor([&] { return intruder.end().closed; }, 5000));
    // Not even a refusing "rv" is sent to the extra connection.
    EXPECT_EQ(intruder.end().received, "");
    EXPECT_EQ(host.peer->dialogLog().size(), logged);
    EXPECT_FALSE(host.peer->finished());
    EXPECT_FALSE(joiner.peer->finished());
    // The first connection still carries the match.
    host.peer->session().core().sendChat("still here");
    // The chat must come out at the joiner with its sender's name, which shows that the match's
    // own connection still works after the extra one was closed.
    EXPECT_TRUE(
        waitFor([&] { return joiner.out.str().find("Ann: still here") != std::string::npos; }));
}

} // namespace
} // namespace sk::test
