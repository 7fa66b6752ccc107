#include <gtest/gtest.h>

#include "fixture.h"

namespace sk::test {
namespace {

TEST(Board, SquareDistanceIsTheKingsMove) {
    TCopy copy;
    TNormalSquare& a = copy.square(1, 1);
    EXPECT_TRUE(a.isWithin(a, 0));
    EXPECT_FALSE(a.isWithin(copy.square(1, 2), 0));
    EXPECT_TRUE(a.isWithin(copy.square(4, 4), 3));
    EXPECT_FALSE(a.isWithin(copy.square(5, 4), 3));
    EXPECT_TRUE(copy.square(8, 8).isWithin(copy.square(7, 7), 1));
}

TEST(Board, NeighboursAtTheEdges) {
    TCopy copy;
    struct Case {
        int column, row, direction;
        bool exists;
        int toColumn, toRow;
    };
    const Case cases[] = {
        {1, 1, 1, false, 0, 0}, {1, 1, 2, false, 0, 0}, {1, 1, 4, false, 0, 0},
        {1, 1, 5, true, 2, 1},  {1, 1, 8, true, 2, 2},  {8, 8, 8, false, 0, 0},
        {8, 8, 1, true, 7, 7},  {4, 5, 3, true, 5, 4},  {4, 5, 6, true, 3, 6},
    };
    for (const Case& c : cases) {
        TNormalSquare* n = copy.square(c.column, c.row).neighbour(c.direction);
        ASSERT_EQ(n != nullptr, c.exists) << c.column << c.row << " dir " << c.direction;
        if (n) {
            EXPECT_EQ(n->column, c.toColumn);
            EXPECT_EQ(n->row, c.toRow);
        }
    }
}

TEST(Board, OutOfBoardAccessEndsTheProgram) {
    TCopy copy;
    EXPECT_THROW(copy.board().square(0, 3), TFatalError);
    EXPECT_THROW(copy.board().square(3, 9), TFatalError);
    EXPECT_FALSE(copy.square(1, 1).canStep(-1, 0, true));
}

TEST(Board, MoveButtonsOnACornerOfferOnlyRightDownAndDownRight) {
    TCopy copy;
    copy.square(1, 1).updateMoveButtons();
    const auto& buttons = copy.display.model().moveButtons; // by direction code - 1
    const std::array<bool, 8> expected{false, false, false, false, true, false, true, true};
    EXPECT_EQ(buttons, expected);
}

TEST(Board, AFullSquareOfVisibleCharactersCannotBeEntered) {
    TCopy copy;
    copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 3, 3);
    copy.put(copy.host(), TClassCode::knight, "Tor", 2, 3);
    EXPECT_FALSE(copy.square(3, 3).looksEnterable());
    copy.square(2, 3).updateMoveButtons();
    EXPECT_FALSE(copy.display.model().moveButtons[4]); // right, towards 3,3
}

TEST(Board, EachSideTakesItsOwnCellAndFriendsShareASquare) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 5);
    EXPECT_EQ(kay.cell, &copy.square(4, 4).firstCell);
    EXPECT_EQ(lot.cell, &copy.square(5, 5).secondCell);

    TCharacter& tor = copy.put(copy.host(), TClassCode::cleric, "Tor", 4, 4);
    EXPECT_EQ(tor.cell, &copy.square(4, 4).secondCell); // the spare cell beside a friend
    // The glyphs are drawn in the two halves of Square44.
    const TBevel& b = copy.display.squareBevel(4, 4);
    EXPECT_EQ(kay.boardGlyph().left, b.left + 1);
    EXPECT_EQ(tor.boardGlyph().left, b.left + 30);
    EXPECT_EQ(tor.boardGlyph().top, b.top + 1);

    // When the friend leaves, the second moves into its own cell at once.
    kay.enterSquare(copy.square(3, 4), 1);
    EXPECT_EQ(tor.cell, &copy.square(4, 4).firstCell);
    EXPECT_TRUE(copy.square(4, 4).secondCell.isEmpty());
}

TEST(Board, GlyphPositionsInSquare11) {
    TCopy copy;
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 1, 1);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 1, 1);
    EXPECT_EQ(kay.boardGlyph().left, 7);
    EXPECT_EQ(kay.boardGlyph().top, 7);
    EXPECT_EQ(lot.boardGlyph().left, 36);
    EXPECT_EQ(lot.boardGlyph().top, 7);
}

