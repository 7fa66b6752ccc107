// Whole matches between copies that read different languages: each copy shows its own
// language, the other copy's actions included, while the bytes on the wire are those of the
// same match between two English copies.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "harness/lockstep.h"
#include "session/rules_catalogue.h"

namespace sk::test {
namespace {

// Words of the English status lines that no German or French one holds.
constexpr std::string_view englishWords[] = {
    "Attacks ",       "Waiting for",      "Casts ",           "Moving...",  "Got away",
    "parting shot",   "Choose an action", "Move to the next", "Select the", "Regains",
    "Click END TURN", "by surprise",      "fails to surprise"};

bool looksEnglish(const std::string& line) {
    for (std::string_view w : englishWords)
        if (line.find(w) != std::string::npos)
            return true;
    return false;
}

TMatchResult playIn(std::uint64_t seed, const ICatalogue* host, const ICatalogue* joiner) {
    TMatchSetup setup = randomSetup(seed);
    setup.host.texts = host;
    setup.joiner.texts = joiner;
    setup.keepPrompts = true;
    return TLockstepMatch(seed, setup).play();
}

// The copy's lines against the English copy's of the same match, line by line.
void expectOwnLanguage(const std::vector<std::string>& shown,
                       const std::vector<std::string>& english, std::string_view word,
                       const char* who) {
    SCOPED_TRACE(who);
    ASSERT_EQ(shown.size(), english.size());
    int englishLines = 0;
    bool sawWord = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        sawWord |= shown[i].find(word) != std::string::npos;
        if (!looksEnglish(english[i]))
            continue;
        ++englishLines;
        EXPECT_FALSE(looksEnglish(shown[i])) << shown[i] << " for " << english[i];
    }
    EXPECT_GT(englishLines, 20);
    EXPECT_TRUE(sawWord) << word;
}

TEST(Languages, GermanAndFrenchCopiesEachReadTheirOwnAndTheWireStaysEnglish) {
    const TQtCatalogue german("de"), french("fr");
    ASSERT_EQ(german.language(), "de");
    ASSERT_EQ(french.language(), "fr");
    for (std::uint64_t seed : {3u, 11u, 27u}) {
        SCOPED_TRACE(seed);
        const TMatchResult en = playIn(seed, nullptr, nullptr);
        const TMatchResult mixed = playIn(seed, &german, &french);
        const TMatchResult half = playIn(seed, &french, nullptr);
        ASSERT_TRUE(en.ok) << en.failure;
        ASSERT_TRUE(mixed.ok) << mixed.failure;
        ASSERT_TRUE(half.ok) << half.failure;
        EXPECT_EQ(mixed.hostSent, en.hostSent);
        EXPECT_EQ(mixed.joinerSent, en.joinerSent);
        EXPECT_EQ(half.hostSent, en.hostSent);
        EXPECT_EQ(half.joinerSent, en.joinerSent);
        EXPECT_EQ(mixed.digest, en.digest);
        expectOwnLanguage(mixed.hostPrompts, en.hostPrompts, "Greift ", "German host");
        expectOwnLanguage(mixed.joinerPrompts, en.joinerPrompts, "Attaque ", "French joiner");
        expectOwnLanguage(half.hostPrompts, en.hostPrompts, "Attaque ", "French host");
        // The English copy beside a French one reads what it always read.
        EXPECT_EQ(half.joinerPrompts, en.joinerPrompts);
    }
}

} // namespace
} // namespace sk::test
