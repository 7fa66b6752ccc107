#include <sstream>

#include <gtest/gtest.h>

#include "game/fixture.h"
#include "game/spell_trap.h"
#include "session/wire/dispatcher.h"

namespace sk::test {
namespace {

// Bob's copy during Ann's turn: Ann's cleric Cy and sorceress Sue against Bob's knights.
struct TBobsCopy {
    TBobsCopy() {
        copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 4);
        copy.put(copy.host(), TClassCode::sorceress, "Sue", 3, 4);
        copy.put(copy.joiner(), TClassCode::knight, "Kay", 5, 4);
        copy.put(copy.joiner(), TClassCode::knight, "Lot", 8, 8);
        copy.put(copy.joiner(), TClassCode::knight, "Mo", 8, 8);
        copy.game.currentPlayer = &copy.host();
    }
    void receive(const std::string& text) { dispatchGameMessage(copy.game, 0, text); }
    // What a refused message must leave as it was.
    std::string state() {
        std::ostringstream out;
        for (const TPlayer* p : copy.game.players)
            for (const TCharacter* c : p->characters) {
                out << c->name << " " << int(c->life) << " " << c->meleeWeapon->name << " "
                    << (c->square ? c->square->column * 10 + c->square->row : 0);
                if (const TSpellCaster* s = c->asCaster())
                    out << " " << s->spellAttacks << "/" << s->spellDamage << " "
                        << s->hasMagicShield();
                out << "\n";
            }
        for (int column = 1; column <= 8; ++column)
            for (int row = 1; row <= 8; ++row)
                out << copy.square(column, row).traps.size();
        return out.str();
    }
    TCopy copy{false};
};

TEST(DispatchSpells, RefusesWhatNoCastCouldHaveSentAndChangesNothing) {
    const std::vector<std::string> refused = {
        "sf~9~0~0~",               // no spell 9
        "sf~7~0~0~",               // Life Drain is no self spell
        "rs~1~0~0~1~0~4~",         // Send Aid on a foe
        "rs~7~0~0~1~1~4~",         // Life Drain out of range
        "rs~5~0~1~1~0~4~",         // a Fireball travels as fi
        "rs~0~0~0~0~0~25~",        // amount out of range
        "rs~0~0~0~0~1~3~",         // First Aid on a comrade in another square
        "te~6~0~1~8~8~3~",         // no room in the square
        "te~6~0~1~5~4~0~",         // no such bump direction
        "te~6~0~0~5~4~3~",         // the cleric's 6 is Speed
        "fi~5~0~1~1~0~7~1~1~7~1~", // the second target stands elsewhere
        "fi~5~0~1~1~1~7~0~0~0~0~", // out of range
        "st~0~0~7~101~",           // percent out of range
        "sw~0~0~1~",               // Cy is no sorceress
        "sh~1~0~",                 // Kay is not the sender's
    };
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        TBobsCopy bob;
        const std::string before = bob.state();
        EXPECT_THROW(bob.receive(text), TProtocolError);
        EXPECT_EQ(bob.state(), before);
        EXPECT_TRUE(bob.copy.display.model().trapSymbols.empty());
    }
}

TEST(DispatchSpells, ASpellOutsideTheSendersTurnIsRefused) {
    TBobsCopy bob;
    bob.copy.game.currentPlayer = &bob.copy.joiner();
    EXPECT_THROW(bob.receive("sf~5~0~0~"), TProtocolError);
    EXPECT_TRUE(bob.copy.display.waits.empty());
}

// One trap per side and square holds on the receiving copy too.
TEST(DispatchSpells, LaysATrapHiddenAndRefusesASecondOne) {
    TBobsCopy bob;
    bob.receive("ss~Cy (Cleric): Casts a spell~");
    bob.receive("st~0~0~7~40~");
    const TNormalSquare& square = bob.copy.square(2, 4);
    ASSERT_EQ(square.traps.size(), 1u);
    const auto& trap = dynamic_cast<const TStaticSpell&>(*square.traps.first());
    EXPECT_EQ(trap.name, "Holy Symbol");
    EXPECT_EQ(trap.amount, 7);
    EXPECT_EQ(trap.resistRoll, 40);
    ASSERT_EQ(bob.copy.display.model().trapSymbols.size(), 1u);
    EXPECT_FALSE(bob.copy.display.model().trapSymbols[0].visible);
    ++bob.copy.game.turnNumber; // Cy's next turn
    bob.receive("ss~Cy (Cleric): Casts a spell~");
    EXPECT_THROW(bob.receive("st~0~0~5~5~"), TProtocolError);
    EXPECT_EQ(square.traps.size(), 1u);
}

TEST(DispatchSpells, AFireballFlagOtherThanOneMeansNoSecondTarget) {
    TBobsCopy bob;
    bob.receive("ss~Sue (Sorceress): Casts Fireball on square~");
    bob.receive("fi~5~0~1~1~0~7~0~1~9~2~");
    EXPECT_EQ(bob.copy.joiner().character(0)->life, 13);
    EXPECT_EQ(bob.copy.host().character(1)->life, 20);
}

} // namespace
} // namespace sk::test
