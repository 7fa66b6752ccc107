// The names of every picture and sound, read from the game's own objects: a game with a
// player of each colour, each with one character of every class, built on a display that
// records what is loaded.
#include "ui/assets/asset_catalogue.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>

#include "game/asset_names.h"
#include "game/caster.h"
#include "game/character.h"
#include "game/class_table.h"
#include "game/dice.h"
#include "game/fighter.h"
#include "game/game.h"
#include "game/player.h"
#include "game/spell.h"
#include "game/spell_other_square.h"
#include "game/spell_self.h"
#include "game/spell_trap.h"
#include "game/weapon.h"
#include "ui/assets/asset_locator.h"
#include "ui/assets/bmp_header.h"
#include "view/headless_display.h"

namespace sk {

namespace {

// Remembers every picture file the game loads.
class TRecordingDisplay : public THeadlessDisplay {
public:
    // The name is noted before the base class does its part. Repeated loads are noted again each
    // time; the sorter merges them later.
    TPicture loadPicture(const std::string& fileName) override {
        loaded.push_back(fileName);
        return THeadlessDisplay::loadPicture(fileName);
    }
    // An error while the sample game is built becomes an exception, so no shortened list is
    // returned as if it were complete.
    void showFatalError(const std::string& text, bool beep) override {
        (void)beep;
        throw std::logic_error("building the asset list: " + text);
    }
    std::vector<std::string> loaded; // in the order of loading
};

// Drops what the sample game writes, since nobody reads it.
struct TQuietLine : TMessageLine {
    void write(const std::string& text) override { (void)text; }
};

// One game with every class of both colours, as the catalogue reads it.
struct TSampleGame {
    // The services are members declared above `game`. Members are constructed in the order of
    // their declaration, so these exist by the time the game's constructor receives them; moving
    // `game` up would break that.
    TSampleGame() : game(TGameServices{display, display, dice, line, options, hooks}, true) {
        for (int colour = 0; colour < 2; ++colour) {
            TPlayer& player =
                game.addPlayer(static_cast<TPlayerKind>(colour), colour == 0 ? "Host" : "Guest",
                               colour, colour == 0 ? 1 : 8, colour);
            // The characters come from the class table, so a class added there is picked up
            // without a change here. Code 2 gives a character named "c2".
            for (const TClassRow& row : classTable) {
                const int code = static_cast<int>(row.code);
                player.addCharacter("c" + std::to_string(code), code);
            }
        }
    }
    // Calls f for the characters of the first player, then for those of the second. f gets the
    // real object and may change it, so a callback that switches something should switch it back.
    template <typename F> void forEachCharacter(F f) {
        for (std::size_t p = 0; p < game.players.size(); ++p)
            for (std::size_t c = 0; c < game.players[p]->characters.size(); ++c)
                f(*game.players[p]->characters[c]);
    }

