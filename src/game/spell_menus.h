#pragma once

#include <vector>

#include "game/types.h"

namespace sk {

// How a spell menu entry starts its spell: the controller handler it is bound to.
enum class TSpellEntryKind {
    separator,
    aidHeal,             // cmAidHealItemClick
    friendlyOtherSquare, // FriendlyOtherSquareSpellItemClick
    hostileOtherSquare,  // HostileOtherSquareSpellItemClick
    self,                // SelfSpellItemClick
    magicSword,          // MagicSwordItemClick
    teleport,            // TeleportItemClick
    holySymbol,          // holySymbolItemClick
    rune,                // runeItemClick
};

// One entry of a spell menu. Its tag is the spell's index in the caster's list.
struct TSpellMenuEntry {
    const char* component; // empty for a separator
    const char* caption;
    int tag; // -1 for a separator
    TSpellEntryKind kind;
};

// The entries of a spell menu in the order the menu shows them, which is not the order of
// the spell list.
const std::vector<TSpellMenuEntry>& spellMenuEntries(TSpellMenu menu);
// The entry of the menu with the tag, or none.
const TSpellMenuEntry* spellMenuEntry(TSpellMenu menu, int tag);

} // namespace sk
