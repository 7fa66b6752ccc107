// "ComputerSkill" in "General": read in any case, "Average" by default, only the three names
// stored.
#include <gtest/gtest.h>

#include "session/settings/computer_skill.h"

namespace sk {
namespace {

// A known name is read in any case but returned in its fixed spelling, so "novice" gives "Novice";
// an unknown one such as "Master" falls back to "Average".
TEST(ComputerSkillSetting, ReadsTheStoredSkillOrAverage) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "Average"}, {"Expert", "Expert"},  {"novice", "Novice"},
        {"EXPERT", "Expert"}, {"Master", "Average"}, {"", "Average"},
    };
    for (const auto& [stored, read] : cases) {
        TSettingsStore settings;
        // A null entry leaves the key unwritten, which tests a missing key apart from an unknown
        // value.
        if (stored)
            settings.writeString("General", "ComputerSkill", stored);
        EXPECT_EQ(loadComputerSkill(settings), read) << (stored ? stored : "(none)");
    }
}

TEST(ComputerSkillSetting, StoresOnlyTheThreeSkills) {
    TSettingsStore settings;
    EXPECT_TRUE(saveComputerSkill(settings, "expert"));
    EXPECT_EQ(settings.readString("General", "ComputerSkill"), "Expert");
    EXPECT_FALSE(saveComputerSkill(settings, "Grandmaster"));
    // The refused save must leave the earlier "Expert" in place, neither clearing it nor resetting
    // it to the default.
    EXPECT_EQ(settings.readString("General", "ComputerSkill"), "Expert");
}

// The skills form a ring, so stepping on from "Expert" wraps to "Novice".
TEST(ComputerSkillSetting, StepsThroughTheSkillsInTurn) {
    EXPECT_EQ(nextComputerSkill("Novice"), "Average");
    EXPECT_EQ(nextComputerSkill("Average"), "Expert");
    EXPECT_EQ(nextComputerSkill("Expert"), "Novice");
    EXPECT_EQ(nextComputerSkill("nonsense"), "Expert"); // as after the default
}

// "ComputerThinkMs" bounds the computer's thinking: 100 ms unless a number says otherwise,
// and never more than a second or less than a millisecond.
TEST(ComputerSkillSetting, ReadsTheThinkTimeWithinItsBounds) {
    const std::pair<const char*, int> cases[] = {
        {nullptr, 100}, {"250", 250}, {"1000", 1000}, {"5000", 1000},
        {"0", 1},       {"-20", 1},   {"soon", 100},
    };
    for (const auto& [stored, read] : cases) {
        TSettingsStore settings;
        if (stored)
            settings.writeString("General", "ComputerThinkMs", stored);
        EXPECT_EQ(loadComputerThinkMs(settings), read) << (stored ? stored : "(none)");
    }
}

} // namespace
} // namespace sk
