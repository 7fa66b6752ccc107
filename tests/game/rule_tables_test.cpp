// The rule tables against what the game does. Every spell, cast through the game, costs its
// row's points on the casting copy, on the other copy's referee and in the computer's tally of
// a foe's points, and its menu entry tells the row's figures. Every class walks as far as its
// row says, and the computer reasons with the same range.
#include <gtest/gtest.h>

#include "computer/computer_odds.h"
#include "computer/foe_spells.h"
#include "game/class_table.h"
#include "game/referee.h"
#include "game/spell_table.h"
#include "spell_pair.h"

namespace sk::test {
namespace {

bool isTrap(const TSpellRow& row) {
    return row.description == spell_rows::trapText;
}

// Casts spell `index` of the caster at (2, 3): a wounded comrade stands at (4, 3), a foe
// knight shares the caster's square.
void castThroughTheGame(TPair& pair, TSpellCaster& caster, int index) {
    const TSpellRow& row = spellRow(caster.classCode(), index);
    pair.annControls.spellMenuItemClick(index);
    switch (row.target) {
    case TSpellTarget::self:
        break;
    case TSpellTarget::sameSquare:
        if (!isTrap(row))
            pair.annControls.charImageClick(0, 0); // the wounded caster herself
        break;
    case TSpellTarget::otherSquare:
        if (row.name == "Fireball")
            pair.annControls.squareGlassBtnClick(23);
        else if (row.name.starts_with("Send"))
            pair.annControls.charImageClick(0, 1);
        else
            pair.annControls.charImageClick(1, 0);
        break;
    case TSpellTarget::anySquare:
        pair.annControls.boardImageMouseUp(5 * 60 + 10, 5 * 42 + 20); // square (6, 6)
        break;
    }
}

struct TSpellCase {
    TClassCode cls;
    int index;
};

std::vector<TSpellCase> everySpell() {
    std::vector<TSpellCase> cases;
    for (const TClassCode cls : {TClassCode::cleric, TClassCode::sorceress})
        for (int i = 0; i < static_cast<int>(spellsOf(cls).size()); ++i)
            cases.push_back({cls, i});
    return cases;
}

TEST(SpellTable, EveryCastCostsItsRowsPointsOnBothCopiesAndInTheComputersTally) {
    for (const auto& [cls, index] : everySpell()) {
        const TSpellRow& row = spellRow(cls, index);
        SCOPED_TRACE(std::string(row.name));
        TPair pair;
        auto& caster = pair.put<TSpellCaster>(0, cls, "Cy", 2, 3);
        pair.put(0, TClassCode::knight, "Kay", 4, 3).life = 10;
        pair.onBob(caster).life = caster.life = 10;
        pair.onBob(*pair.ann.host().character(1)).life = 10;
        pair.put(1, TClassCode::knight, "Fox", 2, 3);
        pair.beginAnnsTurn();
        for (int i = 0; i < 40; ++i)
            pair.ann.dice.push(3);
        pair.select(caster);
        const TSpell& spell = *caster.spellAt(index);
        EXPECT_EQ(pair.ann.display.model()
                      .spellMenuItems[static_cast<std::size_t>(caster.spellMenu())]
                                     [static_cast<std::size_t>(index)]
                      .hint,
                  "~(Points: " + std::to_string(row.cost) + ", Range: " +
                      (row.range == selfRange ? std::string("self") : std::to_string(row.range)) +
                      ")  " + std::string(row.description));
        ASSERT_TRUE(spell.canCast());

        castThroughTheGame(pair, caster, index);
        ASSERT_FALSE(pair.ann.line.messages.empty());
        EXPECT_EQ(caster.spellPoints, 20 - row.cost);
        pair.replayOnBob();
        EXPECT_EQ(pair.bob.game.referee().spellPointsOf(pair.onBob<TSpellCaster>(caster)),
                  20 - row.cost);

        TFoeSpellTally tally(0);
        std::string bytes;
        for (const std::string& m : pair.ann.line.messages)
            bytes += m;
        tally.read(bytes, {cls, TClassCode::knight, TClassCode::none, TClassCode::none});
        // The computer does not see a shield or a trap go up, nor what it cost.
        const bool unseen =
            (cls == TClassCode::sorceress && index == sorceress::shield) || isTrap(row);
        EXPECT_EQ(tally.points(0), unseen ? 20 : 20 - row.cost);
    }
}

// A spell aimed at another square reaches a character at its row's range and no further.
TEST(SpellTable, EverySpellAtAnotherSquareReachesItsRowsRange) {
    for (const auto& [cls, index] : everySpell()) {
        const TSpellRow& row = spellRow(cls, index);
        if (row.target != TSpellTarget::otherSquare)
            continue;
        SCOPED_TRACE(std::string(row.name));
        for (const int distance : {row.range, row.range + 1}) {
            TCopy copy;
            auto& caster = copy.put<TSpellCaster>(copy.host(), cls, "Cy", 1, 3);
            const bool friendly = row.name.starts_with("Send");
            TCharacter& target = copy.put(friendly ? copy.host() : copy.joiner(),
                                          TClassCode::knight, "Kay", 1 + distance, 3);
            target.life = 10;
            EXPECT_EQ(caster.spellAt(index)->canCast(), distance == row.range) << distance;
        }
    }
}

// A walk eastwards along an empty row: the steps the game lets the class take in one turn.
TEST(ClassTable, EveryClassWalksItsRowsRangeAndTheComputerReasonsWithIt) {
    for (const TClassRow& row : classTable) {
        SCOPED_TRACE(std::string(row.name));
        TPair pair;
        TCharacter& c = pair.put(0, row.code, "Wyn", 1, 4);
        EXPECT_EQ(c.className, row.name);
        pair.beginAnnsTurn();
        for (int i = 0; i < 40; ++i)
            pair.ann.dice.push(2); // each step rolls where a hidden assassin would be bumped
        pair.select(c);
        int steps = 0;
        for (int column = 1; column < 8 && c.square == &pair.ann.square(column, 4); ++column) {
            pair.annControls.moveButtonReleased(1, 0, false);
            if (c.square == &pair.ann.square(column + 1, 4))
                ++steps;
        }
        EXPECT_EQ(steps, row.moveRange);
        EXPECT_EQ(figures(row.code).moveRange, row.moveRange);
        EXPECT_EQ(figures(row.code).blows, row.blows);
        EXPECT_EQ(c.blowsPerFight, row.blows);
        EXPECT_EQ(figures(row.code).resistance, row.resistance);
        EXPECT_EQ(c.resistance, row.resistance);
        EXPECT_EQ(isCaster(row.code), c.asCaster() != nullptr);
    }
}

} // namespace
} // namespace sk::test
