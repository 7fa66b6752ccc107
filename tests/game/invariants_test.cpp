// The cross-checks run after every message: a sound position passes, and each kind of broken
// position is named, with whom and where.
#include <functional>

#include "fixture.h"
#include "game/invariants.h"
#include "game/spell_trap.h"

namespace sk::test {
namespace {

// Kay (host's knight) at 3,4 beside Lot (joiner's knight) at 3,5 and Mia (joiner's
// sorceress) at 6,6.
struct TPosition {
    TPosition()
        : kay(copy.put(copy.host(), TClassCode::knight, "Kay", 3, 4)),
          lot(copy.put(copy.joiner(), TClassCode::knight, "Lot", 3, 5)),
          mia(copy.put<TSorceror>(copy.joiner(), TClassCode::sorceress, "Mia", 6, 6)) {}
    // Has to stay the first member: members are initialised in the order they are declared, and
    // the three references below are bound to characters that put creates in this copy.
    TCopy copy;
    TCharacter& kay;
    TCharacter& lot;
    TSorceror& mia;
};

// The smallest trap that can be laid: only its layer matters to the cross-checks, so revealing and
// tripping do nothing. It holds the player by reference, so it belongs on a board of the same
// copy.
struct TInertTrap : TTrap {
    explicit TInertTrap(const TPlayer& p) : owner(p) {}
    const TPlayer& layer() const override { return owner; }
    void reveal() override {}
    void trip(TCharacter&) override {}
    const TPlayer& owner;
};

TEST(Invariants, ASoundPositionHasNoFault) {
    TPosition p;
    // Two traps may share a square as long as different players laid them. Lot's death goes
    // through takeDamage, which also takes him off the board, so a dead character alone is no
    // fault.
    p.copy.square(5, 5).addTrap(std::make_unique<TInertTrap>(p.copy.host()));
    p.copy.square(5, 5).addTrap(std::make_unique<TInertTrap>(p.copy.joiner()));
    p.lot.takeDamage(30);
    ASSERT_FALSE(p.lot.alive());
    EXPECT_EQ(findInvariantFault(p.copy.game), "");
}

TEST(Invariants, EachBrokenPositionIsNamed) {
    struct TCase {
        const char* fault;
        std::function<void(TPosition&)> breakIt;
    };
    // Each entry writes straight into the fields, past the methods that keep them in step. In the
    // expected texts "1~0" is player 1, character 0, and "35" is column 3, row 5.
    const TCase cases[] = {
        {"Kay (0~0) has more life than its maximum", [](TPosition& p) { p.kay.life = 21; }},
        {"Mia (1~1) has too many spell points",
         [](TPosition& p) {
             p.mia.spellPoints = static_cast<std::uint8_t>(p.mia.maxSpellPoints + 1);
         }},
        {"Lot (1~0) is dead but on the board",
         [](TPosition& p) { p.lot.lifeState = TLifeState::dead; }},
        {"Kay (0~0) is alive but off the board", [](TPosition& p) { p.kay.cell = nullptr; }},
        {"Kay (0~0) does not stand in the cell it names",
         [](TPosition& p) { p.kay.square = &p.copy.square(3, 5); }},
        {"a cell in square 35 holds Lot (1~0), who is elsewhere",
         [](TPosition& p) {
             // Lot keeps his own cell and is also written into the other one. Which of the two he
             // got was decided on entering, so the free one is looked up.
             TNormalSquare& s = p.copy.square(3, 5);
             (p.lot.cell == &s.firstCell ? s.secondCell : s.firstCell).occupant = &p.lot;
         }},
        // A character in both cells names only one of them: the other holds a stray.
        {"a cell in square 34 holds Kay (0~0), who is elsewhere",
         [](TPosition& p) {
             TNormalSquare& s = p.copy.square(3, 4);
             s.firstCell.occupant = s.secondCell.occupant = &p.kay;
         }},
        {"two traps of one player in square 77",
         [](TPosition& p) {
             for (int i = 0; i < 2; ++i)
                 p.copy.square(7, 7).addTrap(std::make_unique<TInertTrap>(p.copy.joiner()));
         }},
    };
    // A fresh position for each case, found sound before it is broken, shows that the fault comes
    // from that one change.
    for (const TCase& c : cases) {
        TPosition p;
        ASSERT_EQ(findInvariantFault(p.copy.game), "");
        c.breakIt(p);
        EXPECT_EQ(findInvariantFault(p.copy.game), c.fault);
    }
}

} // namespace
} // namespace sk::test
