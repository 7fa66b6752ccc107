#pragma once

#include <cstdint>
#include <string>

#include "game/types.h"

namespace sk {

class TSpellCaster;
class TCharacter;

// The shared part of every spell: its constants, its caster and its menu entry.
class TSpell {
public:
    explicit TSpell(TSpellCaster& owner) : caster(owner) {}
    virtual ~TSpell() = default;
    TSpell(const TSpell&) = delete;
    TSpell& operator=(const TSpell&) = delete;

    virtual bool canCast() const;
    void setMenuEnabled(bool enabled);
    virtual void cast() = 0;
    virtual std::string buildSpellMessage() const = 0;
    virtual void resolve() = 0;
    std::string buildHint() const;
    virtual bool isTeleport() const { return false; }

    std::string name;
    std::int8_t spellIndex = 0;
    std::uint8_t spellCost = 0;
    std::uint8_t spellRange = 0;
    bool isPrivate = false;
    std::string castSound;
    TSpellCaster& caster;
    TSpellMenu menu = TSpellMenu::none; // the menu holding the entry; none for a trap
    std::int16_t targetCursor = cursors::crosshair;
    std::string description;
};

} // namespace sk
