// The computer's odds against the rules. Every blow, shot, spell and heal between every pair
// of classes is played through the game once for every outcome of every roll it asks for, in
// the order the rules ask for them, and the chances of the damage (or healing) it did are
// compared with the odds the computer reasons with.
#include <map>

#include <gtest/gtest.h>

#include "computer/computer_odds.h"
#include "game/fixture.h"
#include "game/spell_table.h"

namespace sk::test {
namespace {

// An odometer over the rolls of a play: each roll the rules ask for beyond the played prefix
// starts at its lowest value, and `advance` moves to the next sequence of outcomes. The first
// rolls may be fixed instead.
class TEveryRoll : public TDice {
public:
    explicit TEveryRoll(std::vector<int> fixed = {}) : fixed_(std::move(fixed)) {}

    int uniform(int lo, int hi) override {
        if (fixedNext_ < fixed_.size())
            return fixed_[fixedNext_++];
        if (next_ == path_.size())
            path_.push_back({lo, hi, lo});
        const TRoll& r = path_[next_++];
        if (r.lo != lo || r.hi != hi)
            throw std::logic_error("a replayed play asked for another roll");
        return r.value;
    }
    // The chance of the sequence just played.
    double chance() const {
        double p = 1.0;
        for (const TRoll& r : path_)
            p /= r.hi - r.lo + 1;
        return p;
    }
    // False after the last sequence.
    bool advance() {
        next_ = fixedNext_ = 0;
        while (!path_.empty() && path_.back().value == path_.back().hi)
            path_.pop_back();
        if (path_.empty())
            return false;
        ++path_.back().value;
        return true;
    }

private:
    struct TRoll {
        int lo, hi, value;
    };
    std::vector<int> fixed_;
    std::size_t fixedNext_ = 0;
    std::vector<TRoll> path_;
    std::size_t next_ = 0;
};

// A copy of the game with the odometer's dice; otherwise as TCopy.
struct TTable {
    explicit TTable(TDice& dice)
        : game(TGameServices{display, display, dice, line, options, session}, true) {
        options.confirmMoves = false;
        options.autoEndTurn = false;
        game.addPlayer(TPlayerKind::user, "Ann", 0, 1, 0);
        game.addPlayer(TPlayerKind::other, "Bob", 1, 8, 1);
        game.assignPlayerRoles();
        game.createBoard();
    }

    // Puts a character on a square with life enough that no roll kills it, so every blow of
    // a fight lands.
    TCharacter& put(int player, TClassCode code, int column, int row) {
        TCharacter& c = game.players[static_cast<std::size_t>(player)]->addCharacter(
            player ? "Bob's" : "Ann's", static_cast<int>(code));
        c.showPicture(c.normalPicture);
        c.enterSquare(game.board().square(column, row), 1);
        c.maxLife = c.life = kLife;
        return c;
    }
    void beginTurn(TCharacter& actor) {
        game.currentPlayer = game.localPlayer;
        game.turnNumber = 1;
        for (TCharacter* c : game.localPlayer->characters)
            c->resetForTurn();
        actor.select();
    }

