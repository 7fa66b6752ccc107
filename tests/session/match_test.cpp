// Whole matches between two headless copies in one event loop over real loopback sockets:
// the end of a match, the rematch, and the connection lost in play and after the summary.
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "bot/replay_check.h"
#include "game/game.h"
#include "game/messages.h"
#include "peers.h"
#include "raw_sockets.h"
#include "session/settings/settings_store.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "view/headless_display.h"

namespace sk::test {
namespace {

int count(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

std::size_t position(const std::vector<std::string>& log, const std::string& entry) {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

// Ann hosts, Dee joins; each plays `games` matches.
struct MatchTest : testing::Test {
    void play(int hostGames, int joinGames, TPeerKnobs hostKnobs = quickKnobs(),
              TPeerKnobs joinKnobs = quickKnobs()) {
        TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}, {2, "Al"}}));
        h.games = hostGames;
        h.resume = resume;
        h.resumeWithinSec = resumeWithinSec;
        host = std::make_unique<TPeer>(h, hostKnobs);
        host->start();
        TBotOptions j = joinOptions("Dee", rows({{4, "Fay"}, {1, "Kay"}}), host->listening());
        j.games = joinGames;
        j.resume = resume;
        j.resumeWithinSec = resumeWithinSec;
        joiner = std::make_unique<TPeer>(j, joinKnobs);
        joiner->start();
    }
    bool bothFinished() {
        return waitFor([&] { return host->peer->finished() && joiner->peer->finished(); }, 60000);
    }
    // Each side's outcome line is the other's seen from across the board.
    void expectSameOutcomes() {
        const auto hosting = outcomeLines(host->out.str());
        const auto joining = outcomeLines(joiner->out.str());
        ASSERT_EQ(hosting.size(), joining.size());
        for (std::size_t i = 0; i < hosting.size(); ++i) {
            const bool annWon = hosting[i] == "Ann has defeated Dee!";
            EXPECT_TRUE(annWon || hosting[i] == "Ann has fallen to Dee!") << hosting[i];
            EXPECT_EQ(joining[i], annWon ? "Dee has fallen to Ann!" : "Dee has defeated Ann!");
        }
        EXPECT_EQ(summaryTable(host->out.str()), summaryTable(joiner->out.str()));
    }

    bool resume = true;
    int resumeWithinSec = 60;
    std::unique_ptr<TPeer> host;
    std::unique_ptr<TPeer> joiner;
};

TEST_F(MatchTest, AWholeMatchEndsAlikeOnBothCopies) {
    play(1, 1);
    ASSERT_TRUE(bothFinished()) << host->out.str();
    EXPECT_EQ(host->peer->exitStatus(), bot_exit::done) << host->err.str();
    EXPECT_EQ(joiner->peer->exitStatus(), bot_exit::done) << joiner->err.str();
    EXPECT_EQ(outcomeLines(host->out.str()).size(), 1U);
    expectSameOutcomes();
    EXPECT_FALSE(summaryTable(host->out.str()).empty());
}

TEST_F(MatchTest, ARematchReconnectsInBothRolesAndPlaysAgain) {
    play(2, 2);
    ASSERT_TRUE(bothFinished());

    EXPECT_EQ(host->peer->exitStatus(), bot_exit::done) << host->err.str();
    EXPECT_EQ(joiner->peer->exitStatus(), bot_exit::done) << joiner->err.str();
    EXPECT_EQ(host->peer->matchesPlayed(), 2);
    EXPECT_EQ(joiner->peer->matchesPlayed(), 2);
    const auto& hosting = host->peer->dialogLog();
    const auto& joining = joiner->peer->dialogLog();
    // Back through the welcome flow in the rematch modes, then a new handshake.
    EXPECT_EQ(count(hosting, "welcome: mode 3"), 1);
    EXPECT_EQ(count(joining, "welcome: mode 6"), 1);
    EXPECT_EQ(count(hosting, "status: Listening for a connection..."), 2);
    EXPECT_EQ(count(joining, "status: Contacting host..."), 2);
    EXPECT_EQ(count(hosting, "connection dialog closed: 6"), 2);
    EXPECT_EQ(count(joining, "connection dialog closed: 6"), 2);
    expectSameOutcomes();
}

