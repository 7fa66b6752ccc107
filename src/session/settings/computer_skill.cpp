/*
 * Reads, stores and cycles the computer's skill, and reads its thinking time. Skill texts pass
 * through indexOf, so a skill is returned and stored in the table's spelling, while unknown text
 * gets a fallback or, on saving, is refused.
 */
#include "session/settings/computer_skill.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string>

#include "session/settings/options.h"

namespace sk {

namespace {

constexpr std::array<std::string_view, 3> kSkills = {"Novice", "Average", "Expert"};

// The skill's index, in any letter case; -1 for anything else.
int indexOf(std::string_view text) {
    for (std::size_t i = 0; i < kSkills.size(); ++i) {
        const std::string_view name = kSkills[i];
        if (name.size() != text.size())
            continue;
        bool same = true;
        // tolower needs a value in unsigned char's range and a plain char may be negative, hence
        // the casts.
        for (std::size_t k = 0; k < name.size() && same; ++k)
            same = std::tolower(static_cast<unsigned char>(name[k])) ==
                   std::tolower(static_cast<unsigned char>(text[k]));
        if (same)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

std::string loadComputerSkill(const TSettingsStore& settings) {
    const int i = indexOf(settings.readString(generalSection, computerSkillKey));
    return std::string(i < 0 ? defaultComputerSkill : kSkills[static_cast<std::size_t>(i)]);
}

bool saveComputerSkill(TSettingsStore& settings, std::string_view skill) {
    const int i = indexOf(skill);
    if (i < 0)
        return false;
    settings.writeString(generalSection, computerSkillKey, kSkills[static_cast<std::size_t>(i)]);
    return true;
}

int loadComputerThinkMs(const TSettingsStore& settings) {
    const std::string text = settings.readString(generalSection, computerThinkKey);
    long long ms = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, ms);
    // The whole text has to be a number: "12x" gives the default. An overflowing number passes on
    // to the next check.
    if (text.empty() || error == std::errc::invalid_argument || at != end)
        return defaultComputerThinkMs;
    // from_chars leaves ms at 0 on overflow, so clamping would turn a huge positive number into 1;
    // the sign picks the bound instead.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? 1 : maxComputerThinkMs;
    return static_cast<int>(std::clamp<long long>(ms, 1, maxComputerThinkMs));
}

std::string nextComputerSkill(std::string_view skill) {
    const int i = indexOf(skill);
    // Expert, at index 2, wraps to Novice: (2 + 1) % 3 = 0. Unknown text counts as index 1, so
    // Expert follows it.
    return std::string(kSkills[static_cast<std::size_t>(((i < 0 ? 1 : i) + 1) % 3)]);
}

} // namespace sk
