/*
 * Plays a computer's side as a series of single clicks. On each call, choose() resets what belongs
 * to an old turn, counts the click, builds a view through look() and lets next() turn it into a
 * click, which act() passes to the controller when there is one. A choice can take several clicks:
 * committed_ and planned_ carry it over the selection of its character, pending_ over aiming or
 * walking. A search runs either inside the click or outside it, where searchJob() gives out the
 * work and supply() must bring the answer before that same click is chosen.
 */
#include "computer/computer_user.h"

#include <algorithm>
#include <cctype>

#include "computer/arena_players.h"
#include "computer/computer_odds.h"
#include "computer/computer_plan.h"
#include "computer/computer_search.h"
#include "game/board.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/controller.h"
#include "game/game.h"
#include "game/spell_self.h"
#include "game/spell_table.h"
#include "view/headless_display.h"

namespace sk {

// parseSkill() compares against these names, so changing one also changes the text it accepts.
const char* skillName(TComputerSkill skill) {
    switch (skill) {
    case TComputerSkill::novice:
        return "Novice";
    case TComputerSkill::expert:
        return "Expert";
    default:
        return "Average";
    }
}

// The whole text must match a skill's name, in upper or lower case: "eXpert" is taken, while "
// expert" with a leading space gives none.
std::optional<TComputerSkill> parseSkill(const std::string& text) {
    std::string lower;
    // tolower is defined only for unsigned char values and EOF, so a char that may be negative is
    // converted first.
    for (char ch : text)
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (TComputerSkill s :
         {TComputerSkill::novice, TComputerSkill::average, TComputerSkill::expert}) {
        std::string name = skillName(s);
        for (char& ch : name)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (name == lower)
            return s;
    }
    return std::nullopt;
}

namespace {

using TKind = TComputerChoice::TKind;
using TControl = TUserClick::TControl;

// What the two numbers mean depends on the control: a step in columns and rows for a move button,
// player and index for a glyph, a point for the board overlay, a tag for a spell or a square
// target.
TUserClick click(TControl control, int first = 0, int second = 0) {
    TUserClick c;
    c.control = control;
    c.first = first;
    c.second = second;
    return c;
}
// Click 400 of a turn is still played as usual; click 401 ends the turn.
constexpr int kMaxClicksPerTurn = 400;
// Twelve selections of another character are allowed in a turn; a thirteenth ends it.
constexpr int kMaxSwitchesPerTurn = 12;

// Thinking time is the thread's CPU time: the machines are shared, and wall time would count
// the other programs.
double threadMicros() {
    return threadCpuMicros();
}

} // namespace

// Keeps pointers to the display and the controller, so both must outlive this object. Only a
// player built this way reads the received messages and can act().
TComputerUser::TComputerUser(TGame& game, THeadlessDisplay& display, TController& controller,
                             TComputerSkill skill, std::uint64_t seed)
    : TComputerUser(game, display.model(), skill, seed) {
    display_ = &display;
    controller_ = &controller;
}

// The same seed gives the same draws, but not those of a generator started with the plain seed, as
// it is mixed with a constant here.
TComputerUser::TComputerUser(const TGame& game, const TWindowModel& model, TComputerSkill skill,
                             std::uint64_t seed)
    : game_(game), model_(model), skill_(skill), random_(seed ^ 0xC0FFEE5EEDULL) {}

bool TComputerUser::canAct() const {
    return game_.localTurn() && !game_.processingMessage && !game_.gameOver;
}

// The received messages not yet counted, when there is a display that keeps them.
void TComputerUser::readReceived() {
    if (!display_ || !foeSpells_)
        return;
    // linesRead_ outlives the call, so a line is counted once. Lines that came in before
    // foeSpells_ existed are not lost, as the early return leaves the index alone. The list may
    // only grow: after a clearing, new lines would be skipped up to the old count.
    for (; linesRead_ < display_->receivedLines.size(); ++linesRead_)
        foeSpells_->read(display_->receivedLines[linesRead_], foeClasses_);
}

// Gives -1 while no count is kept, as without a display or before the first look().
int TComputerUser::countedFoeSpellPoints(int character) {
    readReceived();
    return foeSpells_ ? foeSpells_->points(character) : -1;
}

// The view, with where each foe was last seen and what its casters have left to spend.
TComputerView TComputerUser::look() {
    TComputerView view = observe(game_, model_);
    // Made on the first look, when the view tells which side is the foe's. The classes must be
    // filled in before readReceived(), which passes them on with the lines.
    if (display_ && !foeSpells_) {
        foeSpells_.emplace(1 - view.me);
        for (const TSeenCharacter& f : view.foes)
            if (f.index >= 0 && f.index < 4)
                foeClasses_[static_cast<std::size_t>(f.index)] = f.cls;
    }
    readReceived();
    markSuspectedTraps(view);
    // A foe out of sight keeps its old entry, so lastSeen_ holds the column, row and turn of the
    // last sighting. Column 0 means there has been none.
    for (TSeenCharacter& f : view.foes) {
        if (f.placed && f.index >= 0 && f.index < 4)
            lastSeen_[static_cast<std::size_t>(f.index)] = {f.column, f.row, view.turn};
        if (foeSpells_ && isCaster(f.cls))
            f.spellPoints = foeSpells_->points(f.index);
    }
    return view;
}

// A trap the messages show a foe caster laying lies on its square, where it was last seen
// (laying it was its action). A square an own character stands on is clear: a trap there has
// gone off. Shown traps are the view's own.
void TComputerUser::markSuspectedTraps(TComputerView& view) {
    for (const TSeenCharacter& f : view.foes) {
        if (!foeSpells_ || f.index < 0 || f.index >= 4 || !isCaster(f.cls))
            continue;
        const auto i = static_cast<std::size_t>(f.index);
        const auto& seen = lastSeen_[i];
        const int column = f.placed ? f.column : seen[0], row = f.placed ? f.row : seen[1];
        const int laid = foeSpells_->trapsLaid(f.index);
        // trapsLaid() is compared with the count already handled: when it goes from 1 to 2 the
        // caster's square is marked once, and the next look, still at 2, marks nothing. Two traps
        // laid between looks mark one square.
        if (laid > trapsMarked_[i] && column != 0)
            suspectTrap_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = true;
        // Taken over even when no square was known, so that an old trap is not put down later to
        // wherever the caster next appears.
        trapsMarked_[i] = laid;
    }
    // Has to follow the marking above, so that an own character's square ends up clear even if it
    // was marked in this very look.
    for (const TSeenCharacter& o : view.own)
        if (o.alive && o.placed)
            suspectTrap_[static_cast<std::size_t>(o.column)][static_cast<std::size_t>(o.row)] =
                false;
    // Squares are numbered from 1 to 8. A trap the view shows is left out of the view's suspicions
    // only; the suspicion itself stays in suspectTrap_.
    for (std::size_t c = 1; c <= 8; ++c)
        for (std::size_t r = 1; r <= 8; ++r)
            view.suspectTrap[c][r] = suspectTrap_[c][r] && !view.foeTrap[c][r];
}

// A Reveal shows every foe trap within its reach: the suspicions there are spent.
void TComputerUser::clearSuspicionsAround(int column, int row) {
    // The distance is the larger of the column and row gaps, so the cleared area is a square
    // around the caster, cut off at the board's edge.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            if (std::max(std::abs(c - column), std::abs(r - row)) <= TReveal::reach)
                suspectTrap_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)] = false;
}