// A copy with resuming switched off, as an older copy: the loss ends the match at once.
TEST_F(MatchTest, ALossInPlayEndsTheMatchWithItsMessage) {
    resume = false;
    play(1, 1);
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = host->peer->session().core().game();
        return g && g->turnNumber >= 2;
    }));
    joiner.reset(); // its connection goes with it
    ASSERT_TRUE(waitFor([&] { return host->peer->finished(); }));
    EXPECT_EQ(host->peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(host->err.str(),
              "Your connection to Dee has been lost.\n\nThis match cannot be continued.\n");
    EXPECT_EQ(outcomeLines(host->out.str()).size(), 0U);
}

// With resuming on, a joiner that never comes back is waited for until the deadline; then
// the same message as without resuming.
TEST_F(MatchTest, ALostMatchNotResumedInTimeEndsWithTheSameMessage) {
    resumeWithinSec = 2;
    play(1, 1);
    ASSERT_TRUE(waitFor([&] { return resumable(host->peer->session().core()); }));
    joiner.reset();
    ASSERT_TRUE(waitFor([&] { return host->peer->session().core().apart(); }));
    EXPECT_TRUE(host->logged("reconnecting"));
    EXPECT_NE(host->out.str().find("Connection to Dee lost. Reconnecting... 2 s"),
              std::string::npos);
    ASSERT_TRUE(waitFor([&] { return host->peer->finished(); }));
    EXPECT_EQ(host->peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(host->err.str(),
              "Your connection to Dee has been lost.\n\nThis match cannot be continued.\n");
    EXPECT_NE(host->out.str().find("Reconnecting... 1 s"), std::string::npos);
    EXPECT_EQ(host->out.str().find(" restored."), std::string::npos);
}

// A user who leaves says so before the connection closes; the other copy names the leaving.
TEST_F(MatchTest, LeavingInPlayIsNamedOnTheOtherCopy) {
    play(1, 1);
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = host->peer->session().core().game();
        return g && g->turnNumber >= 2;
    }));
    TSessionCore& leaving = joiner->peer->session().core();
    ASSERT_TRUE(leaving.matchUnderWay());
    leaving.leaveMatch();
    EXPECT_FALSE(leaving.matchUnderWay());
    ASSERT_TRUE(waitFor([&] { return host->peer->finished(); }));
    EXPECT_EQ(host->peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(host->err.str(), "Dee has left the match.\n\nThis match cannot be continued.\n");
}

// A user who quits (a signal asked) leaves as one who chose to: the other copy names the
// leaving, the quitting copy ends with 0, and its replay ends with its "lv" and plays back
// to it, showing who left. A second quit does nothing.
TEST_F(MatchTest, AUserWhoQuitsLeavesTheMatchAndItsReplayEndsWithTheLeaving) {
    QTemporaryDir folder;
    play(1, 1);
    TSessionCore& leaving = joiner->peer->session().core();
    leaving.setReplayFolder(folder.path().toStdString());
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = host->peer->session().core().game();
        return g && g->turnNumber >= 2;
    }));
    ASSERT_TRUE(leaving.matchUnderWay());
    joiner->peer->quit();
    EXPECT_TRUE(joiner->peer->finished());
    EXPECT_EQ(joiner->peer->exitStatus(), bot_exit::done);
    joiner->peer->quit();
    EXPECT_EQ(count(joiner->peer->dialogLog(), "quit"), 1);
    ASSERT_TRUE(waitFor([&] { return host->peer->finished(); }));
    EXPECT_EQ(host->err.str(), "Dee has left the match.\n\nThis match cannot be continued.\n");

    std::ifstream file(leaving.lastReplayPath());
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const TReplayRead read = readReplay(text);
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_FALSE(read.replay.messages.empty());
    const TJournalEntry& last = read.replay.messages.back();
    EXPECT_EQ(last.text, "lv~");
    EXPECT_EQ(last.way, TJournalWay::sent);
    EXPECT_EQ(last.player, read.replay.savedBy);
    THeadlessDisplay display;
    TOptions options;
    TPlayback playback(read.replay, read.firstMessageLine, display, display, options, true);
    ASSERT_TRUE(playback.runTo(playback.size(), true)) << playback.error();
    EXPECT_EQ(display.model().promptText, "Dee has left the match.");
}