    static constexpr int kLife = 100;
    THeadlessDisplay display;
    TRecordingLine line;
    TOptions options;
    TRecordingSession session;
    TGame game;
};

// The chances of what `play` returns over every sequence of rolls it asks for.
template <class F> TOdds playEveryRoll(F play, std::vector<int> fixed = {}) {
    TEveryRoll dice(std::move(fixed));
    TOdds odds;
    do {
        const int points = play(dice);
        if (points < 0)
            throw std::logic_error("a play healed a foe or hurt a friend");
        odds.resize(std::max(odds.size(), static_cast<std::size_t>(points) + 1), 0.0);
        odds[static_cast<std::size_t>(points)] += dice.chance();
    } while (dice.advance());
    return odds;
}

void expectSameOdds(const TOdds& rules, const TOdds& computer) {
    for (std::size_t d = 0; d < std::max(rules.size(), computer.size()); ++d)
        EXPECT_NEAR(d < rules.size() ? rules[d] : 0.0, d < computer.size() ? computer[d] : 0.0,
                    1e-12)
            << d << " points";
}

std::string nameOf(TClassCode code) {
    return std::string(classRow(code).name);
}

// A fight in one square: the life the defender loses.
TOdds meleeByTheRules(TClassCode attacker, TClassCode defender) {
    return playEveryRoll([&](TDice& dice) {
        TTable t(dice);
        TCharacter& a = t.put(0, attacker, 4, 4);
        TCharacter& d = t.put(1, defender, 4, 4);
        t.beginTurn(a);
        a.fight();
        return TTable::kLife - d.life;
    });
}

TEST(ComputerOdds, EveryFightBetweenTwoClassesAsTheRulesPlayIt) {
    for (const TClassRow& a : classTable)
        for (const TClassRow& d : classTable) {
            SCOPED_TRACE(nameOf(a.code) + " strikes " + nameOf(d.code));
            expectSameOdds(meleeByTheRules(a.code, d.code), meleeOdds(a.code, d.code, false));
        }
}

bool hides(TClassCode code) {
    TScriptedDice none;
    TTable sample(none);
    return sample.put(0, code, 1, 1).asAssassin() != nullptr;
}

// An unseen attacker's fight: the surprise roll comes first. The percentile rolls are sorted
// by the blows they lead to on the same dice (a surprise or not), then one roll of each kind
// has its fights played out for every roll of the dice.
TEST(ComputerOdds, EverySurpriseFromHidingAsTheRulesPlayIt) {
    for (const TClassRow& a : classTable)
        for (const TClassRow& d : classTable) {
            if (!hides(a.code))
                continue;
            SCOPED_TRACE(nameOf(a.code) + " surprises " + nameOf(d.code));
            auto surprise = [&](TDice& dice) {
                TTable t(dice);
                TCharacter& c = t.put(0, a.code, 4, 4);
                TCharacter& foe = t.put(1, d.code, 4, 4);
                t.beginTurn(c);
                c.asAssassin()->becomeInvisible();
                c.fight();
                return TTable::kLife - foe.life;
            };
            std::map<int, std::pair<int, int>> kinds; // damage on sixes: rolls, one of them
            for (int roll = rolls::percentLow; roll <= rolls::percentHigh; ++roll) {
                TScriptedDice sixes{roll};
                for (int i = 0; i < 10; ++i)
                    sixes.push(rolls::dieFaces);
                kinds.try_emplace(surprise(sixes), 0, roll).first->second.first += 1;
            }
            TOdds rules;
            for (const auto& [sixes, kind] : kinds) {
                const TOdds fights = playEveryRoll(surprise, {kind.second});
                rules.resize(std::max(rules.size(), fights.size()), 0.0);
                for (std::size_t p = 0; p < fights.size(); ++p)
                    rules[p] +=
                        fights[p] * kind.first / (rolls::percentHigh - rolls::percentLow + 1);
            }
            expectSameOdds(rules, meleeOdds(a.code, d.code, true));
        }
}

TEST(ComputerOdds, EveryShotAsTheRulesPlayIt) {
    for (const TClassRow& a : classTable) {
        TScriptedDice none;
        TTable sample(none);
        if (!sample.put(0, a.code, 1, 1).asFighter()) {
            EXPECT_EQ(figures(a.code).missile, 0) << nameOf(a.code) << " cannot shoot";
            continue;
        }
        for (const TClassRow& d : classTable) {
            SCOPED_TRACE(nameOf(a.code) + " shoots " + nameOf(d.code));
            const TOdds rules = playEveryRoll([&](TDice& dice) {
                TTable t(dice);
                TCharacter& c = t.put(0, a.code, 2, 2);
                TCharacter& foe = t.put(1, d.code, 2 + missileRange, 2);
                t.beginTurn(c);
                c.asFighter()->shootAt(foe);
                return TTable::kLife - foe.life;
            });
            expectSameOdds(rules, missileOdds(a.code, d.code));
        }
    }
}

// Casts spell `index` of the selected caster through the controls at the character of
// `target` (its player, its index), or at its square when the spell asks for a square.
void castAt(TTable& t, TCharacter& caster, int index, int targetPlayer, int targetIndex) {
    TController controls(t.game);
    const TCharacter& target =
        *t.game.players[static_cast<std::size_t>(targetPlayer)]->character(targetIndex);
    controls.spellMenuItemClick(index);
    if (caster.actionState == actions::choosingSquareTarget)
        controls.squareGlassBtnClick(target.square->column * 10 + target.square->row);
    else if (caster.actionState == actions::choosingCharacterTarget)
        controls.charImageClick(targetPlayer, targetIndex);
}

struct TSpellCase {
    TClassCode caster;
    int index;
};

// The spells that harm with their own dice, from the spell table.
std::vector<TSpellCase> hostileDiceSpells() {
    std::vector<TSpellCase> out;
    for (const TClassRow& c : classTable)
        for (std::size_t i = 0; i < spellsOf(c.code).size(); ++i) {
            const TSpellRow& row = spellsOf(c.code)[i];
            if (row.dice > 0 && row.target == TSpellTarget::otherSquare &&
                !healsFriend(c.code, static_cast<int>(i)))
                out.push_back({c.code, static_cast<int>(i)});
        }
    return out;
}

TEST(ComputerOdds, EveryHostileSpellOnEveryClassAsTheRulesPlayIt) {
    const std::vector<TSpellCase> spells = hostileDiceSpells();
    ASSERT_FALSE(spells.empty());
    for (const auto& [caster, index] : spells)
        for (const TClassRow& d : classTable) {
            SCOPED_TRACE(std::string(spellRow(caster, index).name) + " on " + nameOf(d.code));
            EXPECT_EQ(spellRow(caster, index).dice, hostileSpellDice());
            const TOdds rules = playEveryRoll([&](TDice& dice) {
                TTable t(dice);
                TCharacter& c = t.put(0, caster, 2, 3);
                TCharacter& foe = t.put(1, d.code, 4, 3);
                t.beginTurn(c);
                castAt(t, c, index, 1, 0);
                if (c.asCaster()->spellPoints == TSpellCaster::fullSpellPoints)
                    throw std::logic_error("the spell was not cast");
                return TTable::kLife - foe.life;
            });
            expectSameOdds(rules, hostileSpellOdds(d.code));
        }
}

TEST(ComputerOdds, MagicSwordOnEveryClassAsTheRulesPlayIt) {
    for (const TClassRow& c : classTable) {
        const int index = spellIndexOf(c.code, "Magic Sword");
        if (index < 0)
            continue;
        for (const TClassRow& d : classTable) {
            SCOPED_TRACE(nameOf(c.code) + "'s sword on " + nameOf(d.code));
            const TOdds rules = playEveryRoll([&](TDice& dice) {
                TTable t(dice);
                TCharacter& s = t.put(0, c.code, 4, 4);
                TCharacter& foe = t.put(1, d.code, 4, 4);
                t.beginTurn(s);
                TController(t.game).spellMenuItemClick(index);
                if (s.asCaster()->spellPoints == TSpellCaster::fullSpellPoints)
                    throw std::logic_error("the sword was not drawn");
                return TTable::kLife - foe.life;
            });
            expectSameOdds(rules, magicSwordOdds(d.code));
        }
    }
}

// Each healing spell on a friend who lacks more than it can heal: the life it gains.
TEST(ComputerOdds, EveryHealAsTheRulesPlayIt) {
    int heals = 0;
    for (const TClassRow& c : classTable)
        for (std::size_t i = 0; i < spellsOf(c.code).size(); ++i) {
            const int index = static_cast<int>(i);
            if (!healsFriend(c.code, index))
                continue;
            const TSpellRow& row = spellRow(c.code, index);
            SCOPED_TRACE(std::string(row.name));
            ++heals;
            const bool here = row.target == TSpellTarget::sameSquare;
            const TOdds rules = playEveryRoll([&](TDice& dice) {
                TTable t(dice);
                TCharacter& healer = t.put(0, c.code, 2, 3);
                TCharacter& friendly = t.put(0, TClassCode::knight, 2 + row.range, 3);
                t.put(1, TClassCode::knight, 8, 8);
                TCharacter& patient = here ? healer : friendly;
                patient.life = 1;
                t.beginTurn(healer);
                castAt(t, healer, index, 0, here ? 0 : 1);
                return patient.life - 1;
            });
            expectSameOdds(rules, healOdds(row.dice));
        }
    EXPECT_GT(heals, 0);
}

} // namespace
} // namespace sk::test
