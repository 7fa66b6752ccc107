/*
 * Keeps each side's characters and walks them in a circle to find who acts next. The base class
 * sets them up and refreshes them; the user's player adds selection, prompts and the end of the
 * turn, while the other player shows a waiting prompt and turns its defeat into the user's win. A
 * turn of the user runs from startTurn() through repeated calls of selectNextCharacter() to
 * endTurn(), which tells the other copy before the game moves on. Once `gameOver` is set, no
 * further character is selected and no further defeat counts.
 */
#include "game/player.h"

#include "game/board.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/messages.h"
#include "game/rule_texts.h"
#include "game/spell.h"

namespace sk {

TPlayer::TPlayer(TGame& game, std::string playerName, int playerColour, int home, int playerSide)
    : name(std::move(playerName)), colour(static_cast<std::uint8_t>(playerColour)),
      homeColumn(static_cast<std::uint8_t>(home)), side(static_cast<std::uint8_t>(playerSide)),
      game_(game) {}

TPlayer::~TPlayer() = default;

// A number out of range, negative ones included, gives null, so callers must test the result. With
// four characters, 0 to 3 are valid.
TCharacter* TPlayer::character(int number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= characters.size())
        return nullptr;
    return characters[static_cast<std::size_t>(number)];
}

// Gives null for a code without a class here; addCharacter() makes that fatal. A new class needs
// its case in this switch as well as its row in the class table.
std::unique_ptr<TCharacter> makeCharacter(TClassCode code, const std::string& name,
                                          TPlayer* player) {
    switch (code) {
    case TClassCode::knight:
        return std::make_unique<TKnight>(name, player);
    case TClassCode::assassin:
        return std::make_unique<TAssassin>(name, player);
    case TClassCode::cleric:
        return std::make_unique<TCleric>(name, player);
    case TClassCode::sorceress:
        return std::make_unique<TSorceror>(name, player);
    default:
        return nullptr;
    }
}

TCharacter& TPlayer::addCharacter(const std::string& characterName, int classCode) {
    if (characters.size() >= static_cast<std::size_t>(charactersPerSide))
        fatal("Oops - a player has at most four characters");
    // The plain number is looked up in the class table before it is cast, so an unknown one never
    // reaches the switch.
    std::unique_ptr<TCharacter> c =
        findClass(classCode)
            ? makeCharacter(static_cast<TClassCode>(classCode), characterName, this)
            : nullptr;
    if (!c)
        fatal("Oops - tried to add character with no class");
    if (TSpellCaster* caster = c->asCaster())
        caster->buildSpellList();
    // Taken before the character joins the list, so the number equals its index there: the first
    // gets 0. character() finds it by that index.
    c->characterNumber = static_cast<std::uint8_t>(characters.size());
    // `characters` holds plain pointers and `owned_` holds the ownership. After the move `c` is
    // empty, so the character is reached through `owned_` from here on.
    characters.add(c.get());
    owned_.push_back(std::move(c));
    TCharacter& added = *owned_.back();
    added.boardGlyph().tip = added.name + "|";
    return added;
}

// Needs the board to exist. The characters line up in the home column from row 3 down the list, so
// numbers 0 to 3 take rows 3 to 6.
void TPlayer::placeCharacters() {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        TCharacter* c = characters[i];
        c->showPicture(c->normalPicture);
        c->showStatusPicture();
        c->boardGlyph().frame = colours::grey;
        c->enterSquare(game_.board().square(homeColumn, 3 + static_cast<int>(i)), 1);
    }
}

// Looks at each character once, beginning after the given one and ending with it: from 1 of four
// the order is 2, 3, 0, 1. A sole survivor is therefore its own successor. Null starts from the
// last, so that the first in the list is looked at first. The result is null only when nobody
// lives.
TCharacter* TPlayer::nextLivingCharacter(const TCharacter* character) const {
    if (characters.empty())
        return nullptr;
    const TCharacter* from = character ? character : characters.last();
    TCharacter* c = characters.nextAfter(from);
    for (std::size_t n = 0; n < characters.size(); ++n, c = characters.nextAfter(c))
        if (c->alive())
            return c;
    return nullptr;
}