// Keeps one entry for each click and one sum for each turn. The sum's back() relies on the first
// click of a turn having pushed an entry, so timedTurn_ must differ from the turn number at the
// first call.
void TComputerUser::recordTime(double micros) {
    decisionMicros_.push_back(micros);
    if (timedTurn_ != game_.turnNumber) {
        timedTurn_ = game_.turnNumber;
        turnMicros_.push_back(0.0);
    }
    turnMicros_.back() += micros;
}

// The best of the choices, as this skill sees it: a little noise, now and then a blunder.
const TComputerChoice* TComputerUser::pick(const std::vector<TComputerChoice>& choices) {
    // The pointer returned leads into the caller's vector and is good only as long as that vector
    // lives unchanged.
    if (choices.empty())
        return nullptr;
    // With an arena style the default tuning replaces that of the skill.
    static constexpr TSkillTuning exact{};
    const TSkillTuning& tune = style_ != TArenaStyle::none ? exact : tuning(skill_);
    // A blunder of 0.25 comes up when the draw from 0 to 999 is below 250, and then takes any
    // choice with equal chance, the best included. With no blunder set, no number is drawn.
    if (tune.blunder > 0.0 && random_.uniform(0, 999) < static_cast<int>(tune.blunder * 1000))
        return &choices[static_cast<std::size_t>(
            random_.uniform(0, static_cast<int>(choices.size()) - 1))];
    const TComputerChoice* best = nullptr;
    double bestScore = 0.0;
    for (const TComputerChoice& c : choices) {
        // The draw becomes a factor from -1 to 1: with a noise of 2, a draw of 1500 adds 1 point.
        // A number is drawn for each choice even without noise, so the length of the list shifts
        // all later draws.
        const double s = c.score + tune.noise * (random_.uniform(0, 2000) - 1000) / 1000.0;
        // Strictly greater, so the earlier of two equal choices wins.
        if (!best || s > bestScore) {
            best = &c;
            bestScore = s;
        }
    }
    return best;
}

