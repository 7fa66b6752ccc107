// The handshake's failures on both sides, against a scripted other copy over a real loopback
// connection: what this copy writes back, the text it ends with and its exit status.
#include <gtest/gtest.h>

#include <cctype>

#include "peers.h"
#include "raw_sockets.h"

namespace sk::test {
namespace {

// The texts as standard error shows them: each line break of a box on a line of its own.
std::string shown(std::string text) {
    // Box texts break lines with '\r', and the expected errors in the tables keep it, so
    // "1.0.2\rClient" has to become two lines before the comparison.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name. "a long version,
// shown whole" becomes "a_long_version__shown_whole", the comma and the space giving one
// underscore each. Two cases of a suite must not end up with the same name.
std::string caseName(std::string text) {
    for (char& c : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold, hence the
        // cast.
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return text;
}

// One scripted conversation with a hosting copy: what the joiner sends, and everything the host
// may answer before it ends.
struct HostCase {
    const char* what;
    std::string sent; // by the scripted joiner, which closes afterwards when asked
    bool closeAfter;
    std::string reply; // what the host must have written back
    // In these tables 2 goes with a copy that sent something unacceptable and 1 with a connection
    // lost on the way.
    int status;
    // Written without the final line break, which shown() adds.
    std::string error;
};

// GoogleTest finds this by argument type and prints the case's name with it instead of the
// struct's raw bytes.
void PrintTo(const HostCase& c, std::ostream* os) {
    *os << c.what;
}

class HostRefuses : public testing::TestWithParam<HostCase> {};

// The joiner sends its whole script in one write, without waiting for replies, so the host must
// split the messages itself and stop at the first bad one.
TEST_P(HostRefuses, ScriptedJoiner) {
    const HostCase& c = GetParam();
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}})), quickKnobs(false));
    host.start();
    TRawClient joiner(host.listening());
    joiner.end().write(c.sent);
    if (c.closeAfter) {
        // Closing waits until the host's reply has arrived whole. The host is then past "cv" and
        // waiting for "rc", which is the state the case is about; a connection closed before its
        // first whole message would be dropped as a stray and the host would go on listening.
        ASSERT_TRUE(waitFor([&] { return joiner.connected; }));
        ASSERT_TRUE(waitFor([&] { return joiner.end().received.size() >= c.reply.size(); }));
        joiner.end().close();
    }
    ASSERT_TRUE(waitFor([&] { return host.peer->finished(); })) << host.out.str();
    EXPECT_EQ(host.peer->exitStatus(), c.status);
    EXPECT_EQ(host.err.str(), shown(c.error));
    // The host has to close its end too. Comparing only after that means any bytes sent beyond the
    // expected reply are counted as well.
    ASSERT_TRUE(waitFor([&] { return joiner.end().closed; }));
    EXPECT_EQ(joiner.end().received, c.reply);
}

// "~" ends each field and "^" the message. The 1 after "rv" accepts the joiner; a version mismatch
// is answered with 0 in its place.
const std::string accepted = "rv~1~1.0.2~Ann~^";

// The reply shows how far each case got. A foreign game mark or a wrong first message gets no
// answer, another version gets "rv~0" so that the joiner can explain itself too, and the cases
// that begin with a good "cv" get the accepting "rv" before failing. In "rc" the player's name is
// followed by four pairs of class code and name, where 0 with "none" is an empty place; that is
// why 0 is within the allowed 0..4 and 7 is not.
INSTANTIATE_TEST_SUITE_P(
    Handshake, HostRefuses,
    testing::Values(
        HostCase{"not Skirmark", "cv~XX~1.0.2~^", false, "", 2, "Oops - not a Skirmark client!"},
        HostCase{"another version", "cv~SK~0.9~^", false, "rv~0~1.0.2~Ann~^", 2,
                 "Can't play with different versions:\rHost Version:   1.0.2\r"
                 "Client Version: 0.9"},
        HostCase{"a long version, shown whole", "cv~SK~" + std::string(60, '9') + "~^", false,
                 "rv~0~1.0.2~Ann~^", 2,
                 "Can't play with different versions:\rHost Version:   1.0.2\r"
                 "Client Version: " +
                     std::string(60, '9')},
        HostCase{"first message not cv", "rc~Dee~1~Kay~0~none~0~none~0~none~^", false, "", 2,
                 "Oops, this client is outdated - please get the latest version."},
        HostCase{"no characters", "cv~SK~1.0.2~^rc~Dee~0~none~0~none~0~none~0~none~^", false,
                 accepted, 2,
                 "The other copy's set-up gives Dee no characters. A match needs at least one "
                 "character on each side."},
        HostCase{"unknown class", "cv~SK~1.0.2~^rc~Dee~7~Kay~0~none~0~none~0~none~^", false,
                 accepted, 2, "Bad class code in message \"rc\": \"7\" is outside 0..4."},
        HostCase{"game message before the set-up", "cv~SK~1.0.2~^gn~~^", false, accepted, 2,
                 "A game message arrived before the game was set up: gn~~"},
        HostCase{"missing delimiter", "cv~SK^", false, "", 2,
                 "Oops - couldn't find next delimiter in: SK"},
        HostCase{"lost in the handshake", "cv~SK~1.0.2~^", true, accepted, 1,
                 "The connection to the other copy was lost before the match could start."}),
    [](const testing::TestParamInfo<HostCase>& p) { return caseName(p.param.what); });

