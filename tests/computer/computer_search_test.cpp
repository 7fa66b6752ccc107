// The search's play-outs follow the rules as the computer reasons with them, and the search
// itself: it escapes when cornered and answers the same for the same seed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "computer/computer_odds.h"
#include "computer/computer_rollout.h"
#include "computer/computer_search.h"
#include "computer/computer_user.h"
#include "computer/computer_view.h"
#include "game/fixture.h"
#include "game/spell.h"
#include "game/spell_table.h"

namespace sk::test {
namespace {

using TKind = TComputerChoice::TKind;

TSeenCharacter rolloutPiece(bool own, int index, TClassCode cls, int column, int row) {
    TSeenCharacter c;
    c.player = own ? 0 : 1;
    c.index = index;
    c.cls = cls;
    c.life = 20;
    c.alive = c.placed = c.ready = true;
    c.own = own;
    c.column = column;
    c.row = row;
    c.moveRange = c.movesLeft = figures(cls).moveRange;
    c.spellPoints = own && (cls == TClassCode::cleric || cls == TClassCode::sorceress) ? 20 : 0;
    return c;
}

// A knight and a cleric against a knight and a sorceress, all in sight, nothing hidden.
TRolloutWorld twoAgainstTwo() {
    TComputerView v;
    v.me = 0;
    v.turn = 10;
    v.own = {rolloutPiece(true, 0, TClassCode::knight, 4, 4),
             rolloutPiece(true, 1, TClassCode::cleric, 4, 5)};
    v.foes = {rolloutPiece(false, 0, TClassCode::knight, 4, 4),
              rolloutPiece(false, 1, TClassCode::sorceress, 6, 5)};
    TSeededRandom random(1);
    TRolloutWorld w = sampleWorld(v, TLastSeen{}, random);
    w.foeShieldUp = {};
    return w;
}

TComputerChoice choiceOf(TKind kind, int character, int tag, int targetIndex, int column = 0,
                         int row = 0) {
    TComputerChoice c;
    c.kind = kind;
    c.character = character;
    c.tag = tag;
    c.targetPlayer = kind == TKind::spellAtCharacter && tag <= 3 ? 0 : 1;
    c.targetIndex = targetIndex;
    c.column = column;
    c.row = row;
    return c;
}

// Over many dice the rules hold every time: what a blow takes, a drain gives back; a heal
// stops at the maximum; a hidden shield turns the blow and is seen from then on; a kill
// takes the piece off the board; a spell costs its points; a character acts once.
TEST(RolloutWorld, PlaysTheRulesWithEveryRoll) {
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        TSeededRandom dice(seed);
        {
            TRolloutWorld w = twoAgainstTwo();
            w.view.own[1].life = 12;
            w.view.own[1].column = 6; // beside nobody, three squares from the sorceress
            w.play(true, choiceOf(TKind::spellAtCharacter, 1, 7, 1), dice); // Life Drain
            const int lost = 20 - w.view.foes[1].life, gained = w.view.own[1].life - 12;
            EXPECT_EQ(gained, std::min(lost, 8)) << seed;
            EXPECT_EQ(w.view.own[1].spellPoints, 15) << seed;
            EXPECT_FALSE(w.view.own[1].ready) << seed;
            const TSeenCharacter before = w.view.foes[1];
            w.play(true, choiceOf(TKind::spellAtCharacter, 1, 7, 1), dice); // already acted
            EXPECT_EQ(w.view.foes[1].life, before.life) << seed;
        }
        {
            TRolloutWorld w = twoAgainstTwo();
            w.view.own[0].life = 17;
            w.play(true, choiceOf(TKind::spellAtCharacter, 1, 2, 0), dice); // Heal, three dice
            EXPECT_EQ(w.view.own[0].life, 20) << seed;
        }
        {
            TRolloutWorld w = twoAgainstTwo();
            w.foeShieldUp[1] = true;
            w.view.own[0].column = 6;
            w.view.own[0].row = 5;
            w.play(true, choiceOf(TKind::fight, 0, -1, 1), dice);
            EXPECT_EQ(w.view.foes[1].life, 20) << seed;
            EXPECT_TRUE(w.view.foes[1].shielded) << seed; // now seen
        }
        {
            TRolloutWorld w = twoAgainstTwo();
            w.view.foes[0].life = 1;
            w.play(true, choiceOf(TKind::fight, 0, -1, 0), dice);
            if (w.view.foes[0].life == 0) {
                EXPECT_FALSE(w.view.foes[0].alive) << seed;
                EXPECT_FALSE(w.view.foes[0].placed) << seed;
            } else {
                EXPECT_EQ(w.view.foes[0].life, 1) << seed; // a miss
            }
        }
    }
}

// A side's turn begins: its pieces are ready again and its shields drop; the other side's
// stay as they are.
TEST(RolloutWorld, ATurnReadiesOneSideAndEndsItsShields) {
    TRolloutWorld w = twoAgainstTwo();
    TSeededRandom dice(3);
    w.play(false, choiceOf(TKind::spellSelf, 1, 1, -1), dice); // the foe sorceress shields
    EXPECT_TRUE(w.foeShieldUp[1]);
    EXPECT_FALSE(w.view.foes[1].shielded); // hidden from the searching side
    EXPECT_FALSE(w.foeView().own[1].ready);
    w.beginTurn(true);
    EXPECT_TRUE(w.foeShieldUp[1]);
    w.beginTurn(false);
    EXPECT_FALSE(w.foeShieldUp[1]);
    EXPECT_TRUE(w.foeView().own[1].ready);
}

// An unseen foe is placed somewhere its last sighting allows, and not seen in the sample.
TEST(RolloutWorld, PlacesAnUnseenFoeNearItsLastSighting) {
    TComputerView v;
    v.turn = 12;
    v.own = {rolloutPiece(true, 0, TClassCode::knight, 1, 1)};
    v.foes = {rolloutPiece(false, 0, TClassCode::assassin, 0, 0)};
    v.foes[0].placed = false;
    TLastSeen seen{};
    seen[0] = {6, 6, 11};
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        TSeededRandom random(seed);
        const TRolloutWorld w = sampleWorld(v, seen, random);
        const TSeenCharacter& a = w.view.foes[0];
        EXPECT_FALSE(a.placed) << seed;
        EXPECT_LE(std::max(std::abs(a.column - 6), std::abs(a.row - 6)), 2) << seed;
    }
}