// The choices of a character, or its moves when it is in the middle of one, scored by this
// skill or by the rules of one of the arena's players.
std::vector<TComputerChoice> TComputerUser::scored(const TComputerView& view,
                                                   const TSeenCharacter& c, bool moving) {
    // The list itself is always made with the skill's tuning; an arena style comes in only through
    // the scoring that follows.
    std::vector<TComputerChoice> out = moving ? movesFor(view, tuning(skill_), lastSeen_, c)
                                              : choicesFor(view, tuning(skill_), lastSeen_, c);
    scoreAsArenaPlayer(style_, view, c, out);
    return out;
}

// Over all ready characters: the one whose best choice gains most over doing nothing.
std::optional<TComputerChoice> TComputerUser::chooseAcross(const TComputerView& view) {
    const TSkillTuning& tune = tuning(skill_);
    std::optional<TComputerChoice> best;
    double bestGain = 0.0;
    for (const TSeenCharacter& c : view.own) {
        // A committed character shuts out the others until the commitment is dropped.
        if (committed_ >= 0 && c.index != committed_)
            continue;
        // Without ordering it acts with whichever character the game selected.
        if (!tune.ordering && view.selected >= 0 && c.index != view.selected)
            continue;
        const std::vector<TComputerChoice> choices = scored(view, c, false);
        const TComputerChoice* p = pick(choices);
        if (!p)
            continue;
        // Gains are compared, not scores: a character at 7 against 5 for waiting gains 2 and loses
        // to one at 4 against 1, which gains 3. The score here is without noise, so a noisy pick
        // may even have a negative gain. It needs the choice of doing nothing to come first in the
        // list.
        const double gain = p->score - choices.front().score; // the first is doing nothing
        // The small margin leaves near ties with the earlier character, whatever the rounding.
        if (!best || gain > bestGain + 1e-9) {
            best = *p;
            bestGain = gain;
        }
    }
    return best;
}

// Answers with a choice instead of a click: no click is counted, and planned or supplied choices
// are not used. It still draws random numbers and updates what look() remembers, so calling it
// affects later play. A default choice stands for nothing to do.
TComputerChoice TComputerUser::decide() {
    const TComputerView view = look();
    if (view.selected >= 0 && view.own[static_cast<std::size_t>(view.selected)].state == 2) {
        const TSeenCharacter& c = view.own[static_cast<std::size_t>(view.selected)];
        const std::vector<TComputerChoice> moves = scored(view, c, true);
        if (const TComputerChoice* p = pick(moves))
            return *p;
    }
    if (searches()) {
        if (std::optional<TComputerChoice> c = searchChoice(jobFor(view)))
            return *c;
        return {};
    }
    if (std::optional<TComputerChoice> c = chooseAcross(view))
        return *c;
    return {};
}