// The walk is bounded by a count, not by meeting its start again, because the start may be null or
// dead and then never comes up. A finished given character is passed over, but an unfinished one
// can be returned when no other is ready.
TCharacter* TPlayer::nextReadyCharacter(const TCharacter* character) const {
    TCharacter* c = nextLivingCharacter(character);
    for (std::size_t n = 0; c && n < characters.size(); ++n) {
        if (!c->finished)
            return c;
        c = nextLivingCharacter(c);
    }
    return nullptr;
}

void TPlayer::resetCharactersForTurn() {
    for (TCharacter* c : characters)
        if (c->alive())
            c->resetForTurn();
}

void TPlayer::setControlsForAll(bool ownTurn) {
    for (TCharacter* c : characters)
        if (c->alive())
            c->setControls(ownTurn ? 3 : 2);
}

void TPlayer::addOpponents(TCircularList<TPlayer>& list) const {
    for (TPlayer* p : game_.players)
        if (p != this)
            list.add(p);
}

void TPlayer::settleHiddenMoves() {
    for (TCharacter* c : characters)
        if (TAssassin* a = c->asAssassin())
            a->giveBackOwnCell();
}

// The first side to lose its last character loses. One action can kill both last characters
// (a Fireball in the caster's own square); both copies apply the damage in the same order, so
// they agree on who fell first, and the later death decides nothing.
void TPlayer::checkDefeat() {
    if (!game().gameOver && !nextLivingCharacter(nullptr))
        defeated();
}

// --- TUserPlayer --------------------------------------------------------------------------

void TUserPlayer::startTurn() {
    TDisplay& d = game().display();
    // A turn that is played back gets its controls, owner mark and sound, but the characters are
    // not reset and none is selected.
    if (playedBack) {
        setControlsForAll(true);
        d.setTurnOwner(true);
        game().effects().playSound(startTurnSound, true);
        return;
    }
    // The reset comes before the selection at the end, which passes over characters marked
    // finished.
    resetCharactersForTurn();
    setControlsForAll(true);
    d.disableActions();
    d.setTurnOwner(true);
    d.emphasizeEndTurn(false);
    game().effects().playSound(startTurnSound, true);
    selectNextCharacter();
}

void TUserPlayer::resetCharactersForTurn() {
    TPlayer::resetCharactersForTurn();
    // For `none`, setAction() stores the state and returns, so a null selection is allowed here
    // and the prompt is left as it was.
    setAction(selectedCharacter_, actions::none, nullptr);
}

// Shared by winning and losing. Setting `gameOver` makes checkDefeat() ignore later deaths, so the
// first result stands.
void TUserPlayer::endMatch(const std::string& sound) {
    game().addTurnSurvived();
    game().effects().playSound(sound, true);
    game().gameOver = true;
    game().session().startSummaryTimer();
}

void TUserPlayer::loseGame() {
    status = 2;
    endMatch(loseGameSound);
}

void TUserPlayer::winGame() {
    endMatch(winGameSound);
}

void TUserPlayer::defeated() {
    loseGame();
}

// The walk starts after the selected character, so the choice goes round the side and comes back
// to the same one if it alone is unfinished. With nobody ready, the buttons go off and the game
// decides whether the turn ends by itself.
void TUserPlayer::selectNextCharacter() {
    if (game().gameOver)
        return;
    if (TCharacter* c = nextReadyCharacter(selectedCharacter_)) {
        c->select();
        return;
    }
    if (selectedCharacter_)
        selectedCharacter_->deselect();
    TDisplay& d = game().display();
    d.disableActions();
    d.setEndActionButton(false);
    game().checkAutoEndTurn();
}

