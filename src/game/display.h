#pragma once

#include <string>

#include "game/types.h"

namespace sk {

class ICatalogue;

// Client area of the main window; a control moved to (kWindowWidth, kWindowHeight) is
// parked out of sight.
inline constexpr int kWindowWidth = 620;
inline constexpr int kWindowHeight = 402;

// A character's picture control on the board ("p" P "c" C "Image"). The rules set its
// fields directly; the window draws whatever they say at the next event pump.
struct TGlyph {
    int left = kWindowWidth;
    int top = kWindowHeight;
    int width = 29;
    int height = 40;
    TPicture picture;
    TColour frame = colours::grey;
    bool enabled = false;
    int cursor = cursors::normal;
    std::string tip;
    bool visible = true; // false: not drawn at all (an assassin hidden from this copy)
    bool parked() const { return left >= kWindowWidth || top >= kWindowHeight; }
};

// The bevel of one board square ("Square" column row); its colours show the highlight.
struct TBevel {
    int left = 0;
    int top = 0;
    int width = 60;
    int height = 42;
    TColour highlight = colours::silver;
    TColour shadow = colours::black;
};

// The main window's state that the rules change: panels, board, buttons, prompt and chat.
// The window model implements it once (TModelDisplay); what the rules play, wait for and
// ask is TEffects.
class TDisplay {
public:
    virtual ~TDisplay() = default;

    // Status panels of the local player's characters (index 0..3).
    virtual void setPanelStatus(int index, TPanelStatus status) = 0;
    virtual void setPanelName(int index, const std::string& name) = 0;
    virtual void setPanelLife(int index, int points) = 0;
    virtual void setPanelSpellPoints(int index, int points) = 0;
    virtual void setPanelImage(int index, const TPicture& picture) = 0;
    virtual void clearPanels() = 0;
    virtual void setDeadCharacterBitmap(const TPicture& picture) = 0;

    // The board: glyphs, square bevels, the four square target buttons, the overlay.
    virtual TGlyph& characterGlyph(int player, int character) = 0;
    virtual TBevel& squareBevel(int column, int row) = 0;
    virtual int takeSquareTarget(int column, int row, int cursor) = 0; // button 1..4
    virtual void placeSquareTarget(int button, int column, int row, int cursor) = 0;
    virtual void clearSquareTargets() = 0;
    virtual void setBoardTargeting(bool on, int cursor) = 0;
    // Trap symbols the trap spells lay on the board; ids are the display's own.
    virtual int addTrapSymbol(const TPicture& picture, int left, int top, bool visible) = 0;
    virtual void setTrapSymbolVisible(int id, bool visible) = 0;
    virtual void removeTrapSymbol(int id) = 0;

    // The action buttons.
    virtual void setMoveButton(int dx, int dy, bool enabled) = 0;
    virtual void setMoveButtons(bool enabled) = 0;
    virtual void setWeaponButton(bool enabled) = 0;
    virtual void setWeaponButtonLook(const TPicture& enabledGlyph, const TPicture& disabledGlyph,
                                     const std::string& hint) = 0;
    virtual void setSpellButton(bool enabled) = 0;
    virtual void setSpellButtonMenu(TSpellMenu menu) = 0;
    virtual void bindSpellMenuItem(TSpellMenu menu, int tag, const std::string& hint) = 0;
    virtual void setSpellMenuItemEnabled(TSpellMenu menu, int tag, bool enabled) = 0;
    virtual void setEndActionButton(bool enabled) = 0;
    virtual void setSendButton(bool enabled) = 0;
    virtual void setEndTurnButton(bool enabled) = 0;
    virtual void disableActions() = 0;
    virtual void setTurnOwner(bool mine) = 0;
    // The reader's language of the texts the display words itself (the end-turn button).
    virtual void setTexts(const ICatalogue& catalogue) { (void)catalogue; }
    virtual void emphasizeEndTurn(bool on) = 0;

    // Status bar and chat row.
    virtual void setPrompt(const std::string& text, TPromptColour colour) = 0;
    virtual void showTurn(int turnNumber, const std::string& playerName) = 0;
    virtual void clearChat() = 0;
    virtual void setReceiveLabel(const std::string& text) = 0;
    virtual void setReceiveText(const std::string& text) = 0;

    // Whether Ctrl was held at the latest release of a move button. The window keeps it for
    // the whole run, across matches; only the assassin's invisibility roll reads it.
    virtual bool ctrlMoveFlag() const = 0;
    virtual void setCtrlMoveFlag(bool held) = 0;
};

} // namespace sk