TSearchJob TComputerUser::jobFor(const TComputerView& view) {
    // Two draws of 30 bits side by side make a 60-bit seed. Each job uses up both, so asking for
    // one moves the generator on.
    const std::uint64_t seed = (static_cast<std::uint64_t>(random_.uniform(0, 0x3fffffff)) << 30) ^
                               static_cast<std::uint64_t>(random_.uniform(0, 0x3fffffff));
    return TSearchJob(view, lastSeen_, skill_, committed_, seed, limits_);
}

// Gives out the search for the coming click, or none if that click needs no search.
std::optional<TSearchJob> TComputerUser::searchJob() {
    if (!searches() || !canAct())
        return std::nullopt;
    // Must come before clicksThisTurn_ is read, which could still be the count of the last turn.
    newTurnIfNeeded();
    if (supplied_ && suppliedTurn_ == game_.turnNumber && suppliedClick_ == clicksThisTurn_ + 1)
        return std::nullopt; // the answer is in and waits for its click
    const TComputerView view = look();
    if (!choiceDue(view, clicksThisTurn_ + 1))
        return std::nullopt;
    // Has to precede planFor() and jobFor(), which both rely on committed_.
    dropStaleCommitment(view);
    if (planFor(view))
        return std::nullopt; // chosen before its character was selected
    // choose() counts its click before it uses the answer, so the job is marked one ahead: after 3
    // clicks it is for click 4, and choiceNow() then finds 4 in both.
    suppliedTurn_ = game_.turnNumber;
    suppliedClick_ = clicksThisTurn_ + 1;
    supplied_.reset();
    return jobFor(view);
}

// The character chosen to act next is no longer the selected one, or has finished.
void TComputerUser::dropStaleCommitment(const TComputerView& view) {
    const TSeenCharacter* sel =
        view.selected >= 0 ? &view.own[static_cast<std::size_t>(view.selected)] : nullptr;
    // Left standing, an old commitment would make chooseAcross() and the search pass over every
    // other character, and the turn would end with some still ready.
    if (committed_ >= 0 && (!sel || sel->index != committed_ || !sel->ready))
        committed_ = -1;
}

// The answer carries no click number of its own; it counts for the click of the latest
// searchJob(). The caller must therefore hand in only the answer to that job.
void TComputerUser::supply(std::optional<TComputerChoice> choice) {
    supplied_ = std::move(choice);
}

// What was chosen for the character just selected to carry it out.
bool TComputerUser::planFor(const TComputerView& view) const {
    return planned_ && planned_->character == view.selected && committed_ == view.selected;
}

// The choice planned when its character was selected, the searched choice handed in for
// this very click, or one chosen now.
std::optional<TComputerChoice> TComputerUser::choiceNow(const TComputerView& view) {
    if (planFor(view)) {
        std::optional<TComputerChoice> c = std::move(planned_);
        // Moving out of an optional leaves it engaged, so it is emptied by hand; otherwise the
        // plan would be found again.
        planned_.reset();
        return c;
    }
    planned_.reset();
    if (supplied_ && suppliedTurn_ == game_.turnNumber && suppliedClick_ == clicksThisTurn_) {
        std::optional<TComputerChoice> c = std::move(*supplied_);
        supplied_.reset();
        return c;
    }
    // An answer meant for another click or turn is dropped, since the game has moved on from the
    // view it was searched in.
    supplied_.reset();
    // Tells choose() that this click's time includes a choice, so that it goes into choiceMicros_
    // too.
    choseNow_ = true;
    if (searches())
        return searchChoice(jobFor(view));
    return chooseAcross(view);
}