// A wounded sorceress sharing her square with a foe knight gets out: by Teleport, Speed or
// a walk, never staying where the knight strikes first.
TEST(ComputerSearch, AWoundedSorceressBesideAKnightEscapes) {
    TCopy copy;
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 4, 4);
    sue.life = 6;
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 4, 4);
    copy.beginLocalTurn();
    sue.spellPoints = 12;
    sue.select();
    TComputerUser computer(copy.game, copy.display.model(), TComputerSkill::expert, 5);
    computer.setThinkLimits({1e9, 100});
    const TComputerChoice c = computer.decide();
    const bool away =
        (c.kind == TKind::teleport || c.kind == TKind::move) && !(c.column == 4 && c.row == 4);
    const bool speed = c.kind == TKind::spellSelf && c.tag == 4;
    EXPECT_TRUE(away || speed) << "kind " << static_cast<int>(c.kind) << " tag " << c.tag;
}

// The search is a function of its job: the same seed gives the same answer, whatever the
// game's dice are doing meanwhile.
TEST(ComputerSearch, AnswersTheSameForTheSameSeed) {
    TCopy copy;
    copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 3);
    copy.put(copy.joiner(), TClassCode::sorceress, "Mab", 6, 6);
    copy.beginLocalTurn();
    cy.life = 9;
    const TComputerView view = observe(copy.game, copy.display.model());
    const TSearchJob job(view, TLastSeen{}, TComputerSkill::expert, -1, 77, {1e9, 60});
    const std::optional<TComputerChoice> first = searchChoice(job);
    ASSERT_TRUE(first);
    for (int i = 0; i < 3; ++i) {
        const std::optional<TComputerChoice> again = searchChoice(job);
        ASSERT_TRUE(again);
        EXPECT_EQ(again->kind, first->kind);
        EXPECT_EQ(again->character, first->character);
        EXPECT_EQ(again->tag, first->tag);
        EXPECT_EQ(again->targetIndex, first->targetIndex);
        EXPECT_EQ(again->column, first->column);
        EXPECT_EQ(again->row, first->row);
    }
}

// The position of the test above, as a job with the given limits.
TSearchJob fourPieceJob(TCopy& copy, TComputerSkill skill, TThinkLimits limits) {
    copy.put(copy.host(), TClassCode::knight, "Kay", 3, 3);
    TCharacter& cy = copy.put(copy.host(), TClassCode::cleric, "Cy", 2, 5);
    copy.put(copy.joiner(), TClassCode::knight, "Lot", 5, 3);
    copy.put(copy.joiner(), TClassCode::sorceress, "Mab", 6, 6);
    copy.beginLocalTurn();
    cy.life = 9;
    return TSearchJob(observe(copy.game, copy.display.model()), TLastSeen{}, skill, -1, 77, limits);
}