// The order matters: targeting is dropped first, then the remaining characters are finished and
// hidden moves settled, all before the other copy is told. Anything those steps send thus arrives
// ahead of the turn's handover, and this copy's own game advances last.
void TUserPlayer::endTurn() {
    if (selectedCharacter_) {
        selectedCharacter_->cancelTargeting();
        selectedCharacter_->deselect();
    }
    finishRemainingCharacters();
    settleHiddenMoves();
    TDisplay& d = game().display();
    d.setTurnOwner(false);
    d.setEndActionButton(false);
    d.disableActions();
    game().sendMessage(msg::nextTurn, "");
    game().nextTurn();
}

void TUserPlayer::finishRemainingCharacters() {
    // Each finished character drops out of the walk, so this ends.
    for (TCharacter* c = nextReadyCharacter(nullptr); c; c = nextReadyCharacter(c))
        c->finishAction();
}

namespace {
bool awaitsTarget(int state) {
    return state == actions::choosingFoe || state == actions::choosingCharacterTarget ||
           state == actions::choosingSquareTarget;
}
} // namespace

// Records the action, makes its character the selected one and shows the prompt. Every state
// except `none` needs a character and a number up to `castingOnSquare`; anything else is fatal.
// `target` is used only by the states that describeAction() puts in words.
void TUserPlayer::setAction(TCharacter* character, int state, const TCharacter* target) {
    actionState_ = state;
    if (state == actions::none)
        return;
    if (state < 0 || state > actions::castingOnSquare || !character)
        fatal("Oops - unknown character action");
    selectedCharacter_ = character;
    if (awaitsTarget(state)) {
        // Nothing else may start while a target is chosen; choosing another character or
        // ending the action are the ways out.
        game().display().setWeaponButton(false);
        game().display().setSpellButton(false);
    }
    const ICatalogue& in = game().texts();
    const std::string p = character->characterPrefix(in);
    std::string text;
    TPromptColour tint = TPromptColour::lime;
    switch (state) {
    case actions::choosing:
        text = p + say(in, texts::chooseAction);
        break;
    case actions::moving:
        text = p + sayCounted(in, texts::moveNext, character->movesLeft);
        break;
    case actions::choosingFoe:
        // A character that is no fighter gets an empty weapon name; a fighter in this state must
        // have a missile weapon, as the pointer is followed untested.
        text = p + say(in, texts::selectFoe,
                       {character->asFighter()
                            ? texts::piece(in, character->asFighter()->missileWeapon->name,
                                           texts::weaponNote)
                            : std::string()});
        tint = TPromptColour::red;
        break;
    case actions::choosingSpell:
        text = p + "<cast>";
        tint = TPromptColour::yellow;
        break;
    case actions::choosingCharacterTarget:
    case actions::choosingSquareTarget: {
        const std::string spell =
            game().currentSpell ? texts::piece(in, game().currentSpell->name, texts::spellNote)
                                : std::string();
        text = p + say(in,
                       state == actions::choosingCharacterTarget ? texts::selectCharacter
                                                                 : texts::selectSquare,
                       {spell});
        tint = TPromptColour::yellow;
        break;
    }
    default:
        text = character->describeAction(state, target);
        // The colour depends on the order of the action numbers: apart from `gotAway`, everything
        // from `castingOnCharacter` up is yellow and everything below it red. A new action's place
        // among them therefore picks its colour.
        tint = state == actions::gotAway              ? TPromptColour::lime
               : state >= actions::castingOnCharacter ? TPromptColour::yellow
                                                      : TPromptColour::red;
        break;
    }
    game().display().setPrompt(text, tint);
}

// --- TOtherPlayer -------------------------------------------------------------------------

void TOtherPlayer::startTurn() {
    game().display().setPrompt(say(game().texts(), texts::waitingFor, {name}), TPromptColour::aqua);
}

// The other side's last death is the user's victory. Without a local player nothing happens, and
// `gameOver` is not set here.
void TOtherPlayer::defeated() {
    if (TUserPlayer* lp = game().localPlayer)
        lp->winGame();
}

} // namespace sk