// None means the target is no longer on offer; next() then ends the action.
std::optional<TUserClick> TComputerUser::aimAtPending(const TComputerView& view) const {
    if (!pending_ || pending_->character != view.selected)
        return std::nullopt;
    const TComputerChoice& p = *pending_;
    if (p.kind == TKind::teleport && model_.boardOverlay.enabled) {
        // Aims at the middle of the square, taking the first square's size for all: column 3 with
        // a width of 40 gives 2 * 40 + 20 = 100.
        const TBevel& b = model_.squares[0][0];
        return click(TControl::boardOverlay, (p.column - 1) * b.width + b.width / 2,
                     (p.row - 1) * b.height + b.height / 2);
    }
    if (p.kind == TKind::spellAtSquare) {
        // A square's tag is column times ten plus row: column 4, row 7 is 47.
        for (const TSquareTarget& t : model_.squareTargets)
            if (t.enabled && t.tag == p.column * 10 + p.row)
                return click(TControl::squareTarget, t.tag);
        return std::nullopt;
    }
    if (p.targetPlayer < 0)
        return std::nullopt;
    const TGlyph& g = model_.glyphs[static_cast<std::size_t>(p.targetPlayer)]
                                   [static_cast<std::size_t>(p.targetIndex)];
    // A target can be clicked only while its glyph is enabled and framed in red or yellow.
    if (!g.enabled || (g.frame != colours::red && g.frame != colours::yellow))
        return std::nullopt;
    return click(TControl::glyph, p.targetPlayer, p.targetIndex);
}

// One step of a walk, in the direction code; the movement alert is answered with a move.
TUserClick TComputerUser::stepClick(int direction) {
    const TStep s = directionStep(direction);
    TUserClick c = click(TControl::moveButton, s.dx, s.dy);
    c.confirmMove = true;
    return c;
}

// Goes on with a walk under way, or picks where to walk now.
TUserClick TComputerUser::walk(const TComputerView& view) {
    // Direction codes start at 1 and the buttons at 0. If the button for the next step is off, the
    // rest of the path is given up and a new walk is picked from here.
    if (pending_ && pending_->kind == TKind::move && pending_->character == view.selected &&
        !pending_->path.empty() &&
        model_.moveButtons[static_cast<std::size_t>(pending_->path.front() - 1)]) {
        const int d = pending_->path.front();
        // The step leaves the path before its click is played, so pending_ holds just the steps
        // still to come, and nothing after the last.
        pending_->path.erase(pending_->path.begin());
        if (pending_->path.empty())
            pending_.reset();
        return stepClick(d);
    }
    const TSeenCharacter& c = view.own[static_cast<std::size_t>(view.selected)];
    const std::vector<TComputerChoice> moves = scored(view, c, true);
    const TComputerChoice* p = pick(moves);
    // Standing still may be the best pick in the middle of a walk, and it ends the action.
    if (!p || p->kind != TKind::move || p->path.empty()) {
        pending_.reset();
        return click(TControl::endAction);
    }
    pending_ = *p;
    return walk(view);
}

