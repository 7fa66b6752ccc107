/*
 * Carries out what the character classes share: class data, texts, panel and glyph, selection,
 * damage and death, the search for targets, and the place on the board. The game is reached
 * through the owning player; a sample character without one gets English texts and unloaded
 * pictures, and asking it for game() is fatal. On the board, cell, square and the cell's occupant
 * must agree, as otherOccupant(), the range checks and placeImage() rely on them. Damage runs from
 * takeDamage() to die(), which leaves the square and then has the player check for defeat.
 */
#include "game/character.h"

#include <algorithm>

#include "game/board.h"
#include "game/caster.h"
#include "game/display.h"
#include "game/effects.h"
#include "game/fatal.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "game/rolls.h"
#include "game/rule_texts.h"
#include "game/spell.h"

namespace sk {

TCharacter::TCharacter(std::string characterName, TPlayer* owner)
    : name(std::move(characterName)), player(owner),
      meleeWeapon(std::make_unique<TMeleeWeapon>(*this)) {}

TCharacter::~TCharacter() = default;

void TCharacter::setUpClass(const TClassRow& row) {
    armour.setAs(row.armour);
    meleeWeapon->setAs(row.melee, player);
    className = row.name;
    blowsPerFight = row.blows;
    // classMoveRange keeps the class's own value, from which TSpellCaster::resetForTurn() restores
    // the other two.
    moveRange = movesLeft = classMoveRange = static_cast<std::uint8_t>(row.moveRange);
    resistance = static_cast<std::uint8_t>(row.resistance);
    const std::string folder(row.sound);
    selectSound = folder + "\\select";
    moveSound = folder + "\\move";
    charDieSound = folder + "\\charDie";
    damageSmallSound = folder + "\\damageSmall";
    damageBigSound = folder + "\\damageBig";
    runAwaySound = folder + "\\runAway";
    gotAwaySound = folder + "\\gotAway";
    // Pictures depend on the player's colour, so a sample character stops here with armour, weapon
    // and sounds set.
    if (!player)
        return;
    const std::string s = std::string(row.picture) + colourName() + std::string(row.size);
    normalPicture = loadPicture(s + ".bmp");
    meleePicture = loadPicture(s + "Melee.bmp");
    bigDamagePicture = loadPicture(s + "DamBig.bmp");
    smallDamagePicture = loadPicture(s + "DamSmall.bmp");
    deadPicture = loadPicture("DeadChar2.bmp");
}

std::string TCharacter::colourName() const {
    if (!player || player->colour > 1)
        fatal(className + " - unknown player color");
    return colourWord(player->colour);
}

TPicture TCharacter::loadPicture(const std::string& fileName) const {
    if (!player)
        return {fileName, 0, 0};
    return game().picture(fileName);
}

// --- Where the character lives ------------------------------------------------------------

TGame& TCharacter::game() const {
    if (!player)
        fatal("Oops - a sample character has no game");
    return player->game();
}
TDisplay& TCharacter::display() const {
    return game().display();
}
TEffects& TCharacter::effects() const {
    return game().effects();
}
TUserPlayer& TCharacter::localPlayer() const {
    TUserPlayer* lp = game().localPlayer;
    if (!lp)
        fatal("Oops - the game has no local player");
    return *lp;
}
bool TCharacter::isLocal() const {
    return player && player == game().localPlayer;
}
int TCharacter::playerNumber() const {
    return player ? player->playerNumber : 0;
}
TGlyph& TCharacter::boardGlyph() const {
    return display().characterGlyph(playerNumber(), characterNumber);
}
// Null when the character is off the board or the other cell is empty. The occupant may be a
// friend or a hidden foe, so callers check for what they need.
TCharacter* TCharacter::otherOccupant() const {
    return cell ? cell->otherCell().occupant : nullptr;
}
bool TCharacter::standsInOwnCell() const {
    return square && cell == &square->ownCell(player->side);
}

// --- Texts --------------------------------------------------------------------------------

const ICatalogue& TCharacter::texts() const {
    return player ? game().texts() : englishCatalogue();
}

std::string TCharacter::characterPrefix() const {
    return characterPrefix(texts());
}

std::string TCharacter::characterPrefix(const ICatalogue& in) const {
    return say(in, texts::prefix, {name, texts::piece(in, className, texts::classNote)});
}

// Builds the sentence for an action in the given catalogue's language, so fight() can send it in
// English whatever the reader's language. A state without a case here is fatal, and so is shooting
// by a character that is no fighter.
std::string TCharacter::describeAction(const ICatalogue& in, int state, const TCharacter* other,
                                       const TSpell* spell) const {
    const std::string p = characterPrefix(in);
    const std::string o = other ? other->name : std::string();
    auto weapon = [&](const TWeapon& w) { return texts::piece(in, w.name, texts::weaponNote); };
    // Without an explicit spell the game's current one is used; a sample character has no game to
    // ask.
    if (!spell && player)
        spell = game().currentSpell;
    const std::string s = spell ? texts::piece(in, spell->name, texts::spellNote) : std::string();
    switch (state) {
    case actions::fighting:
        return p + say(in, texts::attacksWith, {o, weapon(*meleeWeapon)});
    case actions::surpriseFailed:
        return p + say(in, texts::surpriseFails, {o});
    case actions::surprise:
        return p + say(in, texts::surprises, {o});
    case actions::partingShot:
        return p + say(in, texts::partingShot, {o});
    case actions::gotAway:
        return p + say(in, texts::gotAway, {o});
    case actions::shooting:
        if (const TFighter* f = asFighter())
            return p + say(in, texts::attacksWith, {o, weapon(*f->missileWeapon)});
        break;
    case actions::castingOnCharacter:
        return p +
               (other == this ? say(in, texts::castsOnSelf, {s}) : say(in, texts::castsOn, {s, o}));
    case actions::castingOnSquare:
        return p + say(in, texts::castsOnSquare, {s});
    default:
        break;
    }
    fatal("Oops - unknown character action");
}

std::string TCharacter::statisticsText(const ICatalogue& in, int count, int total) {
    std::string text = sayCounted(in, texts::attackCount, count);
    // Guards the division. The average drops its fraction: 17 points in 3 attacks shows as 5.
    if (count > 0)
        text += "\r" + say(in, texts::totalPoints, {std::to_string(total)}) + "\r" +
                say(in, texts::averagePoints, {std::to_string(total / count)});
    return text;
}
std::string TCharacter::meleeStatistics() const {
    return statisticsText(texts(), meleeAttacks, meleeDamage);
}
std::string TCharacter::missileStatistics() const {
    return "-";
}
std::string TCharacter::spellStatistics() const {
    return "-";
}

// --- Controls and panels ------------------------------------------------------------------

void TCharacter::setControls(int status) {
    if (status < 1 || status > 3)
        fatal("Oops - unknown status for setControls");
    // The glyph is enabled for either side, the panel changed only for the local player's
    // characters.
    boardGlyph().enabled = true;
    if (isLocal())
        display().setPanelStatus(characterNumber, static_cast<TPanelStatus>(status));
}

void TCharacter::showName() {
    display().setPanelName(characterNumber, name);
}
void TCharacter::showLife() {
    display().setPanelLife(characterNumber, life);
}
void TCharacter::showSpellPoints() {
    display().setPanelSpellPoints(characterNumber, 0);
}
// The panels are the local player's: the other side's characters have none.
void TCharacter::showStatusPicture() {
    if (isLocal())
        display().setPanelImage(characterNumber, boardGlyph().picture);
}

void TCharacter::showPicture(const TPicture& picture) {
    TGlyph& g = boardGlyph();
    g.picture = picture;
    if (!picture.empty()) {
        g.width = picture.width;
        g.height = picture.height;
    }
    effects().processEvents();
}

// Clears the picture and parks the glyph at the window's right and bottom limits, out of view;
// placeImage() brings its position back.
void TCharacter::hideImage() {
    TGlyph& g = boardGlyph();
    g.picture = {};
    g.left = kWindowWidth;
    g.top = kWindowHeight;
}

void TCharacter::placeImage() {
    if (!square)
        return;
    const TBevel& b = display().squareBevel(square->column, square->row);
    TGlyph& g = boardGlyph();
    // The first cell takes the left half and the second starts at the middle: for a bevel at 100
    // and 60 wide, left is 101 or 130.
    g.left = cell == &square->firstCell ? b.left + 1 : b.left + b.width / 2;
    g.top = b.top + 1;
}

void TCharacter::select() {
    TUserPlayer& lp = localPlayer();
    if (TCharacter* previous = lp.selectedCharacter()) {
        // Must come before currentSpell is cleared below, because a caster reads it to know which
        // marks to remove.
        previous->cancelTargeting();
        previous->deselect();
    }
    game().currentSpell = nullptr;
    effects().playSound(selectSound, false);
    boardGlyph().frame = colours::lime;
    showStatusPicture();
    display().setPanelStatus(characterNumber, TPanelStatus::psSelected);
    // A character selected again in mid-move keeps moving; any other state falls back to choosing.
    if (actionState == actions::moving) {
        lp.setAction(this, actions::moving, nullptr);
    } else {
        lp.setAction(this, actions::choosing, nullptr);
        actionState = actions::choosing;
    }
    if (square)
        square->updateMoveButtons();
    display().setEndActionButton(true);
    updateWeaponButton();
    // Off for all classes at first; TSpellCaster::select() sets it anew after this.
    display().setSpellButton(false);
}

void TCharacter::deselect() {
    boardGlyph().frame = colours::grey;
    if (isLocal() && alive()) {
        showStatusPicture();
        if (!finished)
            display().setPanelStatus(characterNumber, TPanelStatus::psReady);
    }
}

// --- Life and death -----------------------------------------------------------------------

void TCharacter::takeDamage(int points) {
    // Negative points cannot heal. The subtraction is done in int and floored at 0, so life 3 less
    // 7 points gives 0 rather than wrapping round in the byte.
    points = std::clamp(points, 0, 255);
    life = static_cast<std::uint8_t>(std::max(life - points, 0));
    effects().logDebug("damage=" + std::to_string(points) + ", current=" + std::to_string(life));
    effects().processEvents();
    if (life == 0) {
        die();
        // die() has shown its own picture and taken the character off the board, so the hurt
        // pictures are skipped.
        return;
    }
    // 5 points or more show the big hurt picture, 1 to 4 the small one, and 0 neither.
    if (points >= 5) {
        showPicture(bigDamagePicture);
        effects().playSound(damageBigSound, true);
        showPicture(normalPicture);
    } else if (points > 0) {
        showPicture(smallDamagePicture);
        effects().playSound(damageSmallSound, true);
        showPicture(normalPicture);
    }
    if (isLocal())
        showLife();
}

void TCharacter::heal(int points) {
    points = std::clamp(points, 0, 255);
    life = static_cast<std::uint8_t>(rolls::healed(life, points, maxLife));
    if (isLocal())
        showLife();
}

// Shows the death, marks the character dead, frees its cell and hides its glyph. checkDefeat()
// comes last, when lifeState, cell and square already tell of the death. Needs a player.
void TCharacter::die() {
    showPicture(deadPicture);
    effects().playSound(charDieSound, true);
    lifeState = TLifeState::dead;
    movesLeft = 0;
    setControls(1);
    if (cell)
        leaveSquare();
    hideImage();
    // hideImage() emptied the picture; this puts the normal one back, and the glyph stays out of
    // view because showPicture() does not touch its position.
    showPicture(normalPicture);
    player->checkDefeat();
}

bool TCharacter::resists(int roll) {
    // 0 asks for a fresh roll; any other value is a roll the caller already has.
    if (roll == 0)
        roll = game().rollPercent();
    return rolls::percentSucceeds(roll, resistance);
}

// --- Turn and action ----------------------------------------------------------------------

void TCharacter::resetForTurn() {
    movesLeft = moveRange;
    actionState = actions::none;
    finished = false;
}

void TCharacter::finishAction() {
    finished = true;
    // A dead character keeps the panel status die() gave it.
    if (alive())
        setControls(2);
}

// --- Range, sight and targets -------------------------------------------------------------

bool TCharacter::isWithinRange(const TCharacter& other, int range) const {
    // False while either one is off the board; range 0 means the same square.
    return square && other.square && square->isWithin(*other.square, range);
}
bool TCharacter::isTargetableBy(const TCharacter& other, int range) const {
    return isWithinRange(other, range);
}
bool TCharacter::isVisibleTo(const TCharacter&) const {
    return true;
}
bool TCharacter::hiddenFrom(const TPlayer&) const {
    return false;
}
bool TCharacter::magicShieldHiddenFrom(const TPlayer&) const {
    return false;
}

bool TCharacter::hasFoeToFight() const {
    const TCharacter* f = otherOccupant();
    // A foe this character cannot see does not count, so updateWeaponButton() leaves the button
    // off.
    return f && f->player != player && f->isVisibleTo(*this);
}

void TCharacter::setTargetMark(TMark kind, int cursor) {
    TGlyph& g = boardGlyph();
    switch (kind) {
    case TMark::none:
        g.frame = colours::grey;
        // Unmarking disables the glyph of a friend as well; TSpellCaster::markFriendsInRange()
        // then enables those who have not finished.
        g.enabled = false;
        break;
    case TMark::missileTarget:
        g.frame = colours::red;
        g.enabled = true;
        break;
    case TMark::spellTarget:
        g.frame = colours::yellow;
        g.enabled = true;
        break;
    }
    g.cursor = cursor;
}

namespace {
// Walks the foes this character could aim at: the players after its own, up to the local
// one, and their living characters targetable at the range. Stops when `visit` says so.
template <typename F> void forEachFoeInRange(const TCharacter& a, int range, F visit) {
    const TGame& g = a.game();
    const TPlayer* p = g.players.nextAfter(a.player);
    // The count n bounds the walk should the local player never turn up. For a local character the
    // walk ends when it comes back to its own player.
    for (std::size_t n = 0; p && p != g.localPlayer && n < g.players.size(); ++n) {
        for (TCharacter* t : p->characters)
            if (t->alive() && t->isTargetableBy(a, range) && !visit(*t))
                return;
        p = g.players.nextAfter(p);
    }
}
} // namespace

void TCharacter::markFoesInRange(TMark kind, int range, int cursor) {
    // While a square is being chosen, marks go on the foes' squares. Unmarking needs the same
    // actionState and range as marking, or marks are left behind.
    const bool squares = actionState == actions::choosingSquareTarget;
    forEachFoeInRange(*this, range, [&](TCharacter& t) {
        if (squares)
            t.square->mark(kind, cursor);
        else
            t.setTargetMark(kind, cursor);
        return true;
    });
}

bool TCharacter::anyFoeInRange(int range) const {
    bool any = false;
    forEachFoeInRange(*this, range, [&](TCharacter&) {
        any = true;
        return false;
    });
    return any;
}

void TCharacter::updateWeaponButton() {
    display().setWeaponButtonLook(meleeWeapon->enabledGlyph, meleeWeapon->disabledGlyph,
                                  texts::piece(texts(), meleeWeapon->hint, {}) + "|");
    display().setWeaponButton(actionState == actions::choosing && hasFoeToFight());
}

// --- Entering and leaving squares ---------------------------------------------------------

void TCharacter::takeCell(TCell& c) {
    // square must already be set, since placeImage() does nothing without it. The cell held before
    // is not freed here.
    cell = &c;
    c.occupant = this;
    placeImage();
}

void TCharacter::leaveSquare() {
    if (!cell)
        return;
    TNormalSquare& left = *square;
    // Emptied before rebalancing, so that a companion in the wrong cell can find it free: when a
    // side 0 character leaves the first cell, a side 0 character in the second enters the square
    // anew.
    cell->occupant = nullptr;
    left.rebalanceCells();
    cell = nullptr;
    square = nullptr;
}

} // namespace sk
