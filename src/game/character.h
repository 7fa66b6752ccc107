#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/class_table.h"
#include "game/types.h"
#include "game/weapon.h"

namespace sk {

class TGame;
class TPlayer;
class TUserPlayer;
class TNormalSquare;
class TCell;
class TDisplay;
class TEffects;
struct TGlyph;
class TFighter;
class TAssassin;
class TSpellCaster;
class TSorceror;
class TSpell;
class ICatalogue;

// The shared part of the four playing pieces. Every character exists on both copies; the
// owner's copy acts for it and sends what happened, the other copy applies the same
// operations from the messages.
class TCharacter {
public:
    // A character without a player is a sample that only carries the class figures.
    TCharacter(std::string name, TPlayer* player);
    virtual ~TCharacter();
    TCharacter(const TCharacter&) = delete;
    TCharacter& operator=(const TCharacter&) = delete;

    virtual void leaveSquare();
    virtual void hideImage();
    virtual void updateWeaponButton();
    virtual void disengage();
    virtual bool mustDisengage();
    // The status line of an action in the catalogue's language; a spell's names the spell
    // (the one being cast when none is given).
    std::string describeAction(const ICatalogue& in, int state, const TCharacter* other,
                               const TSpell* spell = nullptr) const;
    // In the reader's language.
    std::string describeAction(int state, const TCharacter* other) const {
        return describeAction(texts(), state, other);
    }
    virtual void setControls(int status);
    virtual void showName();
    virtual void showLife();
    virtual void showSpellPoints();
    virtual void showStatusPicture();
    virtual void select();
    virtual void deselect();
    virtual void enterSquare(TNormalSquare& square, int bumpDirection);
    // Steps or teleports into a square of its own will (not a bump or a re-seating).
    void arrive(TNormalSquare& square, int bumpDirection);
    // "Name (Class): " in the reader's language, or in the catalogue's.
    std::string characterPrefix() const;
    std::string characterPrefix(const ICatalogue& in) const;
    // The reader's language of this character's game (English for a sample).
    const ICatalogue& texts() const;
    virtual void moveStep(int dx, int dy);
    virtual void attackFoe();
    virtual void fight();
    virtual int rollMeleeDamage();
    virtual void strikeFoe(int damage);
    virtual bool isWithinRange(const TCharacter& other, int range) const;
    virtual bool isTargetableBy(const TCharacter& other, int range) const;
    virtual void setTargetMark(TMark kind, int cursor);
    virtual void markFoesInRange(TMark kind, int range, int cursor);
    virtual void cancelTargeting() = 0;
    virtual void takeDamage(int points);
    virtual void heal(int points);
    virtual void finishAction();
    virtual void resetForTurn();
    virtual bool resists(int roll);
    virtual void die();
    virtual void placeImage();
    virtual bool hasFoeToFight() const;
    virtual bool isVisibleTo(const TCharacter& other) const;
    virtual void showPicture(const TPicture& picture);
    virtual std::string meleeStatistics() const;
    virtual std::string missileStatistics() const;
    virtual std::string spellStatistics() const;
    bool anyFoeInRange(int range) const;

    // Hiding, answered by the classes that hide: an invisible assassin hidden from the
    // player, and a sorceress's magic shield.
    virtual bool hiddenFrom(const TPlayer& player) const;
    virtual bool hasMagicShield() const { return false; }
    virtual bool magicShieldHiddenFrom(const TPlayer& player) const;
    virtual void revealMagicShield() {}

    virtual TClassCode classCode() const = 0;
    virtual TFighter* asFighter() { return nullptr; }
    virtual TAssassin* asAssassin() { return nullptr; }
    virtual TSpellCaster* asCaster() { return nullptr; }
    virtual TSorceror* asSorceror() { return nullptr; }
    const TFighter* asFighter() const { return const_cast<TCharacter*>(this)->asFighter(); }
    const TAssassin* asAssassin() const { return const_cast<TCharacter*>(this)->asAssassin(); }
    const TSorceror* asSorceror() const { return const_cast<TCharacter*>(this)->asSorceror(); }
    const TSpellCaster* asCaster() const { return const_cast<TCharacter*>(this)->asCaster(); }

    bool alive() const { return lifeState == TLifeState::alive; }
    bool isLocal() const; // belongs to this copy's own player
    TGame& game() const;  // through the owner
    TDisplay& display() const;
    TEffects& effects() const;
    TUserPlayer& localPlayer() const;
    TGlyph& boardGlyph() const;
    int playerNumber() const;
    // The occupant of the other cell of this character's square, if any.
    TCharacter* otherOccupant() const;
    // The character's own cell in its square (by its player's side).
    bool standsInOwnCell() const;

    std::int32_t meleeAttacks = 0;
    std::int32_t meleeDamage = 0;
    std::uint8_t characterNumber = 0;
    std::string name;
    TPlayer* player;
    std::string className;
    TLifeState lifeState = TLifeState::alive;
    TArmor armour;
    std::unique_ptr<TMeleeWeapon> meleeWeapon;
    std::int32_t blowsPerFight = 1;
    std::int32_t damageBonus = 0;
    static constexpr int fullLife = 20; // every class's

    std::uint8_t maxLife = fullLife;
    std::uint8_t life = fullLife;
    std::uint8_t moveRange = 1;
    std::uint8_t classMoveRange = 1; // the class's figure; moveRange differs only under Speed
    std::uint8_t movesLeft = 1;
    std::uint8_t actionState = 0;
    bool finished = false;
    std::uint8_t resistance = 0;
    TNormalSquare* square = nullptr;
    TCell* cell = nullptr;
    TPicture normalPicture;
    TPicture meleePicture;
    TPicture bigDamagePicture;
    TPicture smallDamagePicture;
    TPicture deadPicture;
    std::string damageBigSound;
    std::string damageSmallSound;
    std::string charDieSound;
    std::string runAwaySound;
    std::string gotAwaySound;
    std::string moveSound;
    std::string selectSound;
    std::int32_t turnsSurvived = -1;

protected:
    // The class constructor's common part: the armour, melee weapon, name, figures and sounds
    // of its row of the class table and, with a player, the base pictures of the row's stem.
    void setUpClass(const TClassRow& row);
    // Loads a picture of the graphics folder; a sample without player gets the name only.
    TPicture loadPicture(const std::string& fileName) const;
    // Steps 2 to 14 of a move step, after the confirmation; shared by every class.
    void continueStep(int dx, int dy);
    // Puts this character into a cell of its square and draws it there.
    void takeCell(TCell& cell);
    // Statistics text for one kind of damage.
    static std::string statisticsText(const ICatalogue& in, int count, int total);
    // The colour word of the owner's player; ends the program on an unknown colour.
    std::string colourName() const;
};

// The character of a class code, for a player (or a sample without one).
std::unique_ptr<TCharacter> makeCharacter(TClassCode code, const std::string& name,
                                          TPlayer* player);

} // namespace sk