TEST_F(MatchTest, ALossAfterTheSummaryShowsTheOpponentGone) {
    TPeerKnobs slow = quickKnobs();
    slow.summaryThinkMs = 300; // Dee leaves while Ann's summary is up
    play(2, 1, quickKnobs(), slow);
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(joiner->peer->exitStatus(), bot_exit::done);
    // Ann wanted another match, so she ends without having played all of hers.
    EXPECT_EQ(host->peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(host->err.str(), "");
    const auto& log = host->peer->dialogLog();
    EXPECT_LT(position(log, "summary shown"), position(log, "rematch state: 3"));
    EXPECT_LT(position(log, "rematch state: 3"), log.size());
    EXPECT_LT(position(log, "summary shown"), position(log, "summary chat: off"));
    EXPECT_NE(host->out.str().find("\nDee has disconnected\n"), std::string::npos);
}

// The winner leaves as soon as its summary is up, while the loser still applies the last
// messages: the loss comes before the loser's match is decided, so the copies are apart. The
// loss is not told while the winner's messages wait; once they decide the match, the resume
// ends without a word, and the summary shows the winner gone. Nothing says the connection
// was lost or restored.
TEST(MatchEnd, AMatchTheLeavingWinnerDecidedEndsTheResumeOnceApplied) {
    TPeerKnobs slow = quickKnobs();
    slow.timings->queueMs = 40; // the winner's last messages still wait when it leaves
    TBotOptions ho = hostOptions("Ann", rows({{1, "Bo"}}));
    ho.seed = 14; // Bo's sword kills Kay: the winner's own blow decides the match
    TPeer host(ho, slow);
    host.start();
    TBotOptions jo = joinOptions("Dee", rows({{1, "Kay"}}), host.listening());
    jo.seed = 23;
    TPeer joiner(jo, slow);
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 60000));
    const bool annWon = host.out.str().find("Ann has defeated Dee!") != std::string::npos;
    TPeer& loser = annWon ? joiner : host;
    ASSERT_EQ(loser.peer->session().core().lossesWaitedFor(), 1)
        << "the loser had applied everything already";
    EXPECT_FALSE(loser.logged("reconnecting"));
    EXPECT_FALSE(loser.logged("reconnect ended"));
    for (const char* text : {" lost. Reconnecting", " restored. Play goes on."}) {
        EXPECT_EQ(host.out.str().find(text), std::string::npos) << host.out.str();
        EXPECT_EQ(joiner.out.str().find(text), std::string::npos) << joiner.out.str();
    }
    const auto& log = loser.peer->dialogLog();
    EXPECT_LT(position(log, "summary shown"), position(log, "rematch state: 3"));
    EXPECT_LT(position(log, "rematch state: 3"), log.size());
    EXPECT_EQ(loser.peer->session().core().resumes(), 0);
    for (TPeer* p : {&host, &joiner}) {
        EXPECT_EQ(p->peer->exitStatus(), bot_exit::done) << p->err.str();
        EXPECT_EQ(p->err.str(), "");
    }
    EXPECT_EQ(summaryTable(host.out.str()), summaryTable(joiner.out.str()));
}

