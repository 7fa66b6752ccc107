/*
 * Turns a game's state into a text, a hash or a list of words through one shared walk.
 * describeGame writes the turn, then the characters player by player, then the squares that hold
 * traps, and the three public functions differ only in the sink they hand it. A value added to the
 * walk therefore reaches all three forms, and changing the order of the walk changes all three
 * results.
 */
#include "game/digest.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <sstream>

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "game/spell_state.h"

namespace sk {

namespace {

template <class Out> void describeCharacter(Out& out, const TCharacter& c, bool withCells) {
    // The int() casts matter for the text: a std::uint8_t such as life would stream as a
    // character, not as "20".
    out << c.playerNumber() << "~" << int(c.characterNumber) << " " << c.name << " life "
        << int(c.life) << " state " << int(c.lifeState);
    if (c.square)
        out << " at " << int(c.square->column) << int(c.square->row);
    // Telling the cells apart reads the square, so a character with a cell must also have a
    // square.
    if (withCells && c.cell)
        out << (c.cell == &c.square->firstCell ? " first" : " second");
    out << " weapon " << c.meleeWeapon->name << " melee " << c.meleeAttacks << "/" << c.meleeDamage
        << " turns " << c.turnsSurvived;
    if (const TAssassin* a = c.asAssassin()) {
        out << " invisible " << a->invisible << " engaged " << a->engaged << " hidden";
        for (const TPlayer* p : a->hiddenFromPlayers)
            out << " " << int(p->playerNumber);
    }
    if (const TFighter* f = c.asFighter())
        out << " missile " << f->missileAttacks << "/" << f->missileDamage;
    if (const TSpellCaster* s = c.asCaster())
        out << " spells " << s->spellAttacks << "/" << s->spellDamage;
    describeSpellState(out, c);
    out << "\n";
}

template <class Out> void describeGame(Out& out, const TGame& game, bool withCells) {
    out << "turn " << game.turnNumber << " current "
        << (game.currentPlayer ? int(game.currentPlayer->playerNumber) : -1) << "\n";
    for (const TPlayer* p : game.players)
        for (const TCharacter* c : p->characters)
            describeCharacter(out, *c, withCells);
    if (!game.hasBoard())
        return;
    const TGameBoard& board = game.board();
    for (int column = 1; column <= 8; ++column)
        for (int row = 1; row <= 8; ++row)
            if (const TNormalSquare& square = board.square(column, row); !square.traps.empty())
                describeTraps(out, square);
}

} // namespace

std::string sharedState(const TGame& game, bool withCells) {
    std::ostringstream text;
    // The sink type is named because deduction would pick std::ostringstream instead of its base.
    describeGame<std::ostream>(text, game, withCells);
    return text.str();
}

std::uint64_t sharedStateHash(const TGame& game, bool withCells) {
    THashSink out;
    describeGame(out, game, withCells);
    return out.hash;
}

void sharedStateWords(const TGame& game, bool withCells, std::vector<std::uint64_t>& words) {
    words.clear();
    TWordSink out(words);
    describeGame(out, game, withCells);
}

TWordSink& TWordSink::operator<<(const std::string& text) {
    // The length goes first, so the zeros padding the last word cannot pass for text. An
    // 11-character name gives three words: the marked length, 8 bytes, then 3 bytes and 5 zeros.
    words_.push_back(kText | text.size());
    for (std::size_t at = 0; at < text.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, std::min<std::size_t>(8, text.size() - at));
        words_.push_back(word);
    }
    return *this;
}

void THashSink::add(const char* begin, const char* end) {
    for (const char* p = begin; p != end; ++p) {
        hash ^= static_cast<unsigned char>(*p);
        hash *= 1099511628211ULL;
    }
}

THashSink& THashSink::operator<<(const char* text) {
    add(text, text + std::strlen(text));
    return *this;
}

THashSink& THashSink::operator<<(const std::string& text) {
    add(text.data(), text.data() + text.size());
    return *this;
}

// Hashes the decimal digits the text form would show, so 20 goes in as '2' and '0'.
THashSink& THashSink::operator<<(int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    add(digits, end);
    return *this;
}

// Passing one call's result as the next call's hash continues it: "a" then "b" gives the same as
// "ab".
std::uint64_t fnv1a(const std::string& text, std::uint64_t hash) {
    for (char ch : text) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ULL;
    }
    return hash;
}

} // namespace sk
