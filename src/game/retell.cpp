// The other copy's status lines arrive in English. This copy retells one in its reader's
// language when it is a sentence the sender's characters could have sent in this state of
// the game: the names come from the game itself, never from the received text.
#include <string>
#include <vector>

#include "game/caster.h"
#include "game/character.h"
#include "game/game.h"
#include "game/player.h"
#include "game/rule_texts.h"
#include "game/spell.h"

namespace sk {

namespace {

// Every character of the match, and none: whom an action can name.
std::vector<const TCharacter*> everyone(const TGame& game) {
    std::vector<const TCharacter*> all{nullptr};
    for (int p = 0; p < static_cast<int>(game.players.size()); ++p)
        for (int c = 0; c < charactersPerSide; ++c)
            if (const TCharacter* ch = game.players[static_cast<std::size_t>(p)]->character(c))
                all.push_back(ch);
    return all;
}

// The actions a character of its class announces with a status line.
std::vector<int> announcedActions(const TCharacter& c) {
    std::vector<int> states{actions::fighting, actions::partingShot, actions::gotAway};
    if (c.asAssassin())
        states.insert(states.end(), {actions::surprise, actions::surpriseFailed});
    if (c.asFighter())
        states.push_back(actions::shooting);
    return states;
}

// One reading of a received line: the character, the action, whom it names and the spell.
struct TReading {
    const TCharacter* actor = nullptr;
    int state = actions::none;
    const TCharacter* other = nullptr;
    const TSpell* spell = nullptr;
    bool privateSpell = false;
};

std::string describe(const TReading& r, const ICatalogue& in) {
    if (r.privateSpell)
        return r.actor->characterPrefix(in) + say(in, texts::castsASpell);
    return r.actor->describeAction(in, r.state, r.other, r.spell);
}

bool readSpells(const TSpellCaster& caster, const std::string& line,
                const std::vector<const TCharacter*>& all, TReading& r) {
    const ICatalogue& en = englishCatalogue();
    r.privateSpell = true;
    if (describe(r, en) == line)
        return true;
    r.privateSpell = false;
    for (const auto& spell : caster.spells) {
        r.spell = spell.get();
        r.state = actions::castingOnSquare;
        if (describe(r, en) == line)
            return true;
        r.state = actions::castingOnCharacter;
        for (const TCharacter* other : all)
            if (other && (r.other = other, describe(r, en) == line))
                return true;
    }
    return false;
}

bool read(const TCharacter& actor, const std::string& line,
          const std::vector<const TCharacter*>& all, TReading& r) {
    const ICatalogue& en = englishCatalogue();
    if (!line.starts_with(actor.characterPrefix(en)))
        return false;
    r = TReading{&actor};
    for (const int state : announcedActions(actor)) {
        r.state = state;
        for (const TCharacter* other : all)
            if (r.other = other, describe(r, en) == line)
                return true;
    }
    r = TReading{&actor};
    const TSpellCaster* caster = actor.asCaster();
    return caster && readSpells(*caster, line, all, r);
}

} // namespace

std::string TGame::retold(const TPlayer& sender, const std::string& received) const {
    if (texts_ == &englishCatalogue())
        return received;
    const std::vector<const TCharacter*> all = everyone(*this);
    for (int c = 0; c < charactersPerSide; ++c) {
        TReading r;
        if (const TCharacter* actor = sender.character(c); actor && read(*actor, received, all, r))
            return describe(r, texts());
    }
    return received;
}

} // namespace sk