std::vector<std::string> linesStarting(const std::string& output, const std::string& head) {
    std::istringstream in(output);
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(head)) {
            found.push_back(line);
        }
    }
    return found;
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The replays saved into `folder`, in the order the matches were played.
std::vector<std::filesystem::path> replaysIn(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Casters on both sides, and a queue slower than the summary timer: when a caster's blow or
// spell decides a match, its "ni" still waits on the other copy as the summary is due. Both
// copies sum each match up at its last game message, with the same digests, and each
// copy's replays hold every game message and give those digests, the rematch's "rr" and
// "ac" among them.
TEST(MatchEnd, EveryMatchOfASeriesEndsAtTheSameMessageOnBothCopies) {
    constexpr std::size_t games = 6;
    TPeerKnobs knobs = quickKnobs();
    knobs.timings->queueMs = 5;
    QTemporaryDir folder;
    TBotOptions ho = hostOptions("Ann", rows({{3, "Cy"}, {4, "Su"}}));
    ho.games = games;
    ho.replayFolder = folder.filePath("host").toStdString();
    TPeer host(ho, knobs);
    host.start();
    TBotOptions jo = joinOptions("Dee", rows({{3, "Gil"}, {4, "Fay"}}), host.listening());
    jo.games = games;
    jo.replayFolder = folder.filePath("join").toStdString();
    TPeer joiner(jo, knobs);
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 90000));
    const auto matchDigests = linesStarting(host.out.str(), "Match digest: ");
    const auto stateDigests = linesStarting(host.out.str(), "State digest: ");
    ASSERT_EQ(matchDigests.size(), games) << host.err.str();
    EXPECT_EQ(linesStarting(joiner.out.str(), "Match digest: "), matchDigests);
    EXPECT_EQ(linesStarting(joiner.out.str(), "State digest: "), stateDigests);
    int endedByCastersEnd = 0;
    int withRematch = 0;
    for (const TBotOptions* side : {&ho, &jo}) {
        const std::vector<std::filesystem::path> files = replaysIn(*side->replayFolder);
        ASSERT_EQ(files.size(), games);
        for (std::size_t i = 0; i < games; ++i) {
            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(checkReplay(files[i].string(), out, err), bot_exit::done) << err.str();
            EXPECT_EQ(linesStarting(out.str(), "Match digest: "),
                      std::vector<std::string>{matchDigests[i]});
            EXPECT_EQ(linesStarting(out.str(), "State digest: "),
                      std::vector<std::string>{stateDigests[i]});
            const TReplayRead read = readReplay(contents(files[i]));
            ASSERT_TRUE(read.ok) << read.error;
            std::string last;
            for (const TJournalEntry& e : read.replay.messages) {
                withRematch += e.text.starts_with("rr~") ? 1 : 0;
                last = msg::beyondTheMatch(e.text) ? last : e.text;
            }
            endedByCastersEnd += last.starts_with("ni~") ? 1 : 0;
        }
    }
    EXPECT_GT(withRematch, 0);
    EXPECT_GT(endedByCastersEnd, 0) << "no match ended with a caster's \"ni\" after its decision";
}

TEST(MatchEnd, WhatArrivedBeforeTheConnectionClosedIsStillApplied) {
    // The scripted host sets up, hands Dee the first turn and leaves at once.
    TRawServer host;
    host.onAccept = [](TRawEnd& end) {
        end.onReceive = [](TRawEnd& e) {
            if (e.received == "cv~SK~1.0.2~^") {
                e.write("rv~1~1.0.2~Ann~^ap~Ann~1~0~1~Bo~0~none~0~none~0~none~"
                        "Dee~0~1~1~Kay~0~none~0~none~0~none~^sp~0~^gn~~^");
                e.close();
            }
        };
    };
    TPeerKnobs knobs = quickKnobs(false);
    knobs.timings->queueMs = 50; // "gn" still waits in the queue when the end is read
    TBotOptions options = joinOptions("Dee", rows({{1, "Kay"}}), host.port());
    options.resume = false;
    TPeer joiner(options, knobs);
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); }));
    EXPECT_EQ(joiner.peer->exitStatus(), bot_exit::noMatch);
    EXPECT_NE(joiner.out.str().find("Kay (Knight): Choose an action"), std::string::npos)
        << joiner.out.str();
    EXPECT_EQ(joiner.err.str(),
              "Your connection to Ann has been lost.\n\nThis match cannot be continued.\n");
}

// The bytes of a leaving copy: "lv" and then the end of the connection.
TEST(MatchEnd, ALeavingHostIsNamedAsLeaving) {
    TRawServer host;
    host.onAccept = [](TRawEnd& end) {
        end.onReceive = [](TRawEnd& e) {
            if (e.received == "cv~SK~1.0.2~^") {
                e.write("rv~1~1.0.2~Ann~^ap~Ann~1~0~1~Bo~0~none~0~none~0~none~"
                        "Dee~0~1~1~Kay~0~none~0~none~0~none~^sp~0~^lv~^");
                e.close();
            }
        };
    };
    TPeer joiner(joinOptions("Dee", rows({{1, "Kay"}}), host.port()), quickKnobs(false));
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return joiner.peer->finished(); }));
    EXPECT_EQ(joiner.peer->exitStatus(), bot_exit::noMatch);
    EXPECT_EQ(joiner.err.str(), "Ann has left the match.\n\nThis match cannot be continued.\n");
}

} // namespace
} // namespace sk::test

