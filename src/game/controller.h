#pragma once

namespace sk {

class TGame;
class TCharacter;
class TSpellCaster;
class TSpell;

// What the main window's controls do, without any widget. The Qt window's handlers and the
// headless peer both call it, so a headless user can do exactly what a user can.
class TController {
public:
    explicit TController(TGame& game) : game_(game) {}

    // Move buttons: (dx, dy) as the button's direction; ctrl when Ctrl was held.
    void moveButtonReleased(int dx, int dy, bool ctrl);
    void endActionReleased(bool ctrl);
    void weaponBtnClick();
    void charImageClick(int playerIndex, int characterIndex);
    void charPanelClick(int panelIndex);
    void endTurnClick();
    // The selected character stops choosing a foe, a spell's target or a square and chooses
    // an action again, as choosing it once more does (Escape).
    void cancelAiming();

    // The spell menus; `tag` is the entry's spell index.
    void cmAidHealItemClick(int tag);
    void FriendlyOtherSquareSpellItemClick(int tag);
    void HostileOtherSquareSpellItemClick(int tag);
    void SelfSpellItemClick(int tag);
    void MagicSwordItemClick(int tag);
    void TeleportItemClick(int tag);
    void holySymbolItemClick();
    void runeItemClick();
    // Any entry of the menu the selected caster shows, routed to its handler.
    // Every handler ignores its input while another action is under way (TActionScope).
    void spellMenuItemClick(int tag);
    // A square target button, by its tag (column x 10 + row).
    void squareGlassBtnClick(int tag);
    // The board overlay, by the position relative to it.
    void boardImageMouseUp(int x, int y);

    TGame& game() const { return game_; }

private:
    TCharacter* selected() const;
    // The selected character as a caster, and its spell of the tag, when both exist.
    TSpell* spellOfSelected(int tag) const;
    void castAtCharacter(TCharacter& target);

    TGame& game_;
};

} // namespace sk