    TRecordingDisplay display;
    TSeededDice dice{1};
    TQuietLine line;
    TOptions options;
    TSessionHooks hooks;
    TGame game;
};

// Gathers pictures by file name, one kind for each name. The two players and their characters may
// share files, so the same name may be added many times as long as its kind stays the same.
class TPictureSorter {
public:
    void add(const TPicture& picture, TPictureKind kind) {
        // Fields without a picture are skipped, which lets callers pass whole groups of fields and
        // fill up missing places with {}.
        if (picture.empty())
            return;
        // emplace keeps an existing entry. A second kind for the same file is an error, because
        // the kind fixes the size: one file cannot be both a 29 x 40 character and a 20 x 20
        // flight.
        const auto [it, added] = kinds_.emplace(picture.fileName, kind);
        if (!added && it->second != kind)
            throw std::logic_error(picture.fileName + " serves two kinds of picture");
    }
    void addFlights(const TPicture& l, const TPicture& r, const TPicture& u, const TPicture& d) {
        for (const TPicture* p : {&l, &r, &u, &d})
            add(*p, TPictureKind::flight);
    }
    void addWeapon(const TWeapon& weapon) {
        add(weapon.enabledGlyph, TPictureKind::weaponButton);
        add(weapon.disabledGlyph, TPictureKind::weaponButton);
    }
    bool has(const std::string& fileName) const { return kinds_.count(fileName) != 0; }
    // The sizes come from the kind, not from the pictures that were added. The map already yields
    // the names in order and without repeats.
    std::vector<TPictureEntry> entries() const {
        std::vector<TPictureEntry> out;
        for (const auto& [name, kind] : kinds_)
            out.push_back({name, kind, pictureWidth(kind), pictureHeight(kind)});
        return out;
    }

private:
    std::map<std::string, TPictureKind> kinds_;
};

// Adds the pictures held in the fields of one character. The tests for special classes are
// independent, not alternatives, so a character that answers to several of them has the fields of
// each added. A new picture field must be added here, or rulePictures throws once its file is
// loaded.
void sortCharacter(TCharacter& c, TPictureSorter& sorter) {
    for (const TPicture* p : {&c.normalPicture, &c.meleePicture, &c.bigDamagePicture,
                              &c.smallDamagePicture, &c.deadPicture})
        sorter.add(*p, TPictureKind::character);
    sorter.addWeapon(*c.meleeWeapon);
    if (TFighter* f = c.asFighter()) {
        sorter.addWeapon(*f->missileWeapon);
        const TMissileWeapon& m = *f->missileWeapon;
        sorter.addFlights(m.flyLeft, m.flyRight, m.flyUp, m.flyDown);
    }
    if (TAssassin* a = c.asAssassin()) {
        sorter.add(a->invisiblePicture, TPictureKind::character);
        sorter.add(a->movingPicture, TPictureKind::character);
    }
    if (TSpellCaster* s = c.asCaster()) {
        sorter.add(s->castPicture, TPictureKind::character);
        sorter.add(s->regenPicture, TPictureKind::character);
        sorter.addFlights(s->spellFlyLeft, s->spellFlyRight, s->spellFlyUp, s->spellFlyDown);
        // The spells are held through their base type, so a cast finds those with flight pictures
        // of their own. The others add nothing here.
        for (const auto& spell : s->spells) {
            if (auto* o = dynamic_cast<TOtherSquareSpell*>(spell.get()))
                sorter.addFlights(o->flyLeft, o->flyRight, o->flyUp, o->flyDown);
            // The way back has only two pictures; the empty ones in the other places are skipped
            // by add().
            if (auto* drain = dynamic_cast<TLifeDrain*>(spell.get()))
                sorter.addFlights(drain->returnSmall, drain->returnLarge, {}, {});
        }
    }
    if (TSorceror* s = c.asSorceror()) {
        sorter.add(s->swordPicture, TPictureKind::character);
        sorter.add(s->shieldPicture, TPictureKind::character);
        // The magic sword changes her weapon button into the sword's.
        s->meleeWeapon->setAsSword(s->player);
        // The same weapon was added above with its first pair of glyphs. This second call picks up
        // the pair that the switch has put into the same fields.
        sorter.addWeapon(*s->meleeWeapon);
        // Puts the weapon back, so the character leaves as it came in.
        s->meleeWeapon->setAsStaff(s->player);
    }
}

void sortByName(std::vector<TPictureEntry>& entries) {
    std::sort(entries.begin(), entries.end(), [](const TPictureEntry& a, const TPictureEntry& b) {
        return a.fileName < b.fileName;
    });
}

} // namespace

// The size in pixels at normal scale; firstMissingAsset doubles it for the large pictures. A new
// kind needs a case here and in pictureHeight.
int pictureWidth(TPictureKind kind) {
    switch (kind) {
    case TPictureKind::character:
        return 29;
    case TPictureKind::flight:
        return 20;
    case TPictureKind::trapSymbol:
        return 8;
    case TPictureKind::weaponButton:
        return 32;
    case TPictureKind::window:
        // Window pictures have no common size, so the result is 0 and windowPictureEntries gives
        // each its own.
        break;
    }
    return 0;
}

int pictureHeight(TPictureKind kind) {
    switch (kind) {
    case TPictureKind::character:
        return 40;
    case TPictureKind::flight:
        return 20;
    case TPictureKind::trapSymbol:
        return 10;
    case TPictureKind::weaponButton:
        return 32;
    case TPictureKind::window:
        break;
    }
    return 0;
}

namespace windowPictures {

namespace {
// Indexed by direction code. Place 0 is only a filler that lets the codes 1 to 8 serve as indexes
// directly.
const char* const kDirections[] = {"", "UL", "U", "UR", "L", "R", "DL", "D", "DR"};
}

// Code 1 gives "moveUL.bmp" and code 5 "moveR.bmp". Any other code gives an empty name, which also
// keeps the index inside the table.
std::string moveButton(int direction) {
    if (direction < 1 || direction > 8)
        return {};
    return std::string("move") + kDirections[direction] + ".bmp";
}

// As moveButton, with a d before the ending: code 8 gives "moveDRd.bmp".
std::string moveButtonDisabled(int direction) {
    if (direction < 1 || direction > 8)
        return {};
    return std::string("move") + kDirections[direction] + "d.bmp";
}

} // namespace windowPictures

// Works from two sides: the sorter learns names and kinds from the objects' fields, while the
// display has recorded what was really loaded. The comparison at the end throws if a loaded file
// was not reached through the fields or the traps.
std::vector<TPictureEntry> rulePictures() {
    TSampleGame sample;
    TPictureSorter sorter;
    // This picture belongs to the game itself, so the walk over the characters would not reach it.
    sorter.add(sample.game.deadCharacterBitmap, TPictureKind::character);
    sample.forEachCharacter([&](TCharacter& c) {
        sortCharacter(c, sorter);
        // A new trap loads nothing but its symbol.
        if (TSpellCaster* s = c.asCaster()) {
            // Marks the end of the record before the trap is made. Whatever lies beyond the mark
            // afterwards was loaded by the trap: with 40 names before and 41 after, only index 40
            // is new.
            const std::size_t before = sample.display.loaded.size();
            newTrapSpell(*s);
            // The symbol is taken from the record, as the new trap itself is not kept. The zero
            // sizes do not reach the list, since entries() goes by the kind.
            for (std::size_t i = before; i < sample.display.loaded.size(); ++i)
                sorter.add({sample.display.loaded[i], 0, 0}, TPictureKind::trapSymbol);
        }
    });
    // A picture loaded by no field above would be one this list does not know how to size.
    for (const std::string& name : sample.display.loaded)
        if (!sorter.has(name))
            throw std::logic_error("the asset list does not know the picture " + name);
    std::vector<TPictureEntry> entries = sorter.entries();
    sortByName(entries);
    return entries;
}

// The sizes are written out here because the window kind has none. They are what firstMissingAsset
// holds the files against, so a picture redrawn in another size needs its number changed here too.
std::vector<TPictureEntry> windowPictureEntries() {
    using namespace windowPictures;
    std::vector<TPictureEntry> entries;
    auto add = [&](const std::string& name, int w, int h) {
        entries.push_back({name, TPictureKind::window, w, h});
    };
    add(spellButton, 32, 32);
    add(spellButtonDisabled, 32, 32);
    // Eight directions with two states each make 16 entries.
    for (int d = 1; d <= 8; ++d) {
        add(moveButton(d), 16, 16);
        add(moveButtonDisabled(d), 16, 16);
    }
    add(sendButton, 16, 16);
    add(sendButtonDisabled, 16, 16);
    for (const char* name : {welcomeHelp, welcomeComputer, welcomeHost, welcomeJoin, welcomeQuit})
        add(name, 40, 40);
    add(warning, 20, 20);
    add(appIcon, 32, 32);
    sortByName(entries);
    return entries;
}

std::vector<TPictureEntry> allPictures() {
    std::vector<TPictureEntry> entries = rulePictures();
    const std::vector<TPictureEntry> own = windowPictureEntries();
    entries.insert(entries.end(), own.begin(), own.end());
    // Each list is sorted by itself, but joined end to end they are not, so the whole is sorted
    // again.
    sortByName(entries);
    return entries;
}

// Reads sound names out of the fields of a fresh sample game. The set drops names that several
// characters share and keeps the rest in order. A new sound field has to be added here by hand;
// unlike with pictures, no record of loads would reveal that it was forgotten.
std::vector<std::string> allSoundNames() {
    TSampleGame sample;
    std::set<std::string> names = {sample.game.newGameSound, soundNames::chatIn,
                                   soundNames::chatOut, soundNames::rematch, soundNames::soundOn};
    // Only user players have these fields; for another sort of player the cast gives null and it
    // is passed over.
    for (std::size_t p = 0; p < sample.game.players.size(); ++p)
        if (const auto* user = dynamic_cast<const TUserPlayer*>(sample.game.players[p]))
            names.insert({user->startTurnSound, user->endTurnSound, user->endTurnAutoSound,
                          user->winGameSound, user->loseGameSound});
    sample.forEachCharacter([&](TCharacter& c) {
        names.insert({c.selectSound, c.moveSound, c.charDieSound, c.damageSmallSound,
                      c.damageBigSound, c.runAwaySound, c.gotAwaySound, c.meleeWeapon->sound});
        if (TFighter* f = c.asFighter())
            names.insert(f->missileWeapon->sound);
        if (TAssassin* a = c.asAssassin())
            names.insert({a->turnInvisibleSound, a->surpriseSound, a->surpriseFailedSound});
        if (TSpellCaster* s = c.asCaster()) {
            names.insert({s->spellCastSound, s->spellFlySound, s->spellRegenerateSound});
            for (const auto& spell : s->spells) {
                names.insert(spell->castSound);
                if (auto* reveal = dynamic_cast<TReveal*>(spell.get()))
                    names.insert(reveal->successSound);
                if (auto* shield = dynamic_cast<TMagicShield*>(spell.get()))
                    names.insert(shield->hitSound);
            }
        }
        if (TSorceror* s = c.asSorceror()) {
            // The melee sound was taken above with the weapon as it stood. Switching to the sword
            // lets its sound be read from the same field, and switching back restores the weapon.
            s->meleeWeapon->setAsSword(s->player);
            names.insert(s->meleeWeapon->sound);
            s->meleeWeapon->setAsStaff(s->player);
        }
    });
    // Fields without a sound of their own may hold an empty name or the dummy one, and neither
    // belongs in the list. Erasing a name that is not there does nothing.
    names.erase(std::string());
    names.erase(soundNames::dummy);
    return {names.begin(), names.end()};
}

std::string TMissingAsset::message() const {
    return "Can't load the picture \"" + path + "\": " + reason + ". Reinstall Skirmark.";
}

std::optional<TMissingAsset> firstMissingAsset(const TAssetLocator& locator) {
    // Checked first, so that missing folders are reported as such and not as the first picture in
    // the list.
    if (!locator.found())
        return TMissingAsset{"skGraphics",
                             "the folders skGraphics and skSounds are neither beside the program "
                             "nor in ../share/skirmark"};
    for (const TPictureEntry& entry : allPictures()) {
        // Both sizes of one picture are checked before the next picture, the normal one first.
        for (int scale : {1, 2}) {
            const std::string path = scale == 1 ? locator.picturePath(entry.fileName)
                                                : locator.picture2xPath(entry.fileName);
            // With an error code the test does not throw: a path that cannot be examined counts as
            // missing, and so does a folder of that name.
            std::error_code error;
            if (!std::filesystem::is_regular_file(path, error))
                return TMissingAsset{path, "the file is missing"};
            const std::optional<TBmpInfo> info = readBmpInfo(path);
            if (!info)
                return TMissingAsset{path, "the file is not a readable Windows bitmap"};
            // The size must match exactly. A character picture is 29 x 40 at scale 1 and must be
            // 58 x 80 at scale 2.
            if (info->width != entry.width * scale || info->height != entry.height * scale)
                return TMissingAsset{path, "the picture is " + std::to_string(info->width) + " x " +
                                               std::to_string(info->height) + " pixels, not " +
                                               std::to_string(entry.width * scale) + " x " +
                                               std::to_string(entry.height * scale)};
        }
    }
    return std::nullopt;
}

} // namespace sk