// Runs before the choice is carried out, on the view it was made in. It mostly keeps tallies, but
// the Reveal branch also clears suspected traps and so changes later play.
void TComputerUser::count(const TComputerView& view, const TComputerChoice& choice) {
    const TSeenCharacter& c = view.own[static_cast<std::size_t>(choice.character)];
    if (choice.kind == TKind::teleport)
        ++counts_.teleport;
    if (choice.kind == TKind::spellSelf && isCaster(c.cls) && choice.tag == speedIndex(c.cls))
        ++counts_.speed;
    const bool attack = choice.kind == TKind::fight || choice.kind == TKind::shoot;
    if (c.cls == TClassCode::assassin && c.invisible) {
        ++counts_.hiddenChoices;
        counts_.hiddenAttacks += attack ? 1 : 0;
    }
    if (c.cls == TClassCode::assassin && attack) {
        ++counts_.assassinAttacks;
        // Only a blow from hiding counts here, not a shot.
        if (choice.kind == TKind::fight && c.invisible)
            ++counts_.surprise;
    }
    if (choice.kind == TKind::idle && isFighter(c.cls) && hasBlowOnOffer(view, c))
        ++counts_.idleWithShot;
    if (choice.kind == TKind::spellSelf && isCaster(c.cls) &&
        choice.tag == (c.cls == TClassCode::cleric ? cleric::reveal : sorceress::reveal)) {
        ++counts_.reveals;
        clearSuspicionsAround(c.column, c.row);
    }
    // Adds the mean harm in full, even where the character has less life left, unlike
    // ownFireballHarm() in the search, which stops at its life.
    if (choice.kind == TKind::spellAtSquare)
        for (const TSeenCharacter& o : view.own)
            if (o.alive && o.placed && o.column == choice.column && o.row == choice.row)
                counts_.ownFireball += hostileSpellMean(o.cls);
    if (healsFriend(c.cls, choice.tag) && choice.kind == TKind::spellAtCharacter &&
        choice.targetPlayer == view.me) {
        // The heal's dice as the spell table has them; life stops at full.
        const TOdds odds = diceOdds(spellRow(c.cls, choice.tag).dice, 0.0);
        const int room =
            TCharacter::fullLife - view.own[static_cast<std::size_t>(choice.targetIndex)].life;
        double waste = 0.0, points = 0.0;
        // The index is the amount healed. With room for 4, a heal of 6 at a chance of 0.25 adds
        // 1.5 to the points and 0.5 to the waste, so the points include what is wasted.
        for (std::size_t h = 0; h < odds.size(); ++h) {
            points += odds[h] * static_cast<double>(h);
            waste += odds[h] * std::max(0, static_cast<int>(h) - room);
        }
        ++counts_.heals;
        counts_.healPoints += points;
        counts_.healWaste += waste;
    }
}

// Whether a fighter could strike or shoot a foe it sees now.
bool TComputerUser::hasBlowOnOffer(const TComputerView& view, const TSeenCharacter& c) const {
    // A character that is not ready has no blow on offer, which keeps a fighter that has finished
    // out of the end-of-turn tally.
    if (!c.alive || !c.placed || !c.ready)
        return false;
    const std::vector<TComputerChoice> choices = choicesFor(view, tuning(skill_), lastSeen_, c);
    return std::any_of(choices.begin(), choices.end(), [](const TComputerChoice& ch) {
        return ch.kind == TKind::fight || ch.kind == TKind::shoot;
    });
}

void TComputerUser::countEndOfTurn(const TComputerView& view) {
    for (const TSeenCharacter& c : view.own)
        if (isFighter(c.cls) && hasBlowOnOffer(view, c))
            ++counts_.idleWithShot;
    for (const TSeenCharacter& c : view.own) {
        // Counts casters with 12 life or less that end the turn on a square with an enemy fighter.
        if (!c.alive || !c.placed || c.life > 12 || !isCaster(c.cls))
            continue;
        for (const TSeenCharacter& f : view.foes)
            if (f.alive && f.placed && f.column == c.column && f.row == c.row && isFighter(f.cls)) {
                ++counts_.castersLeft;
                // One count per caster, however many fighters share its square.
                break;
            }
    }
}

TUserClick TComputerUser::start(const TComputerChoice& choice) {
    // From here pending_ is set only for choices that need more clicks: a shot, a spell with a
    // target, a teleport or a walk.
    pending_.reset();
    switch (choice.kind) {
    case TKind::fight:
        return click(TControl::weaponButton);
    case TKind::shoot:
        pending_ = choice;
        return click(TControl::weaponButton);
    case TKind::spellAtCharacter:
    case TKind::spellAtSquare:
    case TKind::teleport:
        pending_ = choice;
        return click(TControl::spellMenuItem, choice.tag);
    case TKind::spellSelf:
        return click(TControl::spellMenuItem, choice.tag);
    case TKind::move: {
        pending_ = choice;
        // A move must come with at least one step, as front() of an empty path is undefined. The
        // path may be empty after this step; walk() checks for that.
        const int d = pending_->path.front();
        pending_->path.erase(pending_->path.begin());
        return stepClick(d);
    }
    case TKind::idle:
        break;
    }
    // Waiting ends this character's action, not the turn.
    return click(TControl::endAction);
}

