/*
 * Turns the message records into bodies of fields joined by "~" and reads received bodies back
 * into records. Each encode here lists its values through one template, which picks the text form
 * by the type of the value. The matching decode takes the fields from the reader one after
 * another, so both must keep the same order. A character fills two fields, its player's number and
 * its own. The small read helpers hold the ranges that several messages share, and a value outside
 * its range ends the decode with an exception.
 */
#include "game/records.h"

#include "game/character.h"
#include "game/rolls.h"

namespace sk::msg {

namespace {

std::string field(int value) {
    return std::to_string(value);
}
// A string literal handed to fields would land here too, since a pointer converts to bool sooner
// than to std::string; texts must therefore come as std::string.
std::string field(bool value) {
    return value ? "1" : "0";
}
std::string field(const std::string& text) {
    return fieldText(text);
}
// Gives two fields already joined by "~": the character {1, 2} becomes 1~2 inside the larger body.
std::string field(const TWho& who) {
    return who.encode();
}

// The fields in order, each but the last followed by "~".
template <class... T> std::string fields(const T&... values) {
    // Needs at least one value, because pop_back on an empty string is undefined. A mover {1, 2}
    // going to column 3, row 4 with bump 1 builds "1~2~3~4~1~" before the cut.
    std::string body;
    ((body += field(values), body += fieldDelimiter), ...);
    // Cuts one character, so it relies on the delimiter being one character long.
    body.pop_back();
    return body;
}

// The fields several messages share, each with its range and its name in error texts.
int readAmount(TFieldReader& f) {
    return f.readInt(0, 20, "amount");
}
// Takes the whole range of a signed byte, so a value that passes here need not be the index of an
// existing spell.
int readSpell(TFieldReader& f) {
    return f.readInt(-128, 127, "spell");
}
int readColumn(TFieldReader& f) {
    return f.readInt(1, 8, "column");
}
int readRow(TFieldReader& f) {
    return f.readInt(1, 8, "row");
}
// The bounds are the constants of the roll itself, so a change to the roll's range also changes
// what is accepted here.
int readBump(TFieldReader& f) {
    return f.readInt(rolls::bumpLow, rolls::bumpHigh, "bump direction");
}

} // namespace

// No character gives 0~0, which is also the first character of player 0. A message whose target
// may be absent needs a flag beside it, as TFireballCast has.
TWho TWho::of(const TCharacter* c) {
    return c ? TWho{c->playerNumber(), c->characterNumber} : TWho{};
}
std::string TWho::encode() const {
    return fields(player, character);
}
TWho TWho::decode(TFieldReader& f, std::string_view what) {
    const std::string w(what);
    const int p = f.readInt(0, 1, w + " player");
    return {p, f.readInt(0, 3, w + " character")};
}

std::string TStartingPlayer::encode() const {
    return fields(player);
}
TStartingPlayer TStartingPlayer::decode(TFieldReader& f) {
    return {f.readInt(0, 1, "player number")};
}

std::string TMoveStep::encode() const {
    return fields(mover, column, row, bump);
}
// Each read takes the next field, so the statements must follow encode's list. Swapping column and
// row would raise no error, as both run from 1 to 8.
TMoveStep TMoveStep::decode(TFieldReader& f) {
    TMoveStep m;
    m.mover = TWho::decode(f, "mover");
    m.column = readColumn(f);
    m.row = readRow(f);
    m.bump = readBump(f);
    return m;
}

std::string TGotAway::encode() const {
    return fields(mover, text);
}
TGotAway TGotAway::decode(TFieldReader& f) {
    TGotAway g;
    g.mover = TWho::decode(f, "mover");
    g.text = f.readText();
    return g;
}

std::string TBlow::encode() const {
    return fields(striker, amount);
}
TBlow TBlow::decode(TFieldReader& f) {
    TBlow b;
    b.striker = TWho::decode(f, "striker");
    b.amount = readAmount(f);
    return b;
}

std::string TSurprise::encode() const {
    return fields(assassin, success, text);
}
TSurprise TSurprise::decode(TFieldReader& f) {
    TSurprise s;
    s.assassin = TWho::decode(f, "assassin");
    s.success = f.readFlag("flag");
    s.text = f.readText();
    return s;
}

std::string TShot::encode() const {
    return fields(shooter, target, amount);
}
TShot TShot::decode(TFieldReader& f) {
    TShot s;
    s.shooter = TWho::decode(f, "shooter");
    s.target = TWho::decode(f, "target");
    s.amount = readAmount(f);
    return s;
}

std::string TInvisibility::encode() const {
    return fields(assassin, invisible);
}
TInvisibility TInvisibility::decode(TFieldReader& f) {
    TInvisibility i;
    i.assassin = TWho::decode(f, "assassin");
    i.invisible = f.readFlag("flag");
    return i;
}

std::string TEngagement::encode() const {
    return fields(assassin, engaged);
}
TEngagement TEngagement::decode(TFieldReader& f) {
    TEngagement e;
    e.assassin = TWho::decode(f, "assassin");
    e.engaged = f.readFlag("value");
    return e;
}

std::string TSelfSpellCast::encode() const {
    return fields(spell, caster);
}
TSelfSpellCast TSelfSpellCast::decode(TFieldReader& f) {
    TSelfSpellCast s;
    s.spell = readSpell(f);
    s.caster = TWho::decode(f, casterField);
    return s;
}

std::string TRangedSpellCast::encode() const {
    return fields(spell, caster, target, amount);
}
TRangedSpellCast TRangedSpellCast::decode(TFieldReader& f) {
    TRangedSpellCast s;
    s.spell = readSpell(f);
    s.caster = TWho::decode(f, casterField);
    s.target = TWho::decode(f, "target");
    s.amount = readAmount(f);
    return s;
}

std::string TTeleportCast::encode() const {
    return fields(spell, caster, column, row, bump);
}
TTeleportCast TTeleportCast::decode(TFieldReader& f) {
    TTeleportCast t;
    t.spell = readSpell(f);
    t.caster = TWho::decode(f, casterField);
    t.column = readColumn(f);
    t.row = readRow(f);
    t.bump = readBump(f);
    return t;
}

std::string TTrapLaid::encode() const {
    return fields(caster, amount, percent);
}
TTrapLaid TTrapLaid::decode(TFieldReader& f) {
    TTrapLaid t;
    t.caster = TWho::decode(f, casterField);
    t.amount = readAmount(f);
    t.percent = f.readInt(rolls::percentLow, rolls::percentHigh, "percent");
    return t;
}

std::string TFireballCast::encode() const {
    return fields(spell, caster, first, firstAmount, second, secondAmount, hasSecond);
}
// The flag for the second target comes last, so the second target's fields are read and
// range-checked even when there is none. Spell 2 by {0, 1} at {1, 0} for 5 points, with no second
// target, is 2~0~1~1~0~5~0~0~0~0.
TFireballCast TFireballCast::decode(TFieldReader& f) {
    TFireballCast b;
    b.spell = readSpell(f);
    b.caster = TWho::decode(f, casterField);
    b.first = TWho::decode(f, "first target");
    b.firstAmount = readAmount(f);
    b.second = TWho::decode(f, "second target");
    b.secondAmount = readAmount(f);
    b.hasSecond = f.readFlag("second target flag");
    return b;
}

std::string TSwordDrawn::encode() const {
    return fields(caster, drawn);
}
TSwordDrawn TSwordDrawn::decode(TFieldReader& f) {
    TSwordDrawn s;
    s.caster = TWho::decode(f, casterField);
    s.drawn = f.readFlag("flag");
    return s;
}

} // namespace sk::msg