// Without a count of worlds the search samples until the time is up, by a clock that moves
// on a fixed step each time it is read: it uses the bound (Average a third of it) and stops
// within 5 % of it, whatever a world costs; with a count, it samples that many.
TEST(ComputerSearch, SamplesUntilTheTimeIsUpAndStopsOnTime) {
    struct TCase {
        TComputerSkill skill;
        double step;  // clock microseconds per reading
        double limit; // the think time
        double used;  // what the skill takes of it
    };
    for (const TCase& c : {TCase{TComputerSkill::expert, 60.0, 100'000.0, 100'000.0},
                           TCase{TComputerSkill::expert, 900.0, 100'000.0, 100'000.0},
                           TCase{TComputerSkill::average, 60.0, 90'000.0, 30'000.0}}) {
        TCopy copy;
        const TSearchJob job = fourPieceJob(copy, c.skill, {c.limit, 0});
        double t = 0.0;
        TSearchStats stats;
        ASSERT_TRUE(searchChoice(job, nullptr, &stats, [&] { return t += c.step; }));
        SCOPED_TRACE(c.step);
        EXPECT_LE(stats.micros, 1.05 * c.used);
        EXPECT_GE(stats.micros, 0.9 * c.used) << stats.worlds << " worlds";
        EXPECT_GT(stats.worlds, 1);
    }
    // A clock so coarse that not one world fits: the search still answers from the scores in
    // the view, over the bound by no more than the play-out and the reading it stopped at.
    {
        TCopy copy;
        TSearchStats stats;
        double t = 0.0;
        const TSearchJob job = fourPieceJob(copy, TComputerSkill::expert, {100'000.0, 0});
        ASSERT_TRUE(searchChoice(job, nullptr, &stats, [&] { return t += 15'000.0; }));
        EXPECT_EQ(stats.worlds, 0);
        EXPECT_LE(stats.micros, 100'000.0 + 2 * 15'000.0) << "one play-out and a reading over";
    }
    TCopy copy;
    TSearchStats stats;
    double t = 0.0;
    ASSERT_TRUE(searchChoice(fourPieceJob(copy, TComputerSkill::expert, TThinkLimits::ofWorlds(37)),
                             nullptr, &stats, [&] { return t += 1.0; }));
    EXPECT_EQ(stats.worlds, 37);
}

// The computer names the spells by their index in the caster's list: each name must stand
// for the game's own spell.
TEST(SpellTable, IndexNamesNameTheCastersOwnSpells) {
    TCopy copy;
    auto& cy = copy.put<TSpellCaster>(copy.host(), TClassCode::cleric, "Cy", 1, 3);
    auto& sue = copy.put<TSpellCaster>(copy.host(), TClassCode::sorceress, "Sue", 1, 4);
    const std::pair<int, const char*> clericNames[] = {{cleric::firstAid, "First Aid"},
                                                       {cleric::sendAid, "Send Aid"},
                                                       {cleric::heal, "Heal"},
                                                       {cleric::sendHeal, "Send Heal"},
                                                       {cleric::holySymbol, "Holy Symbol"},
                                                       {cleric::reveal, "Reveal"},
                                                       {cleric::speed, "Speed"},
                                                       {cleric::lifeDrain, "Life Drain"}};
    const std::pair<int, const char*> sorceressNames[] = {{sorceress::magicSword, "Magic Sword"},
                                                          {sorceress::shield, "Magic Shield"},
                                                          {sorceress::rune, "Rune"},
                                                          {sorceress::reveal, "Reveal"},
                                                          {sorceress::speed, "Speed"},
                                                          {sorceress::fireball, "Fireball"},
                                                          {sorceress::teleport, "Teleport"},
                                                          {sorceress::lightning, "Lightning Bolt"}};
    const auto check = [](const TSpellCaster& caster, const auto& names) {
        ASSERT_EQ(caster.spells.size(), std::size(names));
        for (const auto& [tag, name] : names) {
            SCOPED_TRACE(name);
            EXPECT_EQ(caster.spells[static_cast<std::size_t>(tag)]->name, name);
        }
    };
    check(cy, clericNames);
    check(sue, sorceressNames);
}

} // namespace
} // namespace sk::test