// The same idea seen from the joining side. The scripted host speaks once, in answer to "cv".
struct JoinerCase {
    const char* what;
    std::string reply; // the scripted host's answer to "cv"
    bool closeAfter;
    int status;
    std::string error;
};

void PrintTo(const JoinerCase& c, std::ostream* os) {
    *os << c.what;
}

class JoinerRefuses : public testing::TestWithParam<JoinerCase> {};

// Plays the host by hand: it answers the joiner's opening message with the case's reply, and the
// joiner must end by itself with the expected text and status.
TEST_P(JoinerRefuses, ScriptedHost) {
    const JoinerCase& c = GetParam();
    TRawServer host;
    host.onAccept = [&c](TRawEnd& end) {
        end.onReceive = [&c](TRawEnd& e) {
            // Compares everything received so far with the whole message, so a "cv" arriving in
            // pieces is answered once, when complete. If the joiner opened with other bytes, no
            // reply would go out and the wait below would fail.
            if (e.received == "cv~SK~1.0.2~^") {
                e.write(c.reply);
                if (c.closeAfter) {
                    e.close();
                }
            }
        };
    };
    TPeer joiner(joinOptions("Dee", rows({{1, "Kay"}}), host.port()), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); })) << joiner.out.str();
    EXPECT_EQ(joiner.peer->exitStatus(), c.status);
    EXPECT_EQ(joiner.err.str(), shown(c.error));
    // Once the host has answered, a failure is final: a second connection would mean that the
    // joiner had tried again.
    EXPECT_EQ(host.accepted(), 1U);
}

// A valid record for the joining player as "ap" carries it: name, kind 0, colour 1, then four
// pairs of class code and name.
const std::string ourRecord = "Dee~0~1~1~Kay~0~none~0~none~0~none";

// The "ap" cases each spoil one thing in an otherwise good message: the host's kind is 0 instead
// of 1, Dee's colour is 0 instead of 1, or Zed's four places are all empty. ourRecord keeps the
// other half valid, so the error can come only from the spoilt part.
INSTANTIATE_TEST_SUITE_P(
    Handshake, JoinerRefuses,
    testing::Values(
        JoinerCase{"version refused", "rv~0~2.0~Zed~^", false, 2,
                   "Can't play with different versions:\rHost Version:   2.0\r"
                   "Client Version: 1.0.2"},
        JoinerCase{"not Skirmark", "HELLO^", false, 2,
                   "A game message arrived before the game was set up: HELLO"},
        JoinerCase{"starting player before the set-up", "sp~1~^", false, 2,
                   "The other copy sent the starting player before the players were set up."},
        JoinerCase{"host player of the wrong kind",
                   "rv~1~1.0.2~Zed~^ap~Zed~0~0~1~Bo~0~none~0~none~0~none~" + ourRecord + "~^",
                   false, 2, "Bad host player kind in message \"ap\": \"0\" is outside 1..1."},
        JoinerCase{"own player in the host's colour",
                   "rv~1~1.0.2~Zed~^ap~Zed~1~0~1~Bo~0~none~0~none~0~none~"
                   "Dee~0~0~1~Kay~0~none~0~none~0~none~^",
                   false, 2, "Bad own player colour in message \"ap\": \"0\" is outside 1..1."},
        JoinerCase{"host without characters",
                   "rv~1~1.0.2~Zed~^ap~Zed~1~0~0~none~0~none~0~none~0~none~" + ourRecord + "~^",
                   false, 2,
                   "The other copy's set-up gives Zed no characters. A match needs at least one "
                   "character on each side."},
        JoinerCase{"set-up twice", "rv~1~1.0.2~Zed~^rv~1~1.0.2~Zed~^", false, 2,
                   "The other copy sent \"rv\" out of turn in the handshake."},
        JoinerCase{"lost in the handshake", "rv~1~1.0.2~Zed~^", true, 1,
                   "The connection to the other copy was lost before the match could start."}),
    [](const testing::TestParamInfo<JoinerCase>& p) { return caseName(p.param.what); });

