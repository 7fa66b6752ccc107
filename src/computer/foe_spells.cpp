#include "computer/foe_spells.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/fields.h"
#include "game/messages.h"
#include "game/spell_table.h"

namespace sk {

namespace {

constexpr std::size_t kLongestMessage = 64 * 1024;

// The fields of one message, its code first.
std::vector<std::string_view> split(std::string_view message) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (at < message.size()) {
        const std::size_t end = std::min(message.find(fieldDelimiter, at), message.size());
        out.push_back(message.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

std::optional<int> field(const std::vector<std::string_view>& f, std::size_t i) {
    return i < f.size() ? parseStrictInt(f[i]) : std::nullopt;
}

} // namespace

void TFoeSpellTally::read(std::string_view bytes, const std::array<TClassCode, 4>& classes) {
    pending_.append(bytes);
    std::size_t start = 0;
    for (std::size_t end = pending_.find(messageTerminator); end != std::string::npos;
         end = pending_.find(messageTerminator, start)) {
        apply(std::string_view(pending_).substr(start, end - start), classes);
        start = end + 1;
    }
    pending_.erase(0, start);
    // Longer than the connection lets a message be: not a message, and not to be kept.
    if (pending_.size() > kLongestMessage)
        pending_.clear();
}

void TFoeSpellTally::spend(int character, TClassCode cls, int spell) {
    const int cost = spellCost(cls, spell);
    int& p = points_[static_cast<std::size_t>(character)];
    p = std::max(0, p - cost);
}

// Each spell message names the spell, then the caster; a regain names the caster alone.
// Magic Sword's blow comes as a spell with one target ("rs"); the "sw" around it only shows
// the sword drawn and put back.
void TFoeSpellTally::apply(std::string_view message, const std::array<TClassCode, 4>& classes) {
    const std::vector<std::string_view> f = split(message);
    if (f.empty())
        return;
    const std::string_view code = f[0];
    const bool spellFirst = code == msg::rangedSpell || code == msg::fireball ||
                            code == msg::teleport || code == msg::selfSpell;
    const std::size_t who = spellFirst ? 2 : 1;
    const std::optional<int> player = field(f, who), character = field(f, who + 1);
    if (player != foePlayer_ || !character || *character < 0 || *character > 3)
        return;
    const TClassCode cls = classes[static_cast<std::size_t>(*character)];
    if (code == msg::regain) {
        int& p = points_[static_cast<std::size_t>(*character)];
        p = std::min(20, p + 1);
    } else if (spellFirst) {
        const int spell = field(f, 1).value_or(-1);
        // A shield goes up unseen: what it cost stays unknown.
        if (code != msg::selfSpell || cls != TClassCode::sorceress || spell != sorceress::shield)
            spend(*character, cls, spell);
    }
}

} // namespace sk