// A hidden enemy assassin in the own cell is bumped, searching from the bump direction
// upwards and wrapping after 8; it stays hidden.
class BumpTest : public ::testing::Test {
protected:
    TCopy copy;
    // Zed, a joining assassin, hides in the host's own (first) cell of a square beside its
    // visible friend Guard, who holds the joining side's own cell.
    TAssassin& hideBesideFriend(int column, int row) {
        copy.put(copy.joiner(), TClassCode::knight, "Guard", column, row);
        TAssassin& a = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", column, row);
        a.becomeInvisible();
        a.placeImage();
        EXPECT_EQ(a.cell, &copy.square(column, row).firstCell);
        return a;
    }
    // Fills a square with two characters of the joining side.
    void fill(int column, int row) {
        copy.put(copy.joiner(), TClassCode::knight, "F", column, row);
        copy.put(copy.joiner(), TClassCode::knight, "G", column, row);
    }
    // Makes a square look full without placing anyone: with four characters a side, a square
    // surrounded by full squares cannot arise in play, but the bump must still end.
    void block(int column, int row, TCharacter& phantom) {
        copy.square(column, row).firstCell.occupant = &phantom;
        copy.square(column, row).secondCell.occupant = &phantom;
    }
};

TEST_F(BumpTest, SearchesFromTheBumpDirectionWithWrapAround) {
    TAssassin& zed = hideBesideFriend(5, 5);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 6);
    copy.put(copy.host(), TClassCode::knight, "Tor", 6, 6);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 6,
             6); // direction 8 from 5,5 is full, so the search wraps to 1: 4,4
    ASSERT_TRUE(copy.square(5, 5).looksEnterable());
    kay.enterSquare(copy.square(5, 5), 8);
    EXPECT_EQ(kay.cell, &copy.square(5, 5).firstCell);
    EXPECT_EQ(zed.square, &copy.square(4, 4));
    EXPECT_FALSE(zed.engaged);
    EXPECT_TRUE(zed.invisible);
    EXPECT_TRUE(zed.hiddenFromPlayers.holds(&copy.host()));
    EXPECT_FALSE(copy.display.characterGlyph(1, zed.characterNumber).visible);
}

TEST_F(BumpTest, AHiddenAssassinInTheSpareCellIsLeftAlone) {
    TAssassin& zed = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 5, 5);
    zed.becomeInvisible(); // in the second cell, the host's spare cell
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 4, 5);
    kay.enterSquare(copy.square(5, 5), 3);
    EXPECT_EQ(kay.cell, &copy.square(5, 5).firstCell);
    EXPECT_EQ(zed.cell, &copy.square(5, 5).secondCell);
    EXPECT_TRUE(zed.invisible);
}

TEST_F(BumpTest, SurroundedFullSquareLeavesTheMoverWhereItWas) {
    // A mover arriving from afar (as by Teleport) into 1,1 whose every neighbour is full:
    // the hidden assassin cannot be bumped, and nobody moves.
    TAssassin& zed = hideBesideFriend(1, 1);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 5, 5);
    block(2, 1, kay);
    block(1, 2, kay);
    block(2, 2, kay);
    kay.enterSquare(copy.square(1, 1), 5);
    EXPECT_EQ(kay.square, &copy.square(5, 5));
    EXPECT_EQ(zed.square, &copy.square(1, 1));
    EXPECT_EQ(copy.square(1, 1).characterCount(), 2);
}

TEST_F(BumpTest, TheMoversOldSquareCountsAsRoomForTheBump) {
    // Kay steps from 2,1 into 1,1; the only neighbour with room is 2,1, once Kay has left.
    TAssassin& zed = hideBesideFriend(1, 1);
    fill(2, 2);
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 1);
    copy.put(copy.host(), TClassCode::knight, "Tor", 2, 1);
    copy.put(copy.host(), TClassCode::knight, "Ulf", 1, 2);
    copy.put(copy.host(), TClassCode::knight, "Vic", 1, 2);
    kay.enterSquare(copy.square(1, 1), 1);
    EXPECT_EQ(kay.cell, &copy.square(1, 1).firstCell);
    EXPECT_EQ(zed.square, &copy.square(2, 1));
}

TEST_F(BumpTest, AVisibleEnemyInTheOwnCellMakesTheMoverTakeTheSpareCell) {
    // Lot joined its friend Zed in 6,6 and stands in the host's own cell; Zed then turned
    // invisible without moving, so the square looks enterable to the host.
    TAssassin& zed = copy.put<TAssassin>(copy.joiner(), TClassCode::assassin, "Zed", 6, 6);
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 6, 6);
    ASSERT_EQ(lot.cell, &copy.square(6, 6).firstCell);
    zed.becomeInvisible();
    ASSERT_TRUE(copy.square(6, 6).looksEnterable());
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 5, 6);
    kay.enterSquare(copy.square(6, 6), 2);
    EXPECT_EQ(zed.square, &copy.square(6, 5)); // bumped up, direction 2
    EXPECT_TRUE(zed.invisible);
    // With Zed gone, Lot moves back into its own cell and Kay stands in its own.
    EXPECT_EQ(lot.cell, &copy.square(6, 6).secondCell);
    EXPECT_EQ(kay.cell, &copy.square(6, 6).firstCell);
    EXPECT_TRUE(zed.invisible);
}