// A close before any answer counts as a host that is not ready, so the joiner tries again; a close
// after "rv" ends the attempt, as the last case above shows.
TEST(Joining, AHostThatClosesBeforeAnsweringIsNotReadyYet) {
    TRawServer host;
    host.onAccept = [](TRawEnd& end) { end.close(); };
    TPeer joiner(joinOptions("Dee", rows({{1, "Kay"}}), host.port()), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor(
        [&] { return joiner.logged("status: Host is not ready (2 tries). Trying again..."); }));
    EXPECT_FALSE(joiner.peer->finished());
    // At least two rather than exactly two, since another try may have landed by the time of this
    // check.
    EXPECT_GE(host.accepted(), 2U);
}

TEST(Joining, StartsBeforeTheHostAndConnectsOnceItListens) {
    // The port must be known before the host exists, because the joiner is pointed at it while
    // nobody listens there.
    const std::uint16_t port = freePort();
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), port), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor(
        [&] { return joiner.logged("status: Host is not ready (2 tries). Trying again..."); }));
    EXPECT_TRUE(joiner.logged("status: Host is not ready (1 tries). Trying again..."));
    // Opens on the very port that the joiner has been trying; one of its later tries must then get
    // through.
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}}), port), quickKnobs(false));
    host.start();
    ASSERT_TRUE(waitFor([&] { return host.connectedToPlay() && joiner.connectedToPlay(); }));
    EXPECT_FALSE(joiner.peer->finished());
}

TEST(Joining, AHostNameThatCannotBeFoundEndsTheAttempt) {
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), 2222, "nowhere"), quickKnobs(false));
    std::vector<QString> asked;
    // Replaces the name lookup, so the result does not depend on the machine's resolver.
    joiner.peer->session().setHostLookup(
        [&asked](const QString& name, std::function<void(QList<QHostAddress>)> found) {
            asked.push_back(name);
            // Answers from the event loop instead of inside the call, as a real lookup would. The
            // empty list means that no address was found.
            QTimer::singleShot(0, [found = std::move(found)] { found({}); });
        });
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); }));
    EXPECT_EQ(joiner.peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(joiner.err.str(),
              "Couldn't find this host.\nDouble-check the host address and try again.\n");
    EXPECT_TRUE(joiner.logged("connection dialog closed: 2"));
    // The attempt ended at the lookup, before any connection try was counted.
    EXPECT_EQ(joiner.peer->session().core().connectTries(), 0);
    // The name was looked up exactly once, spelt as given.
    EXPECT_EQ(asked, std::vector<QString>{"nowhere"});
}

// Here a try is neither accepted nor refused, so no socket error arrives and only the time limit
// can end it.
TEST(Joining, AnAttemptThatHangsEndsAtTheTimeOut) {
    // A host whose queue of waiting connections is full drops further attempts unanswered.
    TRawServer host(0);
    host.server().pauseAccepting();
    // Owns the filling connections until the test ends; if they were destroyed earlier they would
    // no longer hold their places in the queue.
    std::vector<std::unique_ptr<TRawClient>> fillers;
    for (int i = 0; i < 2; ++i) {
        fillers.push_back(std::make_unique<TRawClient>(host.port()));
    }
    TPeerKnobs knobs = quickKnobs(false);
    // Shortened so that the limit passes well within the 10 seconds waited below.
    knobs.timings->lookupTimeoutMs = 300;
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), host.port()), knobs);
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); }, 10000));
    EXPECT_EQ(joiner.err.str(),
              "Couldn't find this host.\nDouble-check the host address and try again.\n");
}

// Nobody listens on the port, so tries keep failing until the one-second deadline, which must end
// them for good.
TEST(Joining, GivesUpAtItsDeadlineAndTriesNoMore) {
    TBotOptions options = joinOptions("Dee", rows({{2, "Eve"}}), freePort());
    options.connectTimeoutSec = 1;
    TPeer joiner(options, quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); }, 5000));
    EXPECT_EQ(joiner.peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(joiner.err.str(), "Could not connect to 127.0.0.1 port " +
                                    std::to_string(*options.port) + " within 1 seconds.\n");
    // Taken after the peer has finished, as the mark against which later activity is measured.
    const std::size_t logged = joiner.peer->dialogLog().size();
    EXPECT_TRUE(joiner.logged("status: Canceling connection. This may take a moment..."));
    EXPECT_TRUE(joiner.logged("connection dialog closed: 2"));
    (void)waitFor([] { return false; }, 300); // retries would come every 100 ms
    // Three retry periods have gone by, so a retry timer left running would have added lines.
    EXPECT_EQ(joiner.peer->dialogLog().size(), logged);
}

