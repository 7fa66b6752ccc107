#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/board.h"
#include "game/spell.h"

namespace sk {

// Holy Symbol and Rune: an invisible trap on the caster's square that goes off on the next
// foe to enter it. Every cast lays a new trap object, which its square then owns; the trap
// of the caster's spell list only serves the menu entry.
class TStaticSpell : public TSameSquareSpell, public TTrap {
public:
    TStaticSpell(TSpellCaster& owner, const TSpellRow& row); // Holy Symbol or Rune
    ~TStaticSpell() override;
    bool canCast() const override;
    msg::TTrapLaid trapRecord() const; // "st"
    // The amount as laid: the victim's resistance halves it only when the trap trips.
    TOutcomes fairAmounts(const TCharacter& victim) const override;

    // Casting copy: casts `trap`, a new trap of the selected caster.
    static void castTrap(std::unique_ptr<TStaticSpell> trap);
    // Both copies: lays `trap`, whose amount and resistRoll are set, on its caster's square;
    // a foe already standing there sets it off at once.
    static void layTrap(std::unique_ptr<TStaticSpell> trap);
    // The spell-list trap is never laid itself: casting or resolving it lays a new trap of
    // the same kind (resolving with this trap's amount and resistRoll).
    void cast() override;
    void resolve() override;

    const TPlayer& layer() const override;
    void reveal() override;
    void trip(TCharacter& victim) override;
    // Draws the trap's symbol whoever laid it (true), or as the rules show it (false): to
    // its layer's side, and to both once revealed. A saved match's view of both sides.
    void showSymbolToAll(bool all);

    TNormalSquare* square = nullptr; // where the trap lies, once laid
    int glyphOffsetX = 27;
    int glyphOffsetY = 2;
    std::uint8_t resistRoll = 0; // the victim's resistance roll, drawn when the trap is cast
    bool revealed = false;       // shown to both sides by a Reveal or by going off

private:
    std::unique_ptr<TStaticSpell> newLikeThis() const;
    // Resolve steps 2 to 7: the glyph, the pictures and the sound of laying.
    void showLaying(TNormalSquare& where);

    TPicture glyphPicture_;
    int glyphId_ = 0; // the display's trap symbol, 0 before the trap is laid
    TDisplay* glyphDisplay_ = nullptr;
};

// A new trap of the caster, for one cast or one "st": Holy Symbol for a cleric, Rune
// otherwise.
std::unique_ptr<TStaticSpell> newTrapSpell(TSpellCaster& caster);

} // namespace sk
