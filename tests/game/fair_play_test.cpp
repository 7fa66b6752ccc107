// The referee of the other copy's turn: one row per check, each with a message sequence a
// fair copy could send, accepted, and the same sequence with one value over the line,
// refused at that message with its rule named.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture.h"
#include "game/referee.h"
#include "session/wire/dispatcher.h"

namespace sk::test {
namespace {

// Bob's copy during Ann's turn. Ann (player 0): knight Kay 0~0 at 4,4, assassin Zed 0~1 at
// 2,2, cleric Cy 0~2 at 2,6, sorceress Sue 0~3 at 6,2. Bob (player 1): knights Lot 1~0 at
// 4,4 and Mo 1~1 at 6,6.
struct TBobsCopy {
    // Makes Ann current in turn 1 directly, without startGame or startTurn, so that a row's first
    // message is the first one of the turn.
    TBobsCopy()
        : kay(copy.put(copy.host(), TClassCode::knight, "Kay", 4, 4)),
          zed(copy.put<TAssassin>(copy.host(), TClassCode::assassin, "Zed", 2, 2)),
          cy(copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 6)),
          sue(copy.put(copy.host(), TClassCode::sorceress, "Sue", 6, 2)),
          lot(copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4)),
          mo(copy.put(copy.joiner(), TClassCode::knight, "Mo", 6, 6)) {
        copy.game.currentPlayer = &copy.host();
        copy.game.turnNumber = 1;
    }
    // Places a character by hand rather than through a message, so that a row's setup uses up none
    // of its steps or actions.
    void move(TCharacter& c, int column, int row) {
        c.leaveSquare();
        c.enterSquare(copy.square(column, row), 1);
    }
    // Applies the messages in order; "+turn" stands for Ann's next turn. Returns the
    // position of the refused message and the refusal, or -1.
    int apply(const std::vector<std::string>& messages, std::string& refusal) {
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // Only the number goes up. Ann stays the current player and Bob's turn in between is
            // skipped, so the referee has to tell a new turn by its number.
            if (messages[i] == "+turn") {
                ++copy.game.turnNumber;
                continue;
            }
            try {
                dispatchGameMessage(copy.game, 0, messages[i]);
            } catch (const TProtocolError& e) {
                refusal = e.what();
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Must stay the first member: members are initialised in the order of declaration, and the
    // references below are bound to characters that put creates in this copy. For the same reason
    // their own order here, not the order in the constructor's list, decides which character gets
    // which number.
    TCopy copy{false};
    TCharacter& kay;
    TAssassin& zed;
    TCharacter& cy;
    TCharacter& sue;
    TCharacter& lot;
    TCharacter& mo;
};

using TSetUp = std::function<void(TBobsCopy&)>;

struct TRow {
    const char* check;
    TSetUp setUp;
    std::vector<std::string> fair;
    std::vector<std::string> unfair; // refused at its last message
    const char* rule;
};

const TSetUp asIs = [](TBobsCopy&) {};
// With Lot sent off to 8,8 no foe shares Kay's square, so Kay may shoot at Mo and step away
// without a disengage roll.
const TSetUp kayAlone = [](TBobsCopy& b) { b.move(b.lot, 8, 8); };
// Zed stands in Mo's square unseen, the position in which an attack has to be announced as a
// surprise attempt, with an as message instead of an sm.
const TSetUp zedUnseenByMo = [](TBobsCopy& b) {
    b.move(b.zed, 6, 6);
    b.zed.becomeInvisible();
};

// Ten Reveals of Cy's in ten turns: her twenty points.
std::vector<std::string> reveals(int count) {
    std::vector<std::string> out;
    // Each round is one turn of four entries: the turn mark, the announcement, the spell and the
    // action's end. At two points a spell, ten rounds use up all twenty and the eleventh has
    // nothing to pay with.
    for (int i = 0; i < count; ++i)
        out.insert(out.end(),
                   {"+turn", "ss~Cy (Cleric): Casts Reveal on square~", "sf~5~0~2~", "ni~0~2~"});
    // This also keeps the spell as the last message. With 11 rounds the refusal must fall on the
    // last entry, index 42 of 43; with the closing ni still there it would come one before the
    // end.
    out.pop_back(); // the last Reveal's action end stays open
    return out;
}
std::vector<std::string> plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In am the first two numbers name the fighter and the third is the damage: am~0~0~9~ is a blow of
// 9 by Kay, the most a sword gives against plate, so 10 is refused. In ms they name the walker,
// and the square entered follows: Kay's steps to 5,4 and 6,4 use up a range of 2, and the one to
// 7,4 is refused. In the Fireball rows 6 is half of the 12 rolled, so 5 cannot come from the same
// roll.
const std::vector<TRow> kRows = {
    // Rolls within what their dice and formulas give.
    {"sword blow against plate",
     asIs,
     {"sm~x~", "am~0~0~9~"},
     {"sm~x~", "am~0~0~10~"},
     TReferee::unfairRoll},
    {"surprise bonus only with a surprise",
     zedUnseenByMo,
     {"as~0~1~1~x~", "am~0~1~9~"},
     {"as~0~1~0~x~", "am~0~1~9~"},
     TReferee::unfairRoll},
    {"bow against plate",
     kayAlone,
     {"sr~x~", "ar~0~0~1~1~6~"},
     {"sr~x~", "ar~0~0~1~1~7~"},
     TReferee::unfairRoll},
    {"First Aid one die",
     [](TBobsCopy& b) { b.cy.life = 10; },
     {"ss~x~", "rs~0~0~2~0~2~6~"},
     {"ss~x~", "rs~0~0~2~0~2~7~"},
     TReferee::unfairRoll},
    {"Heal three dice",
     [](TBobsCopy& b) { b.cy.life = 1; },
     {"ss~x~", "rs~2~0~2~0~2~18~"},
     {"ss~x~", "rs~2~0~2~0~2~19~"},
     TReferee::unfairRoll},
    {"Life Drain no more than the target has",
     [](TBobsCopy& b) { b.lot.life = 4; },
     {"ss~x~", "rs~7~0~2~1~0~4~"},
     {"ss~x~", "rs~7~0~2~1~0~5~"},
     TReferee::unfairRoll},
    {"Lightning Bolt halved at the least to 1",
     asIs,
     {"ss~x~", "rs~7~0~3~1~1~1~"},
     {"ss~x~", "rs~7~0~3~1~1~0~"},
     TReferee::unfairRoll},
    {"Fireball one roll for the square",
     asIs,
     {"ss~x~", "fi~5~0~3~1~0~12~0~0~6~1~"},
     {"ss~x~", "fi~5~0~3~1~0~12~0~0~5~1~"},
     TReferee::unfairRoll},
    {"Magic Sword a sword's blow",
     [](TBobsCopy& b) { b.move(b.lot, 6, 2); },
     {"ss~x~", "sw~0~3~1~", "rs~0~0~3~1~0~9~", "sw~0~3~0~"},
     {"ss~x~", "sw~0~3~1~", "rs~0~0~3~1~0~10~"},
     TReferee::unfairRoll},
    {"trap two dice",
     asIs,
     {"ss~x~", "st~0~2~12~100~"},
     {"ss~x~", "st~0~2~13~100~"},
     TReferee::unfairRoll},
    {"engagement cleared at turn start", asIs, {"mi~0~1~0~"}, {"mi~0~1~1~"}, TReferee::unfairRoll},
    // Turn discipline.
    {"a knight's two steps",
     kayAlone,
     {"ms~0~0~5~4~1~", "ms~0~0~6~4~1~"},
     {"ms~0~0~5~4~1~", "ms~0~0~6~4~1~", "ms~0~0~7~4~1~"},
     TReferee::tooManySteps},
    {"Speed's three steps",
     asIs,
     {"ss~x~", "sf~6~0~2~", "ms~0~2~3~6~1~", "ms~0~2~4~6~1~", "ms~0~2~5~6~1~"},
     {"ss~x~", "sf~6~0~2~", "ms~0~2~3~6~1~", "ms~0~2~4~6~1~", "ms~0~2~5~6~1~", "ms~0~2~5~7~1~"},
     TReferee::tooManySteps},
    {"no step after a shot",
     kayAlone,
     {"sr~x~", "ar~0~0~1~1~3~"},
     {"sr~x~", "ar~0~0~1~1~3~", "ms~0~0~4~3~1~"},
     TReferee::stepAfterAction},
    {"no escape after a fight",
     asIs,
     {"sm~x~", "am~0~0~3~"},
     {"sm~x~", "am~0~0~3~", "ga~0~0~x~"},
     TReferee::stepAfterAction},
    {"one action a turn",
     kayAlone,
     {"sr~x~", "ar~0~0~1~1~3~"},
     {"sr~x~", "ar~0~0~1~1~3~", "sr~x~", "ar~0~0~1~1~3~"},
     TReferee::secondAction},
    {"a knight's one blow",
     asIs,
     {"sm~x~", "am~0~0~3~"},
     {"sm~x~", "am~0~0~3~", "am~0~0~3~"},
     TReferee::tooManyBlows},
    {"an assassin's two blows",
     [](TBobsCopy& b) { b.move(b.zed, 6, 6); },
     {"sm~x~", "am~0~1~2~", "am~0~1~2~"},
     {"sm~x~", "am~0~1~2~", "am~0~1~2~", "am~0~1~2~"},
     TReferee::tooManyBlows},
    {"spell points", asIs, reveals(10), reveals(11), TReferee::noPoints},
    {"a regain only after doing nothing", asIs, plus(reveals(1), {"ni~0~2~", "+turn", "re~0~2~"}),
     plus(reveals(1), {"re~0~2~"}), TReferee::regainAfterAction},
    {"no shot with a foe beside",
     asIs,
     {"sm~x~", "am~0~0~3~"},
     {"sr~x~", "ar~0~0~1~1~3~"},
     TReferee::shotInMelee},
    {"healing only the wounded",
     [](TBobsCopy& b) {
         b.kay.life = 10;
         // Zed at 3,4 is nearer to Cy at 2,6 than Kay at 4,4 is, so distance cannot be what
         // refuses the heal: Zed still has all 20 points and Kay has 10.
         b.move(b.zed, 3, 4);
     },
     {"ss~x~", "rs~1~0~2~0~0~4~"},
     {"ss~x~", "rs~1~0~2~0~1~4~"},
     TReferee::notOffered},
    {"Fireball on everyone in the square",
     asIs,
     {"ss~x~", "fi~5~0~3~1~0~12~0~0~6~1~"},
     {"ss~x~", "fi~5~0~3~1~0~12~0~0~0~0~"},
     TReferee::notOffered},
    // The order of each action's messages.
    {"announcement before the spell",
     asIs,
     {"ss~x~", "sf~5~0~2~"},
     {"sf~5~0~2~"},
     TReferee::outOfOrder},
    {"regain then finish", asIs, plus(reveals(1), {"ni~0~2~", "+turn", "re~0~2~", "ni~0~2~"}),
     plus(reveals(1), {"ni~0~2~", "+turn", "re~0~2~", "ms~0~2~2~7~1~"}), TReferee::outOfOrder},
    {"disengage roll before leaving a foe",
     asIs,
     {"ga~0~0~x~", "ms~0~0~5~4~1~"},
     {"ms~0~0~5~4~1~"},
     TReferee::outOfOrder},
    {"the foe's blow before the step",
     asIs,
     {"ps~x~", "am~1~0~3~", "ms~0~0~5~4~1~"},
     {"ps~x~", "ms~0~0~5~4~1~"},
     TReferee::outOfOrder},
    {"invisibility roll before an assassin's move",
     asIs,
     {"in~0~1~0~", "ms~0~1~3~2~1~"},
     {"ms~0~1~3~2~1~"},
     TReferee::outOfOrder},
    {"invisibility roll before an idle end",
     asIs,
     {"in~0~1~1~", "dc~0~1~"},
     {"dc~0~1~"},
     TReferee::outOfOrder},
    {"a surprise only when unseen",
     [](TBobsCopy& b) { b.move(b.zed, 6, 6); },
     {"sm~x~", "am~0~1~2~"},
     {"as~0~1~1~x~"},
     TReferee::outOfOrder},
    {"an unseen attack is a surprise attempt",
     zedUnseenByMo,
     {"as~0~1~0~x~", "am~0~1~2~"},
     {"sm~x~", "am~0~1~2~"},
     TReferee::outOfOrder},
};

TEST(FairPlay, EachCheckAcceptsTheFairSequenceAndRefusesOneValueOverTheLine) {
    for (const TRow& row : kRows) {
        std::string refusal;
        TBobsCopy fair;
        row.setUp(fair);
        EXPECT_EQ(fair.apply(row.fair, refusal), -1) << row.check << ": " << refusal;

        // A second copy, because the fair run has already moved characters, spent actions or
        // changed lives on the first.
        TBobsCopy unfair;
        row.setUp(unfair);
        // apply writes the text only on a refusal, so one left from the fair run could otherwise
        // satisfy the rule search below.
        refusal.clear();
        EXPECT_EQ(unfair.apply(row.unfair, refusal), static_cast<int>(row.unfair.size()) - 1)
            << row.check << ": " << refusal;
        EXPECT_NE(refusal.find(row.rule), std::string::npos) << row.check << ": " << refusal;
    }
}

// A refused message changes nothing; the refusal names the message and the rule.
TEST(FairPlay, ARefusalNamesTheMessageAndChangesNothing) {
    TBobsCopy b;
    std::string refusal;
    ASSERT_EQ(b.apply({"sm~x~", "am~0~0~20~"}, refusal), 1);
    EXPECT_EQ(refusal, "The opponent's copy sent a message this game cannot accept: am~0~0~20~ "
                       "(a roll fair dice cannot give: Kay's blow with a sword against plate 20 "
                       "(fair dice give 0..9))");
    // 20 points would have killed Lot, so a full life and a count of no blows show that the check
    // came before the damage.
    EXPECT_EQ(b.lot.life, 20);
    EXPECT_EQ(b.kay.meleeAttacks, 0);
}

// Fair dice in a long match say nothing; dice that always roll high are named on the summary
// line and the console, once, and the match goes on.
TEST(FairPlay, LuckyDiceAreNamedOnceAndNothingEnds) {
    TBobsCopy b;
    b.move(b.lot, 8, 8);
    std::string refusal;
    // 6 is the most a bow gives against plate, so each shot passes its own check; only the run of
    // twelve is improbable.
    for (int turn = 0; turn < 12; ++turn) {
        // Twelve shots of 6 make 72 points against a life of 20; without this the fourth would
        // already kill Mo.
        b.mo.life = 20; // Mo stands up again to be shot once more
        ASSERT_EQ(b.apply({"+turn", "sr~x~", "ar~0~0~1~1~6~"}, refusal), -1) << refusal;
    }
    EXPECT_EQ(b.copy.game.referee().luckLine(), "Ann's dice were improbably lucky this match");
    std::vector<std::string> said;
    for (const std::string& line : b.copy.display.debugLines)
        if (line.find("lucky") != std::string::npos)
            said.push_back(line);
    // One entry although the high shots kept coming: the console line is not repeated, and unlike
    // luckLine it adds the kind of roll.
    EXPECT_EQ(said,
              std::vector<std::string>{"Ann's dice were improbably lucky this match (shots)"});
}

} // namespace
} // namespace sk::test
