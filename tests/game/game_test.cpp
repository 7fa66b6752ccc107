/*
 * Plays small, hand-built games through TGame's own calls and checks what each step leaves behind:
 * messages on the recording line, the display's model and sounds, and whose turn it is. Most tests
 * build a TCopy, stand characters on squares with put, queue the dice, run one step and then read
 * the records. Dice have to be queued before the call that rolls them, and a turn begun with
 * beginLocalTurn starts with empty message records. Two tests build TGame straight from local
 * services instead, because they need to control how players are added or to run two matches on
 * one display.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

// An empty body still leaves both of its delimiters, so "gn" with "" goes out as "gn~~^"; the
// display is handed the same finished lines as the message line.
TEST(Game, SendMessageWritesTheWireForm) {
    TCopy copy;
    copy.game.sendMessage("gn", "");
    copy.game.sendMessage("sp", "1");
    EXPECT_EQ(copy.line.messages, (std::vector<std::string>{"gn~~^", "sp~1~^"}));
    EXPECT_EQ(copy.display.sentLines, copy.line.messages);
}

// FAIL returns from the test body, so the catch is reached only by the game's own throw; try and
// catch are used so that the error text can be compared too.
TEST(Game, AddPlayerNumbersPlayersAndRefusesAnUnknownKind) {
    TScriptedDice dice;
    THeadlessDisplay display;
    TRecordingLine line;
    TOptions options;
    TSessionHooks session;
    TGame game({display, display, dice, line, options, session}, true);
    EXPECT_EQ(game.addPlayer(TPlayerKind::user, "Ann", 0, 1, 0).playerNumber, 0);
    try {
        game.addPlayer(static_cast<TPlayerKind>(7), "Bob", 1, 8, 1);
        FAIL() << "an unknown kind was accepted";
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Unknown player class: 7");
    }
    // Bob gets number 1, not 2: the refused call must not leave a half-added player behind or use
    // up a number.
    EXPECT_EQ(game.addPlayer(TPlayerKind::other, "Bob", 1, 8, 1).playerNumber, 1);
    EXPECT_EQ(game.players[1]->kind(), TPlayerKind::other);
}

// Player n drawn by the host means the player after n acts in turn 1, on both copies.
TEST(Game, TheDrawnStartingPlayerIsTheOneBeforeTheFirstMover) {
    // Drawing 0 makes players[1] act first and drawing 1 makes players[0] act first, because
    // nextTurn moves on from the drawn player. The same call takes the turn number to 1.
    for (int drawn : {0, 1}) {
        TCopy host(true);
        host.put(host.host(), TClassCode::knight, "Kay", 1, 3);
        host.put(host.joiner(), TClassCode::knight, "Lot", 8, 3);
        host.dice.push(drawn);
        host.game.chooseStartingPlayer();
        host.game.nextTurn();
        EXPECT_EQ(host.game.turnNumber, 1);
        EXPECT_EQ(host.game.currentPlayer, host.game.players[static_cast<std::size_t>(1 - drawn)]);
        // The message carries the number drawn, not the number of the first mover, so that a copy
        // receiving it can make the same step to the next player.
        EXPECT_EQ(host.line.messages.front(), "sp~" + std::to_string(drawn) + "~^");
    }
}

TEST(Game, StartGameOnTheHostDrawsSendsSpThenGnAndStartsTurnOne) {
    TCopy copy(true);
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.dice.push(1); // the joining player is drawn, so the host acts first
    copy.game.startGame();
    // The order matters: "sp" has to name the drawn player before "gn" moves the turn on from that
    // player.
    EXPECT_EQ(copy.line.codes(), (std::vector<std::string>{"sp", "gn"}));
    EXPECT_EQ(copy.game.currentPlayer, &copy.host());
    EXPECT_EQ(copy.session.summaryShownCleared, 1);
    EXPECT_EQ(copy.display.soundNames().front(), "newGame");
    EXPECT_EQ(copy.display.model().turnValue, "1");
    EXPECT_EQ(copy.display.model().playerValue, "Ann");
    // Starting a local turn also selects a character, here the first one Ann has.
    EXPECT_EQ(copy.local().selectedCharacter(), copy.host().character(0));
    EXPECT_EQ(copy.display.model().endTurnButton.caption, "End Your Turn");
}

TEST(Game, TheJoiningCopyWaitsForTheHost) {
    TCopy copy(false);
    copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    // The call that draws and sends on the host must do neither here. No dice are queued, the
    // current player stays null, and the end-turn button shows that it is the opponent's turn.
    copy.game.startGame();
    EXPECT_TRUE(copy.line.messages.empty());
    EXPECT_EQ(copy.game.currentPlayer, nullptr);
    EXPECT_EQ(copy.display.model().endTurnButton.caption, "(Opponent's Turn)");
    EXPECT_EQ(copy.display.model().receiveLabel, "Ann:");
}

TEST(Game, NextActivePlayerSkipsADefeatedPlayer) {
    TCopy copy;
    // Null asks for the first active player. With the joiner at status 2, the walk from the host
    // wraps round to the host itself.
    EXPECT_EQ(copy.game.nextActivePlayer(nullptr), &copy.host());
    EXPECT_EQ(copy.game.nextActivePlayer(&copy.host()), &copy.joiner());
    copy.joiner().status = 2;
    EXPECT_EQ(copy.game.nextActivePlayer(&copy.host()), &copy.host());
}

TEST(Game, SettingTheSamePlayerAgainDoesNotShowTheTurn) {
    TCopy copy;
    copy.game.setCurrentPlayer(&copy.joiner());
    EXPECT_EQ(copy.display.model().playerValue, "Bob");
    // A marker is planted in the model: if the second call showed the turn again, it would be
    // overwritten with "Bob".
    copy.display.model().playerValue = "untouched";
    copy.game.setCurrentPlayer(&copy.joiner());
    EXPECT_EQ(copy.display.model().playerValue, "untouched");
}

TEST(Game, RollsStayInTheirRanges) {
    TCopy copy;
    // The values are used up in order: 0 and 100 by the two percent rolls, 1+1 and 6+6 by the two
    // pairs of dice. Rolling zero dice gives 0, so the queue is empty again before 101 is pushed.
    copy.dice.push({0, 100, 1, 1, 6, 6});
    EXPECT_EQ(copy.game.rollPercent(), 0);
    EXPECT_EQ(copy.game.rollPercent(), 100);
    EXPECT_EQ(copy.game.rollDice(2), 2);
    EXPECT_EQ(copy.game.rollDice(2), 12);
    EXPECT_EQ(copy.game.rollDice(0), 0);
    // The scripted dice refuse a value the rule could not produce.
    copy.dice.push(101);
    EXPECT_THROW(copy.game.rollPercent(), std::logic_error);
}

TEST(Game, SeededDiceCoverTheirRangeAndRepeatForASeed) {
    // Both dice share a seed and must be drawn in lockstep, one value each per pass, or the
    // comparison inside the loop would drift apart.
    TSeededDice a(42), b(42);
    // There are 101 slots because both ends of 0..100 can come up.
    std::array<int, 101> seen{};
    for (int i = 0; i < 20000; ++i) {
        const int v = a.uniform(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
        ++seen[static_cast<std::size_t>(v)];
        ASSERT_EQ(v, b.uniform(0, 100));
    }
    for (int n : seen)
        EXPECT_GT(n, 100); // about 198 each
}

TEST(Game, TurnsSurvivedCountLivingCharactersOnly) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    TCharacter& tor = copy.put(copy.host(), TClassCode::knight, "Tor", 1, 4);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    // Two calls leave Kay at 1, not 2, so one call does not equal one survived turn. Tor dies
    // between them, 20 points being a knight's whole life, and must stay at 0.
    copy.game.addTurnSurvived();
    tor.takeDamage(20);
    copy.game.addTurnSurvived();
    EXPECT_EQ(kay.turnsSurvived, 1);
    EXPECT_EQ(tor.turnsSurvived, 0);
}

TEST(Game, ReplicationIsForTheHostOnly) {
    TCopy joining(false);
    try {
        joining.game.replicateToAllClientsExcept(0, "gn~~");
        FAIL();
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "Oops - called replicateToAllClientsExcept for client");
    }
    TCopy hosting(true);
    hosting.game.replicateToAllClientsExcept(0, "gn~~");
    EXPECT_TRUE(hosting.line.messages.empty()); // one connection: nobody else to tell
}

TEST(Game, AutomaticEndOfTurnWaitsThenPassesTheTurn) {
    TCopy copy;
    // TCopy switches this option off, so the test has to switch it on before the turn is played.
    copy.options.autoEndTurn = true;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.beginLocalTurn();
    kay.select();
    kay.finishAction();
    // Kay is Ann's only character, so once she is finished nobody is ready, and it is this search
    // for the next one that ends the turn. The 500 wait is recorded by the display, and the prompt
    // then comes from Bob's turn starting.
    copy.local().selectNextCharacter();
    EXPECT_EQ(copy.display.waits, (std::vector<std::uint32_t>{500}));
    EXPECT_EQ(copy.line.codes().back(), "gn");
    EXPECT_EQ(copy.game.currentPlayer, &copy.joiner());
    EXPECT_EQ(copy.display.model().promptText, "Waiting for Bob...");
    EXPECT_EQ(copy.display.model().promptColour, TPromptColour::aqua);
}

TEST(Game, WithoutTheOptionTheUserIsAskedToEndTheTurn) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 3);
    copy.beginLocalTurn();
    kay.select();
    kay.finishAction();
    // These are the same steps as in the automatic case, but with the option off the turn stays
    // with the user: the prompt and the bold button ask for a click, and no message goes out.
    copy.local().selectNextCharacter();
    EXPECT_EQ(copy.display.model().promptText, "Click END TURN to finish");
    EXPECT_EQ(copy.display.model().promptColour, TPromptColour::aqua);
    EXPECT_TRUE(copy.display.model().endTurnButton.bold);
    EXPECT_FALSE(copy.display.model().endActionEnabled);
    EXPECT_TRUE(copy.line.messages.empty());
}

// Two copies in one process keep nothing in common.
TEST(Game, TwoGamesLiveSideBySide) {
    TCopy host(true), joiner(false);
    host.put(host.host(), TClassCode::knight, "Kay", 1, 3);
    joiner.put(joiner.host(), TClassCode::assassin, "Ash", 1, 3);
    host.display.setCtrlMoveFlag(true);
    // The draw sets the current player on the host's copy only; the joiner's must still be null,
    // which shared state would break.
    host.dice.push(0);
    host.game.chooseStartingPlayer();
    EXPECT_FALSE(joiner.display.ctrlMoveFlag());
    EXPECT_EQ(joiner.game.currentPlayer, nullptr);
    EXPECT_EQ(host.square(1, 3).firstCell.occupant->className, "Knight");
    EXPECT_EQ(joiner.square(1, 3).firstCell.occupant->className, "Assassin");
    EXPECT_EQ(joiner.game.localPlayer, &joiner.joiner());
    EXPECT_EQ(host.game.localPlayer, &host.host());
}

// A rematch on the same window: its panels show nothing of the last match (its gravestones,
// names and pictures) once the new match exists, and placing the characters shows only the
// local player's pictures, never the other side's in its colour.
TEST(Game, ARematchsPanelsShowNothingOfTheLastMatchNorOfTheOtherSide) {
    THeadlessDisplay display;
    TScriptedDice dice;
    TRecordingLine line;
    TOptions options;
    TRecordingSession session;
    // Builds a match on the shared display. Ann's classes vary, while Bob always has three
    // characters, more than Ann has in the second match, so any leak from his side would show in a
    // panel she leaves unused.
    auto match = [&](std::initializer_list<TClassCode> own) {
        auto g = std::make_unique<TGame>(
            TGameServices{display, display, dice, line, options, session}, true);
        TPlayer& ann = g->addPlayer(TPlayerKind::user, "Ann", 0, 1, 0);
        TPlayer& bob = g->addPlayer(TPlayerKind::other, "Bob", 1, 8, 1);
        g->assignPlayerRoles();
        for (TClassCode code : own)
            ann.addCharacter("A" + std::to_string(ann.characters.size()), static_cast<int>(code));
        for (TClassCode code : {TClassCode::assassin, TClassCode::sorceress, TClassCode::knight})
            bob.addCharacter("B" + std::to_string(bob.characters.size()), static_cast<int>(code));
        g->createBoard();
        g->placeAllCharacters();
        return g;
    };
    const auto& panels = display.model().panels;
    auto last = match({TClassCode::knight, TClassCode::cleric});
    last->refreshPanels();
    last->localPlayer->characters[0]->die();
    // The gravestone has to be on show first, or the checks on the next match would pass without
    // proving anything.
    ASSERT_EQ(panels[0].status, TPanelStatus::psDead);
    last.reset();

    // One character now stands where there were two, so panel 1 was filled by the last match and
    // has no new owner to overwrite it.
    auto next = match({TClassCode::sorceress});
    const TPlayer& ann = *next->localPlayer;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const TStatusPanel& p = panels[i];
        EXPECT_FALSE(p.finishMask) << "panel " << i;
        EXPECT_NE(p.picture, next->deadCharacterBitmap) << "panel " << i;
        if (i < ann.characters.size()) {
            EXPECT_EQ(p.picture, ann.characters[i]->normalPicture) << "panel " << i;
        } else {
            EXPECT_FALSE(p.pictureShown) << "panel " << i << " shows " << p.picture.fileName;
            EXPECT_EQ(p.name, "") << "panel " << i;
        }
    }
    // Until this call the panels have only what creating and placing left in them; the refresh
    // then fills in the name and marks the unused panel empty.
    next->refreshPanels();
    EXPECT_EQ(panels[0].name, "A0");
    EXPECT_EQ(panels[1].status, TPanelStatus::psEmpty);
}

} // namespace
} // namespace sk::test
