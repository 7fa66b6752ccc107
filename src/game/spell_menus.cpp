/*
 * Holds the two spell menus as fixed tables and finds entries in them by tag. Table order is
 * display order, while the tag ties an entry to its spell's position in the caster's list. The
 * tags therefore have to change together with the order in buildSpellList.
 */
#include "game/spell_menus.h"

namespace sk {

namespace {
using K = TSpellEntryKind;
constexpr TSpellMenuEntry kSeparator{"", "-", -1, K::separator};
} // namespace

const std::vector<TSpellMenuEntry>& spellMenuEntries(TSpellMenu menu) {
    // The tables are built on the first call and live until the program ends, so references and
    // entry pointers handed out stay valid.
    static const std::vector<TSpellMenuEntry> cleric = {
        {"cpmFirstAidItem", "&First Aid", 0, K::aidHeal},
        {"cpmSendAidItem", "&Send Aid", 1, K::friendlyOtherSquare},
        {"cpmHealItem", "&Heal", 2, K::aidHeal},
        {"cpmSendHealItem", "S&end Heal", 3, K::friendlyOtherSquare},
        {"cpmLifeDrainItem", "&Life Drain", 7, K::hostileOtherSquare},
        kSeparator,
        {"cpmRevealItem", "&Reveal", 5, K::self},
        {"cpmHolySymbolItem", "H&oly Symbol", 4, K::holySymbol},
        {"cpmSpeedItem", "S&peed", 6, K::self},
    };
    static const std::vector<TSpellMenuEntry> sorceress = {
        {"spmMagicSwordItem", "&Magic Sword", 0, K::magicSword},
        {"spmMagicShieldItem", "Magic &Shield", 1, K::self},
        {"spmFireballItem", "&Fireball", 5, K::hostileOtherSquare},
        {"spmTeleportItem", "&Teleport", 6, K::teleport},
        {"spmLightningBoltItem", "&Lightning Bolt", 7, K::hostileOtherSquare},
        kSeparator,
        {"spmRevealItem", "&Reveal", 3, K::self},
        {"spmRuneItem", "R&une", 2, K::rune},
        {"spmSpeedItem", "S&peed", 4, K::self},
    };
    static const std::vector<TSpellMenuEntry> none;
    switch (menu) {
    case TSpellMenu::cleric:
        return cleric;
    case TSpellMenu::sorceress:
        return sorceress;
    default:
        // Another menu value gets an empty list, so callers can loop without a check.
        return none;
    }
}

const TSpellMenuEntry* spellMenuEntry(TSpellMenu menu, int tag) {
    // Separators carry tag -1; without this test a search for -1 would return one.
    if (tag < 0)
        return nullptr;
    for (const TSpellMenuEntry& e : spellMenuEntries(menu))
        if (e.tag == tag)
            return &e;
    return nullptr;
}

} // namespace sk
