// The replay's controls without a window: what a key or button does to the position of a
// match two headless copies played over loopback and saved.
#include <gtest/gtest.h>

#include "bot/summary_text.h"
#include "game/game.h"
#include "game/player.h"
#include "replay/replay_control.h"
#include "session/rules_catalogue.h"
#include "session/saved_match.h"
#include "session/wire/playback.h"
#include "view/headless_display.h"

namespace sk::test {
namespace {

struct TControlled {
    explicit TControlled(const std::string& text) : control(display, display, options) {
        opened = control.open(text, error);
    }
    std::string digest() const { return digestLine(control.playback()->game()); }
    THeadlessDisplay display;
    TOptions options;
    TReplayControl control;
    std::string error;
    bool opened = false;
};

// Right by actions and then Left back: the same positions in reverse, each in the state it
// had on the way forward; Shift+Right moves one message.
TEST(ReplayControl, StepsForwardByActionsAndBackToTheSameStates) {
    TControlled c(savedMatch().hostReplay);
    ASSERT_TRUE(c.opened) << c.error;
    EXPECT_FALSE(c.control.stepBack()); // nothing before the start
    std::vector<std::pair<std::size_t, std::string>> seen{{0, c.digest()}};
    for (int i = 0; i < 15; ++i) {
        ASSERT_TRUE(c.control.stepForward(false));
        ASSERT_GT(c.control.position(), seen.back().first);
        seen.emplace_back(c.control.position(), c.digest());
    }
    const std::size_t at = c.control.position();
    ASSERT_TRUE(c.control.stepForward(true));
    EXPECT_EQ(c.control.position(), at + 1);
    ASSERT_TRUE(c.control.stepBack());
    EXPECT_EQ(c.control.position(), at);
    for (std::size_t i = seen.size() - 1; i-- > 0;) {
        ASSERT_TRUE(c.control.stepBack());
        EXPECT_EQ(c.control.position(), seen[i].first);
        EXPECT_EQ(c.digest(), seen[i].second) << "at " << seen[i].first;
    }
    EXPECT_FALSE(c.control.failed());
}

// The turn slider shows the turn chosen; playing runs to the end and stops there; the speed
// stays within 0.5x and 8x; the lines name the saver, the turn and whose turn it is.
TEST(ReplayControl, TurnsPlayingSpeedAndWhatTheLinesSay) {
    TControlled c(savedMatch().hostReplay);
    ASSERT_TRUE(c.opened) << c.error;
    EXPECT_EQ(c.control.title(), "Replay: Ann against Dee");
    const int turns = c.control.turns();
    ASSERT_GT(turns, 3);
    for (int turn : {3, turns, 1, 2}) {
        ASSERT_TRUE(c.control.goToTurn(turn));
        EXPECT_EQ(c.control.turn(), turn);
        const std::string name = c.control.playback()->game().currentPlayer->name;
        EXPECT_EQ(c.control.positionLine(), "message " + std::to_string(c.control.position()) +
                                                " of " +
                                                std::to_string(c.control.playback()->size()) +
                                                ", turn " + std::to_string(turn) + ", " + name);
        EXPECT_EQ(c.control.statusLine().rfind(
                      "Saved by Ann. Turn " + std::to_string(turn) + ", " + name + "; message ", 0),
                  0U)
            << c.control.statusLine();
    }

    c.control.setSpeedIndex(0);
    EXPECT_EQ(c.control.speed(), 0.5);
    const int slow = c.control.gapMs();
    c.control.setSpeedIndex(99);
    EXPECT_EQ(c.control.speed(), 8);
    EXPECT_LT(c.control.gapMs(), slow);

    EXPECT_FALSE(c.control.advance()); // not playing
    c.control.setPlaying(true);
    ASSERT_TRUE(c.control.playing());
    while (c.control.advance()) {
    }
    EXPECT_FALSE(c.control.playing());
    EXPECT_EQ(c.control.position(), c.control.playback()->size());
    EXPECT_TRUE(c.control.playback()->game().gameOver);
    EXPECT_EQ(c.digest(), savedMatch().hostDigest);
    c.control.setPlaying(true);
    EXPECT_FALSE(c.control.playing()); // nothing left to play
}

// Until the first turn begins the lines say so, rather than "Turn 0, " with no one's name;
// from the first turn on they name it and whose it is.
TEST(ReplayControl, BeforeTheFirstTurnTheLinesSaySo) {
    TControlled c(savedMatch().hostReplay);
    ASSERT_TRUE(c.opened) << c.error;
    const std::string of = " of " + std::to_string(c.control.playback()->size());
    const TGame& g = c.control.playback()->game();
    do {
        const std::string at = "message " + std::to_string(c.control.position()) + of;
        if (g.turnNumber == 0) {
            EXPECT_EQ(c.control.positionLine(), at + ", before the first turn");
            EXPECT_EQ(c.control.statusLine(), "Saved by Ann. Before the first turn; " + at);
        } else {
            const std::string turn =
                "urn " + std::to_string(g.turnNumber) + ", " + g.currentPlayer->name;
            EXPECT_EQ(c.control.positionLine(), at + ", t" + turn);
            EXPECT_EQ(c.control.statusLine(), "Saved by Ann. T" + turn + "; " + at);
        }
    } while (g.turnNumber < 2 && c.control.stepForward(true));
    ASSERT_EQ(g.turnNumber, 2);
    ASSERT_TRUE(c.control.goToTurn(1));
    while (c.control.stepBack()) {
    }
    EXPECT_EQ(c.control.position(), 0U);
    EXPECT_EQ(c.control.statusLine(), "Saved by Ann. Before the first turn; message 0" + of);
}

// A file that cannot be read opens nothing; one whose message does not apply stops there,
// stops playing, names its line, and can still be gone back in.
TEST(ReplayControl, ABadFileOpensNothingAndABadMessageStopsTheReplayThere) {
    TControlled foreign("hello\n");
    EXPECT_FALSE(foreign.opened);
    EXPECT_FALSE(foreign.control.isOpen());
    EXPECT_EQ(foreign.error.rfind("line 1: ", 0), 0U) << foreign.error;
    EXPECT_FALSE(foreign.control.stepForward(false));

    const std::string good = savedMatch().hostReplay;
    const int blow = lineOf(good, " am~");
    ASSERT_GT(blow, 0);
    std::string strong = lineAt(good, blow);
    strong = strong.substr(0, strong.size() - 1);
    strong = strong.substr(0, strong.rfind('~') + 1) + "99~";
    TControlled c(replaceLine(good, blow, strong));
    ASSERT_TRUE(c.opened) << c.error;
    c.control.setPlaying(true);
    while (c.control.advance()) {
    }
    EXPECT_TRUE(c.control.failed());
    EXPECT_FALSE(c.control.playing());
    EXPECT_EQ(c.control.error().rfind("line " + std::to_string(blow) + ": ", 0), 0U)
        << c.control.error();
    EXPECT_FALSE(c.control.stepForward(true));
    const std::size_t stopped = c.control.position();
    ASSERT_TRUE(c.control.stepBack());
    EXPECT_FALSE(c.control.failed());
    EXPECT_LT(c.control.position(), stopped);
}

// A replay shown to a French reader: both sides' status lines in French, the saved messages
// (English) retold as the live match was.
TEST(ReplayControl, AReplayIsShownInTheReadersLanguage) {
    const TQtCatalogue french("fr");
    ASSERT_EQ(french.language(), "fr");
    THeadlessDisplay display;
    display.keepPrompts = true;
    TOptions options;
    TReplayControl control(display, display, options);
    control.setTexts(french);
    std::string error;
    ASSERT_TRUE(control.open(savedMatch().hostReplay, error)) << error;
    control.setPlaying(true);
    while (control.advance()) {
    }
    ASSERT_FALSE(control.failed()) << control.error();
    int attacks = 0;
    for (const std::string& line : display.prompts) {
        EXPECT_EQ(line.find("Attacks "), std::string::npos) << line;
        EXPECT_EQ(line.find("Waiting for"), std::string::npos) << line;
        EXPECT_EQ(line.find("Moving..."), std::string::npos) << line;
        attacks += line.find(") : Attaque ") != std::string::npos;
    }
    EXPECT_GT(attacks, 0) << ::testing::PrintToString(display.prompts);
}

} // namespace
} // namespace sk::test