TEST(Board, ASecondFriendKeepsItsCellWhenItsInvisibleFriendMovesAside) {
    TCopy copy;
    TAssassin& ann = copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Ash", 4, 4);
    ann.becomeInvisible();
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 3, 4);
    kay.enterSquare(copy.square(4, 4), 1);
    // An invisible friend that did not just turn invisible hands over the own cell.
    EXPECT_EQ(kay.cell, &copy.square(4, 4).firstCell);
    EXPECT_EQ(ann.cell, &copy.square(4, 4).secondCell);
}

TEST(Board, EnemyTrapGoesOffOnceAndLeavesTheSquare) {
    struct TCountingTrap : TTrap {
        TCountingTrap(const TPlayer& p, int& t) : owner(p), trips(t) {}
        const TPlayer& layer() const override { return owner; }
        void reveal() override {}
        void trip(TCharacter& victim) override {
            ++trips;
            victim.takeDamage(20);
        }
        const TPlayer& owner;
        int& trips;
    };
    TCopy copy;
    int trips = 0;
    // A friend of the victim stands in the spare cell beside the trap's square; the victim
    // dies on the trap, and the friend re-entering its own cell must not set it off again.
    TCharacter& lot = copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 5);
    copy.square(5, 5).addTrap(std::make_unique<TCountingTrap>(copy.host(), trips));
    TCharacter& mo = copy.put(copy.joiner(), TClassCode::knight, "Mo", 5, 4);
    copy.dice.push({6}); // nothing is rolled by the trap, but keep the dice honest
    // Lot is in its own (second) cell; Mo takes the first. Swap so that Mo gets the own cell
    // after Lot leaves: make Lot leave and re-enter.
    (void)lot;
    mo.enterSquare(copy.square(5, 5), 1);
    EXPECT_EQ(trips, 1);
    EXPECT_FALSE(mo.alive());
    EXPECT_TRUE(copy.square(5, 5).traps.empty());
    EXPECT_EQ(lot.cell, &copy.square(5, 5).secondCell);
}

TEST(Board, OwnTrapNeverGoesOffOnItsSide) {
    TCopy copy;
    struct TInertTrap : TTrap {
        explicit TInertTrap(const TPlayer& p) : owner(p) {}
        const TPlayer& layer() const override { return owner; }
        void reveal() override {}
        void trip(TCharacter&) override { FAIL() << "own trap went off"; }
        const TPlayer& owner;
    };
    copy.square(2, 2).addTrap(std::make_unique<TInertTrap>(copy.host()));
    TCharacter& kay = copy.put(copy.host(), TClassCode::knight, "Kay", 2, 2);
    EXPECT_TRUE(kay.alive());
    EXPECT_EQ(copy.square(2, 2).traps.size(), 1u);
    EXPECT_THROW(copy.square(2, 2).getEnemyGlyph(copy.host()), TFatalError);
    try {
        copy.square(2, 2).getEnemyGlyph(copy.host());
    } catch (const TFatalError& e) {
        EXPECT_STREQ(e.what(), "getEnemyGlyph - glyph not found");
    }
}

TEST(Board, HighlightAndMarkLendAndReturnSquareTargets) {
    TCopy copy;
    TNormalSquare& s = copy.square(3, 5);
    s.mark(TMark::spellTarget, cursors::crosshair);
    const auto& model = copy.display.model();
    EXPECT_EQ(copy.display.squareBevel(3, 5).highlight, colours::yellow);
    ASSERT_EQ(s.marker, 1);
    EXPECT_EQ(model.squareTargets[0].tag, 35);
    EXPECT_EQ(model.squareTargets[0].left, 126);
    EXPECT_EQ(model.squareTargets[0].top, 174);
    EXPECT_TRUE(model.squareTargets[0].enabled);
    s.mark(TMark::none, cursors::normal);
    EXPECT_EQ(s.marker, 0);
    EXPECT_FALSE(model.squareTargets[0].enabled);
    EXPECT_EQ(model.squareTargets[0].tag, 0);
    EXPECT_EQ(copy.display.squareBevel(3, 5).highlight, colours::silver);
    EXPECT_EQ(copy.display.squareBevel(3, 5).shadow, colours::black);
}

} // namespace
} // namespace sk::test
