// A saved match played back: each copy's replay, every message of both players applied
// through the dispatcher's checks and a referee each, ends in the live match's digest and
// shows the saver's view; a damaged or forged file stops at the line of its first message
// that does not apply.
#include <sstream>

#include <gtest/gtest.h>

#include "bot/summary_text.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "saved_match.h"
#include "session/wire/playback.h"
#include "session/wire/replay_file.h"
#include "view/headless_display.h"

namespace sk::test {
namespace {

// A headless playback of a file's text.
struct TPlayed {
    explicit TPlayed(const std::string& text) : read(readReplay(text)) {
        if (read.ok)
            playback = std::make_unique<TPlayback>(read.replay, read.firstMessageLine, display,
                                                   display, options, true);
    }
    bool runAll() { return playback->runTo(playback->size(), true); }
    THeadlessDisplay display;
    TOptions options;
    TReplayRead read;
    std::unique_ptr<TPlayback> playback;
};

TEST(Playback, EachCopysReplayEndsInTheLiveMatchsDigest) {
    const TSavedMatch& m = savedMatch();
    ASSERT_FALSE(m.hostDigest.empty());
    EXPECT_EQ(m.hostDigest, m.joinDigest);
    for (const std::string* text : {&m.hostReplay, &m.joinReplay}) {
        TPlayed played(*text);
        ASSERT_TRUE(played.read.ok) << played.read.error;
        ASSERT_TRUE(played.runAll()) << played.playback->error();
        EXPECT_TRUE(played.playback->atEnd());
        EXPECT_TRUE(played.playback->game().gameOver);
        EXPECT_EQ(digestLine(played.playback->game()), m.hostDigest);
        // Nothing is rolled and nothing sent: a roll would have stopped it, a send has no line.
        EXPECT_TRUE(played.display.sentLines.empty());
    }
}

// The saver's view: the other side's unseen assassin is not drawn, "Show both sides" draws
// it with its hidden picture, and the saver's own unseen assassin is drawn as its owner saw
// it. Both replays of the match are looked at, so each side's assassin is someone's foe.
TEST(Playback, HiddenThingsShowAsTheSaverSawThemAndBothSidesShowAll) {
    const TSavedMatch& m = savedMatch();
    int foeSeen = 0, ownSeen = 0;
    for (const std::string* text : {&m.hostReplay, &m.joinReplay}) {
        TPlayed played(*text);
        ASSERT_TRUE(played.read.ok);
        TPlayback& p = *played.playback;
        while (p.step()) {
            for (TPlayer* player : p.game().players) {
                for (TCharacter* c : player->characters) {
                    TAssassin* a = c->asAssassin();
                    const TPlayer& foe = *p.game().players[1U - player->playerNumber];
                    if (!a || !a->alive() || !a->hiddenFrom(foe))
                        continue;
                    const bool own = player == p.game().localPlayer;
                    if (own) {
                        ++ownSeen;
                        EXPECT_TRUE(a->boardGlyph().visible);
                        continue;
                    }
                    ++foeSeen;
                    EXPECT_FALSE(a->boardGlyph().visible) << p.position();
                    p.showBothSides(true);
                    EXPECT_TRUE(a->boardGlyph().visible);
                    EXPECT_EQ(a->boardGlyph().picture.fileName, a->invisiblePicture.fileName);
                    p.showBothSides(false);
                    EXPECT_FALSE(a->boardGlyph().visible);
                }
            }
        }
        EXPECT_FALSE(p.failed()) << p.error();
    }
    EXPECT_GT(foeSeen, 0);
    EXPECT_GT(ownSeen, 0);
}

// The saver's own sorceress under her Magic Shield is drawn with it whenever her action is
// over, as her own copy drew her; the other side's shielded sorceress is drawn as ever.
TEST(Playback, TheSaversShieldedSorceressShowsHerShield) {
    int shielded = 0;
    for (const std::string* text : {&savedMatch().hostReplay, &savedMatch().joinReplay}) {
        TPlayed played(*text);
        ASSERT_TRUE(played.read.ok);
        TPlayback& p = *played.playback;
        while (p.step()) {
            if (p.game().processingMessage)
                continue;
            for (TCharacter* c : p.game().localPlayer->characters) {
                const TSorceror* s = c->asSorceror();
                if (!s || !s->alive() || !s->magicShield || p.game().currentPlayer != c->player)
                    continue;
                const std::string& last = p.replay().messages[p.position() - 1].text;
                if (!last.starts_with("ni~"))
                    continue; // only where her action has just ended
                ++shielded;
                EXPECT_EQ(c->boardGlyph().picture.fileName, s->shieldPicture.fileName)
                    << "at " << p.position();
            }
        }
        EXPECT_FALSE(p.failed()) << p.error();
    }
    EXPECT_GT(shielded, 0) << "no shielded sorceress ended an action in the saved match";
}

// Going back is playing again from the start: the same position gives the same state.
TEST(Playback, ActionsAndTurnsGoForwardAndBackToTheSameState) {
    TPlayed played(savedMatch().hostReplay);
    ASSERT_TRUE(played.read.ok);
    TPlayback& p = *played.playback;
    ASSERT_GT(p.turns(), 3);
    const std::size_t third = p.turnStart(3);
    EXPECT_EQ(p.replay().messages[third - 1].text, "gn~~");
    ASSERT_TRUE(p.runTo(third, true));
    EXPECT_EQ(p.game().turnNumber, 3);
    const std::string atThird = digestLine(p.game());
    const std::size_t next = p.nextAction(third);
    const std::size_t after = p.nextAction(next);
    EXPECT_GT(next, third);
    EXPECT_GT(after, next);
    EXPECT_EQ(p.previousAction(after), next);
    EXPECT_EQ(p.previousAction(next), third);
    ASSERT_TRUE(p.runTo(after, true));
    const std::string atAfter = digestLine(p.game());
    ASSERT_TRUE(p.runTo(p.turnStart(4), true));
    EXPECT_NE(digestLine(p.game()), atThird);

    // Back one action and back to turn 3, each by playing a fresh copy from the start.
    for (const auto& [position, digest] :
         {std::pair{after, atAfter}, std::pair{p.previousAction(next), atThird}}) {
        TPlayed again(savedMatch().hostReplay);
        ASSERT_TRUE(again.playback->runTo(position, true));
        EXPECT_EQ(again.playback->position(), position);
        EXPECT_EQ(digestLine(again.playback->game()), digest);
    }
}
// "m N P T W TEXT" with its fields changed.
std::string withFields(const std::string& line, const std::string& player, const std::string& way,
                       const std::string& text) {
    std::istringstream in(line);
    std::string m, number, p, time, w, t;
    in >> m >> number >> p >> time >> w >> t;
    return m + " " + number + " " + (player.empty() ? p : player) + " " + time + " " +
           (way.empty() ? w : way) + " " + (text.empty() ? t : text);
}

TEST(Playback, ADamagedOrForgedFileStopsAtItsFirstBadMessage) {
    const std::string good = savedMatch().hostReplay;
    const int blow = lineOf(good, " am~");
    const int ownStep = lineOf(good, " s ms~");
    const int foeStep = lineOf(good, " a ms~");
    const int firstTurn = lineOf(good, "gn~~");
    const int foeEndsTurn = lineOf(good, " a gn~~");
    ASSERT_GT(blow, 0);
    ASSERT_GT(ownStep, 0);
    ASSERT_GT(foeStep, 0);
    ASSERT_GT(foeEndsTurn, 0);
    const int startingPlayer = lineOf(good, " sp~");
    ASSERT_GT(startingPlayer, 0);
    const std::string digits(60000, '7');
    // The blow's amount is its last field: far above any weapon's.
    std::string strong = lineAt(good, blow);
    strong = strong.substr(0, strong.size() - 1);
    strong = strong.substr(0, strong.rfind('~') + 1) + "99~";
    struct TCase {
        const char* what;
        int line;
        std::string text;
        const char* says;
    };
    const std::vector<TCase> cases = {
        {"a blow no weapon gives", blow, replaceLine(good, blow, strong), "99"},
        {"the saver's step marked as applied", ownStep,
         replaceLine(good, ownStep, withFields(lineAt(good, ownStep), "", "a", "")),
         "applied a message of its own player"},
        // The other side's step claimed by the saver's player: its character is not the
        // sender's, or it is not the sender's turn.
        {"a foe's step claimed by the saver", foeStep,
         replaceLine(good, foeStep, withFields(lineAt(good, foeStep), "0", "s", "")), "sender's"},
        {"an unknown code", firstTurn,
         replaceLine(good, firstTurn, withFields(lineAt(good, firstTurn), "", "", "zz~~")),
         "no game message has the code"},
        {"the saver ends the foe's turn", foeEndsTurn,
         replaceLine(good, foeEndsTurn, withFields(lineAt(good, foeEndsTurn), "0", "s", "")),
         "not the sender's turn to end"},
        // A user who leaves sends nothing more: play after a leaving is forged.
        {"a message after the foe left", foeStep + 1,
         replaceLine(good, foeStep, withFields(lineAt(good, foeStep), "", "", "lv~")),
         "follows a player's leaving the match"},
        // A live copy writes no field a message does not have; none is passed over.
        {"an end of turn with a number", firstTurn,
         replaceLine(good, firstTurn, withFields(lineAt(good, firstTurn), "", "", "gn~5~")),
         "has no fields"},
        {"an end of turn with 60,000 digits", firstTurn,
         replaceLine(good, firstTurn,
                     withFields(lineAt(good, firstTurn), "", "", "gn~" + digits + "~")),
         "has no fields, not \"7777"},
        {"a step with a field more", ownStep,
         replaceLine(good, ownStep, lineAt(good, ownStep) + "1~"), "goes on after its fields"},
        {"a starting player with a field more", startingPlayer,
         replaceLine(good, startingPlayer, lineAt(good, startingPlayer) + "0~"),
         "goes on after its fields"},
    };
    for (const TCase& c : cases) {
        TPlayed played(c.text);
        ASSERT_TRUE(played.read.ok) << c.what << ": " << played.read.error;
        EXPECT_FALSE(played.runAll()) << c.what;
        const TPlayback& p = *played.playback;
        EXPECT_EQ(p.errorLine(), c.line) << c.what << ": " << p.error();
        EXPECT_EQ(p.error().rfind("line " + std::to_string(c.line) + ": ", 0), 0U) << p.error();
        EXPECT_NE(p.error().find(c.says), std::string::npos) << c.what << ": " << p.error();
        // It stopped there: the messages before it applied, none after.
        EXPECT_EQ(static_cast<int>(p.position()), c.line - played.read.firstMessageLine);
    }

    // A file cut short or of another kind never gets as far as playing.
    const std::string cut = good.substr(0, good.size() - 3);
    const TReplayRead cutRead = readReplay(cut);
    EXPECT_FALSE(cutRead.ok);
    EXPECT_NE(cutRead.error.find("cut short"), std::string::npos) << cutRead.error;
    const TReplayRead foreign =
        readReplay("skirmark replay 9\n" + good.substr(good.find('\n') + 1));
    EXPECT_FALSE(foreign.ok);
    EXPECT_EQ(foreign.errorLine, 1);
}

} // namespace
} // namespace sk::test
