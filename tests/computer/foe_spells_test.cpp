// The computer's count of the foe casters' spell points, from the received messages.
#include <gtest/gtest.h>

#include <string>

#include "computer/foe_spells.h"

namespace sk {
namespace {

// The foe (player 1) fields a knight, an assassin, a cleric (2) and a sorceress (3).
constexpr std::array<TClassCode, 4> kFoes{TClassCode::knight, TClassCode::assassin,
                                          TClassCode::cleric, TClassCode::sorceress};

struct TTallyCase {
    const char* what;
    const char* received;
    int cleric;
    int sorceress;
};

const TTallyCase kCases[] = {
    {"Lightning costs six", "rs~7~1~3~0~0~5~^", 20, 14},
    {"Send Heal costs six", "rs~3~1~2~1~0~9~^", 14, 20},
    {"Life Drain costs five", "rs~7~1~2~0~1~4~^", 15, 20},
    {"Fireball costs four", "fi~5~1~3~0~0~4~0~0~0~0~^", 20, 16},
    {"Teleport costs five", "te~6~1~3~4~4~1~^", 20, 15},
    {"Speed costs three for either caster", "sf~4~1~3~^sf~6~1~2~^", 17, 17},
    {"Reveal costs two", "sf~5~1~2~^sf~3~1~3~^", 18, 18},
    {"a shield goes up unseen and is not counted", "sf~1~1~3~^", 20, 20},
    {"Magic Sword costs one, by its blow, not the sword drawn and put back",
     "sw~1~3~1~^rs~0~1~3~0~0~4~^sw~1~3~0~^", 20, 19},
    {"a regain gives a point back", "rs~7~1~3~0~0~5~^re~1~3~^", 20, 15},
    {"no regain above twenty", "re~1~2~^re~1~3~^", 20, 20},
    {"the count never falls below nothing",
     "rs~7~1~3~0~0~5~^rs~7~1~3~0~0~5~^rs~7~1~3~0~0~5~^rs~7~1~3~0~0~5~^", 20, 0},
    {"the computer's own spells are not the foe's", "rs~7~0~3~1~0~5~^re~0~2~^", 20, 20},
    {"blows, shots and chat cost nothing", "am~1~0~5~^ar~1~1~0~2~3~^ch~1~rs 7~^", 20, 20},
    {"a message without a number where one belongs is passed over",
     "rs~x~1~3~0~0~5~^rs~7~1~9~0~0~5~^rs~7~1~^", 20, 20},
};

TEST(FoeSpellTally, CountsWhatTheMessagesShow) {
    for (const TTallyCase& c : kCases) {
        TFoeSpellTally tally(1);
        tally.read(c.received, kFoes);
        EXPECT_EQ(tally.points(2), c.cleric) << c.what;
        EXPECT_EQ(tally.points(3), c.sorceress) << c.what;
    }
}

// The connection delivers bytes in any pieces: a message cut anywhere counts once, when whole.
TEST(FoeSpellTally, ReadsMessagesCutIntoPieces) {
    const std::string stream = "rs~7~1~3~0~0~5~^re~1~3~^fi~5~1~3~0~0~4~0~0~0~0~^";
    TFoeSpellTally whole(1), byteByByte(1);
    whole.read(stream, kFoes);
    for (std::size_t i = 0; i < stream.size(); ++i) {
        byteByByte.read(std::string_view(stream).substr(i, 1), kFoes);
        if (i + 1 == 8) {
            EXPECT_EQ(byteByByte.points(3), 20) << "half a message is not yet spent";
        }
    }
    EXPECT_EQ(whole.points(3), 11);
    EXPECT_EQ(byteByByte.points(3), 11);
}

// A peer that sends bytes without end does not make the count hold them all: they are
// dropped, so the message after them is read as a message of its own.
TEST(FoeSpellTally, DropsARunTooLongToBeAMessage) {
    TFoeSpellTally tally(1);
    tally.read(std::string(100 * 1024, 'x'), kFoes);
    tally.read("rs~7~1~3~0~0~5~^", kFoes);
    EXPECT_EQ(tally.points(3), 14);
}

// A trap laid shows in the messages with its caster but not what it cost: it is counted as a
// trap of that caster, and the points stay as they were.
TEST(FoeSpellTally, CountsTrapsLaidByEachCaster) {
    TFoeSpellTally tally(1);
    tally.read("st~1~3~6~40~^st~1~2~4~10~^st~1~3~2~90~^st~0~2~5~50~^", kFoes);
    EXPECT_EQ(tally.trapsLaid(3), 2);
    EXPECT_EQ(tally.trapsLaid(2), 1) << "the computer's own trap is not the foe's";
    EXPECT_EQ(tally.points(3), 20);
    EXPECT_EQ(tally.trapsLaid(1), 0);
}

} // namespace
} // namespace sk