namespace sk::test {
namespace {

// What skirmark-bot writes to the settings file reads back as it was: an empty character
// name stays empty, and a port the host dialog cannot show is not stored.
TEST(BotSettings, WritesOnlyWhatReadsBackTheSame) {
    QTemporaryDir folder;
    const std::string file = folder.filePath("skirmark.ini").toStdString();
    {
        std::ofstream out(file);
        out << "[General]\nHostPort=4000\n[Character 1]\nClass=1\nName=\n[Character 2]\n"
               "Class=2\nName=Eve\n";
    }
    TBotOptions o = hostOptions("Ann", {}, 0);
    o.settingsFile = file;
    o.rows.reset();
    TPeer host(o);
    host.start();
    EXPECT_NE(host.listening(), 0);
    TSettingsStore store{std::filesystem::path(file)};
    EXPECT_EQ(store.readInt("General", "HostPort", 0), 4000);
    EXPECT_EQ(store.readString("Character 1", "Name", "?"), "");
    EXPECT_EQ(store.readString("Character 2", "Name", "?"), "Eve");
    EXPECT_NE(host.out.str().find("Port 0 is not remembered"), std::string::npos);
}

} // namespace
} // namespace sk::test

namespace sk::test {
namespace {

// A joining copy against a scripted host whose answer to the version check sets up a match
// of Ann's Bo against Dee's Kay, followed by `more`.
class MatchQueue : public testing::Test {
protected:
    void join(const std::string& more) {
        host.onAccept = [this, more](TRawEnd& end) {
            link = &end;
            end.onReceive = [more](TRawEnd& e) {
                if (e.received == "cv~SK~1.0.2~^") {
                    e.write("rv~1~1.0.2~Ann~^ap~Ann~1~0~1~Bo~0~none~0~none~0~none~"
                            "Dee~0~1~1~Kay~0~none~0~none~0~none~^sp~0~^" +
                            more);
                }
            };
        };
        TBotOptions options = joinOptions("Dee", rows({{1, "Kay"}}), host.port());
        options.resume = resume;
        joiner = std::make_unique<TPeer>(options, quickKnobs(false));
        joiner->start();
    }
    TSessionCore& core() { return joiner->peer->session().core(); }
    int turn() {
        int number = -1;
        core().withGame([&number](TGame& g) { number = g.turnNumber; });
        return number;
    }
    void actionUnderWay(bool on) {
        core().withGame([on](TGame& g) { g.actionDepth += on ? 1 : -1; });
    }

    TRawServer host;
    TRawEnd* link = nullptr;
    bool resume = true;
    std::unique_ptr<TPeer> joiner;
};

// A local action lets window events run while it sends (its "gn" goes out before the turn
// passes on this copy): a message that arrives meanwhile waits until the action is over.
TEST_F(MatchQueue, NothingIsAppliedInsideALocalAction) {
    join("");
    ASSERT_TRUE(waitFor([&] { return turn() == 0 && link != nullptr; }));
    actionUnderWay(true);
    link->write("gn~~^");
    EXPECT_FALSE(waitFor([&] { return turn() != 0; }, 400));
    actionUnderWay(false);
    EXPECT_TRUE(waitFor([&] { return turn() == 1; }));
}

// The opponent may leave while this copy is still inside the action that decides the match:
// the loss is taken up only once the action is over, when the game knows its outcome.
TEST_F(MatchQueue, ALossInsideALocalActionWaitsForItsEnd) {
    resume = false;
    join("gn~~^");
    ASSERT_TRUE(waitFor([&] { return turn() == 1 && link != nullptr; }));
    actionUnderWay(true);
    link->close();
    EXPECT_FALSE(waitFor([&] { return !joiner->err.str().empty(); }, 400));
    EXPECT_NE(core().game(), nullptr);
    actionUnderWay(false);
    EXPECT_TRUE(waitFor([&] { return joiner->peer->finished(); }));
    EXPECT_EQ(joiner->err.str(),
              "Your connection to Ann has been lost.\n\nThis match cannot be continued.\n");
}

} // namespace
} // namespace sk::test