TEST(Hosting, APortInUseEndsTheAttempt) {
    QTcpServer squatter;
    // Port 0 lets the system choose a free port, which serverPort() then reports; the host below
    // is told to use that same one.
    ASSERT_TRUE(squatter.listen(QHostAddress::Any, 0));
    TPeer host(hostOptions("Ann", rows({{1, "Bo"}}), squatter.serverPort()), quickKnobs(false));
    host.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished(); }, 5000));
    EXPECT_EQ(host.peer->exitStatus(), bot_exit::noMatch);
    // Only the beginning is compared, because the reason after the colon is the system's own
    // wording.
    EXPECT_TRUE(host.err.str().starts_with("Couldn't listen for a connection on port " +
                                           std::to_string(squatter.serverPort()) + ": "))
        << host.err.str();
}

// Every row is a default one, so the set-up is refused on this side alone, with no other copy
// involved.
TEST(Hosting, ASideWithoutCharactersNeverListens) {
    TPeer host(hostOptions("Ann", TCharacterRows{}), quickKnobs(false));
    host.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished(); }, 5000));
    EXPECT_EQ(host.peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(host.err.str(), "A match needs at least one character on each side.\n");
    EXPECT_EQ(host.peer->session().listeningPort(), 0);
}

} // namespace
} // namespace sk::test

namespace sk::test {
namespace {

// A connection is a stranger until its first whole message. One that closes, says nothing,
// sends what cannot begin a message of this game or more than any handshake message without
// ending one is dropped; the host goes on listening, and the real joiner that comes next
// plays.
struct TStrayCase {
    const char* what;
    // Empty for a stray that says nothing; the test then skips the write.
    std::string sent;
    // True when the stray hangs up itself. Otherwise the host must be the one to close, or the
    // test's wait fails.
    bool closes;
};

void PrintTo(const TStrayCase& c, std::ostream* os) {
    *os << c.what;
}

class StrayConnection : public testing::TestWithParam<TStrayCase> {};

TEST_P(StrayConnection, TheHostKeepsWaitingForARealJoiner) {
    TPeerKnobs knobs = quickKnobs();
    // Shortens the host's patience for a first whole message, so the silent and half-finished
    // cases are dropped within the 5 seconds waited below.
    knobs.timings->firstMessageMs = 300;
    TPeer host(hostOptions("Ann", rows({{1, "Kay"}})), knobs);
    host.start();
    const std::uint16_t port = host.listening();
    TRawClient stray(port);
    // Without this wait the stray could hang up before it ever reached the host, and the case
    // would test nothing.
    ASSERT_TRUE(waitFor([&] { return stray.connected; }, 5000));
    if (!GetParam().sent.empty()) {
        stray.end().write(GetParam().sent);
    }
    if (GetParam().closes) {
        stray.end().close();
    }
    // The stray must be gone before the real joiner starts, so that the two do not compete for the
    // host.
    ASSERT_TRUE(waitFor([&] { return stray.end().closed; }, 5000));
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}}), port), quickKnobs());
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.connectedToPlay() && joiner.connectedToPlay(); }))
        << host.out.str() << host.err.str() << joiner.out.str() << joiner.err.str();
    EXPECT_FALSE(host.peer->finished());
    // A dropped stray leaves no trace on standard error, since it is not a failure of the match.
    EXPECT_EQ(host.err.str(), "");
}

// The names are used as test names unchanged, so they hold letters only. "^cv~SK~1.0.2~^" begins
// with an empty message, and the good "cv" behind it does not save it. The web requests contain
// neither "~" nor "^". The last case sends "rc~" and maxHandshakeMessageBytes - 3 further bytes,
// so exactly the maximum has arrived with the ending "^" still to come.
INSTANTIATE_TEST_SUITE_P(
    Handshake, StrayConnection,
    testing::Values(TStrayCase{"ClosesAtOnce", "", true}, TStrayCase{"StaysSilent", "", false},
                    TStrayCase{"HalfAMessageThenSilent", "cv~SK~1.0", false},
                    TStrayCase{"HalfAMessageThenCloses", "cv~SK~1.0", true},
                    TStrayCase{"AWebRequest", "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n", false},
                    TStrayCase{"AWebRequestThatCloses", "GET / HTTP/1.1\r\n\r\n", true},
                    TStrayCase{"ATerminatorFirst", "^cv~SK~1.0.2~^", false},
                    TStrayCase{"ACodeWithoutItsDelimiter", "cvSK~1.0.2~^", false},
                    TStrayCase{"BytesWithoutEnd", "ab~" + std::string(3 * 1024 * 1024, 'x'), false},
                    TStrayCase{"JustOverTheLongestHandshake",
                               "rc~" + std::string(maxHandshakeMessageBytes - 3, 'x'), false}),
    [](const testing::TestParamInfo<TStrayCase>& row) { return std::string(row.param.what); });

} // namespace
} // namespace sk::test
