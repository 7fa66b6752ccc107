#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sk {

class TGame;

// What both copies must agree on, as text: turn and current player, and for every character
// its life, life state, square, hiding, weapon and statistics, every trap and every shield.
// Cells are left out unless asked for: within an action the two copies may seat two friends
// of one square the other way round.
std::string sharedState(const TGame& game, bool withCells);

// A 64-bit FNV-1a hash of a text.
std::uint64_t fnv1a(const std::string& text, std::uint64_t hash = 1469598103934665603ULL);

// fnv1a(sharedState(game, withCells)), without building the text: the lockstep harness
// compares the copies at every quiet point, and the text is only needed when they differ.
std::uint64_t sharedStateHash(const TGame& game, bool withCells);

// What sharedState would write, as a list of words, into `words` (cleared first). Equal lists
// mean equal texts, exactly; unequal lists almost always mean unequal texts (one fixed word
// may sit at two addresses), so a difference is confirmed on the texts. The lockstep harness
// compares two copies so at every quiet point, without hashing them byte by byte.
void sharedStateWords(const TGame& game, bool withCells, std::vector<std::uint64_t>& words);

// Takes what sharedState writes as words: a number as itself, a text of the game as its
// length and then its bytes, a fixed word (a literal) by its address. The top two bits tell
// the three kinds apart, so no two different texts give the same list.
class TWordSink {
public:
    explicit TWordSink(std::vector<std::uint64_t>& words) : words_(words) {}
    TWordSink& operator<<(const char* text) {
        words_.push_back(reinterpret_cast<std::uintptr_t>(text) & kPayload);
        return *this;
    }
    TWordSink& operator<<(const std::string& text);
    TWordSink& operator<<(int value) {
        words_.push_back(kNumber | static_cast<std::uint32_t>(value));
        return *this;
    }
    TWordSink& operator<<(bool value) { return *this << (value ? "1" : "0"); }
    template <class T> TWordSink& operator<<(T) = delete;

private:
    static constexpr std::uint64_t kNumber = 1ULL << 62;
    static constexpr std::uint64_t kText = 2ULL << 62;
    static constexpr std::uint64_t kPayload = (1ULL << 62) - 1;
    std::vector<std::uint64_t>& words_;
};

// Takes what sharedState writes and folds it into an FNV-1a hash, byte for byte as an
// std::ostream would print it. Any other type is refused at compile time, so that a char
// or an unsigned field cannot slip in and print differently.
class THashSink {
public:
    THashSink& operator<<(const char* text);
    THashSink& operator<<(const std::string& text);
    THashSink& operator<<(int value);
    THashSink& operator<<(bool value) { return *this << (value ? "1" : "0"); }
    template <class T> THashSink& operator<<(T) = delete;
    std::uint64_t hash = 1469598103934665603ULL;

private:
    void add(const char* begin, const char* end);
};

} // namespace sk
