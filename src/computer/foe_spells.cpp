#include "computer/foe_spells.h"

#include <algorithm>
#include <optional>

#include "game/fatal.h"
#include "game/messages.h"
#include "game/records.h"
#include "game/spell_table.h"

namespace sk {

namespace {

// A spell message's spell and caster, or a regain's caster (no spell).
struct TSeenCast {
    std::string_view code;
    int spell = -1;
    msg::TWho caster;
};

template <class R> TSeenCast castOf(std::string_view body) {
    const R r = msg::decodeBody<R>(body);
    return {R::code, r.spell, r.caster};
}

// Read with the game's own records, so the count reads each field where the game wrote it.
// Magic Sword's blow comes as a spell with one target ("rs"); the "sw" around it only shows
// the sword drawn and put back. Throws, as the game does, for a message the game refuses.
std::optional<TSeenCast> seenCast(std::string_view message) {
    const std::optional<TMessageParts> parts = splitMessage(message);
    if (!parts)
        return std::nullopt;
    const std::string_view code = parts->code, body = parts->body;
    if (code == msg::regain)
        return TSeenCast{code, -1, msg::decodeBody<msg::TRegain>(body).who};
    if (code == msg::rangedSpell)
        return castOf<msg::TRangedSpellCast>(body);
    if (code == msg::fireball)
        return castOf<msg::TFireballCast>(body);
    if (code == msg::teleport)
        return castOf<msg::TTeleportCast>(body);
    if (code == msg::selfSpell)
        return castOf<msg::TSelfSpellCast>(body);
    if (code == msg::trap)
        return TSeenCast{code, -1, msg::decodeBody<msg::TTrapLaid>(body).caster};
    return std::nullopt;
}

} // namespace

void TFoeSpellTally::read(std::string_view bytes, const std::array<TClassCode, 4>& classes) {
    try {
        reader_.receive(bytes, [&](std::string_view message) { apply(message, classes); });
    } catch (const TProtocolError&) {
        // More than the connection takes (a message too long): dropped, and the count reads
        // on from the next bytes.
        reader_ = TMessageReader();
    }
}

void TFoeSpellTally::spend(int character, TClassCode cls, int spell) {
    const int cost = spellCost(cls, spell);
    int& p = points_[static_cast<std::size_t>(character)];
    p = std::max(0, p - cost);
}

void TFoeSpellTally::apply(std::string_view message, const std::array<TClassCode, 4>& classes) {
    std::optional<TSeenCast> seen;
    try {
        seen = seenCast(message);
    } catch (const TProtocolError&) {
        return; // the game refuses it too, and the match ends there
    } catch (const TFatalError&) {
        return; // a field missing: the same
    }
    if (!seen || seen->caster.player != foePlayer_)
        return;
    const int character = seen->caster.character;
    const TClassCode cls = classes[static_cast<std::size_t>(character)];
    const std::string_view code = seen->code;
    const int spell = seen->spell;
    if (code == msg::regain) {
        int& p = points_[static_cast<std::size_t>(character)];
        p = std::min(kFull, p + 1);
    } else if (code == msg::trap) {
        ++trapsLaid_[static_cast<std::size_t>(character)]; // laid unseen: its cost is not counted
    } else {
        // A shield goes up unseen: what it cost stays unknown.
        if (code != msg::selfSpell || cls != TClassCode::sorceress || spell != sorceress::shield)
            spend(character, cls, spell);
    }
}

} // namespace sk