void TComputerUser::newTurnIfNeeded() {
    if (turnOfClicks_ == game_.turnNumber)
        return;
    // supplied_ needs no reset here, as choiceNow() checks the turn it was meant for.
    turnOfClicks_ = game_.turnNumber;
    clicksThisTurn_ = 0;
    switches_ = 0;
    committed_ = -1;
    pending_.reset();
    planned_.reset();
}

// Whether the click numbered `clickNumber` is a choice of what to do next, not aiming or
// walking on or ending a turn that has gone on too long.
bool TComputerUser::choiceDue(const TComputerView& view, int clickNumber) const {
    // Must agree with the tests in next(): a state handled there before choiceNow() has to be
    // excluded here, or a search would be run for a click that cannot use it.
    const TSeenCharacter* sel =
        view.selected >= 0 ? &view.own[static_cast<std::size_t>(view.selected)] : nullptr;
    return clickNumber <= kMaxClicksPerTurn &&
           !(sel && (sel->state == actions::choosingFoe ||
                     sel->state == actions::choosingCharacterTarget ||
                     sel->state == actions::choosingSquareTarget || sel->state == actions::moving));
}

TUserClick TComputerUser::next(const TComputerView& view) {
    const TSeenCharacter* sel =
        view.selected >= 0 ? &view.own[static_cast<std::size_t>(view.selected)] : nullptr;
    // Tested first, so that not even aiming or walking can carry a turn past the limit.
    if (clicksThisTurn_ > kMaxClicksPerTurn)
        return click(TControl::endTurn);
    if (sel &&
        (sel->state == actions::choosingFoe || sel->state == actions::choosingCharacterTarget ||
         sel->state == actions::choosingSquareTarget)) {
        if (std::optional<TUserClick> aim = aimAtPending(view))
            return *aim;
        pending_.reset();
        return click(TControl::endAction); // nothing left worth aiming at
    }
    if (sel && sel->state == actions::moving)
        return walk(view);
    dropStaleCommitment(view);
    const std::optional<TComputerChoice> choice = choiceNow(view);
    if (!choice)
        return click(TControl::endTurn);
    // Acting with another character takes two clicks. This one selects it and stores the choice;
    // on the next, planFor() finds that character selected and choiceNow() returns the stored
    // choice without choosing again. If the selection did not happen, dropStaleCommitment() clears
    // the way for a new choice.
    if (choice->character != view.selected) {
        if (switches_ >= kMaxSwitchesPerTurn)
            return click(TControl::endTurn);
        ++switches_;
        committed_ = choice->character;
        planned_ = choice;
        return click(TControl::glyph, view.me, choice->character);
    }
    // Once the action starts, the next choice is open to all ready characters again.
    committed_ = -1;
    count(view, *choice);
    return start(*choice);
}

std::optional<TUserClick> TComputerUser::choose() {
    if (!canAct())
        return std::nullopt;
    const double begin = threadMicros();
    // The reset comes before the count, so the first click of a turn is number 1.
    newTurnIfNeeded();
    ++clicksThisTurn_;
    const TComputerView view = look();
    choseNow_ = false;
    const TUserClick c = next(view);
    // Uses the view from before the click, while the characters are still as the turn leaves them.
    if (c.control == TControl::endTurn)
        countEndOfTurn(view);
    const double spent = threadMicros() - begin;
    recordTime(spent);
    if (choseNow_)
        choiceMicros_.push_back(spent);
    return c;
}

bool TComputerUser::act() {
    if (!controller_)
        return false;
    const std::optional<TUserClick> c = choose();
    if (!c)
        return false;
    // The answer has to be in place before the click that may raise the alert. assign() replaces
    // any answers left over, so exactly one is waiting. display_ is set wherever controller_ is,
    // by the same constructor.
    if (c->control == TControl::moveButton)
        display_->moveAnswers.assign(1, c->confirmMove);
    clickThroughController(*c, *controller_);
    return true;
}

} // namespace sk
