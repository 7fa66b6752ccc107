#pragma once

#include <cstdint>
#include <string>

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
