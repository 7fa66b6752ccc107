#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/display.h"

namespace sk {

// The state of one status panel, as the main window shows it.
struct TStatusPanel {
    TPanelStatus status = TPanelStatus::psEmpty;
    std::string name;
    TColour nameColour = colours::white;
    TColour nameShadow = colours::black;
    bool nameBold = false;
    int life = 0;
    int spellPoints = 0;
    TPicture picture;
    bool pictureShown = false;
    bool raised = false;
    int bevelWidth = 1;
    bool frameShown = false;
    bool finishMask = false;
    bool glassEnabled = false;
};

struct TSquareTarget {
    int left = kWindowWidth;
    int top = kWindowHeight;
    bool enabled = false;
    int tag = 0;
    int cursor = cursors::normal;
};

struct TBoardOverlay {
    int left = kWindowWidth;
    int top = kWindowHeight;
    bool enabled = false;
    int cursor = cursors::normal;
};

struct TWeaponButtonState {
    bool enabled = false;
    TPicture enabledGlyph;
    TPicture disabledGlyph;
    std::string hint;
};

struct TSpellMenuItemState {
    bool bound = false;
    bool enabled = false;
    std::string hint;
};

struct TEndTurnButtonState {
    bool enabled = false;
    std::string caption = "(Opponent's Turn)";
    bool bold = false;
    bool focused = false;
    TColour face = colours::maroon;
    TColour highlight = colours::maroon;
    TColour shadow = colours::maroon;
};

struct TTrapSymbol {
    int id = 0;
    TPicture picture;
    int left = 0;
    int top = 0;
    bool visible = false;
};

// Everything the main window shows that the rules switch, without any widget. Both the Qt
// window and the headless display keep one and change it through the same operations, so
// the headless peer sees exactly what a user would.
struct TWindowModel {
    TWindowModel();

    std::array<std::array<TGlyph, 4>, 2> glyphs{};
    std::array<std::array<TBevel, 8>, 8> squares{}; // [column - 1][row - 1]
    std::array<TSquareTarget, 4> squareTargets{};
    int nextSquareTarget = 1;
    TBoardOverlay boardOverlay;
    TColour boardFrame = colours::green;
    std::vector<TTrapSymbol> trapSymbols;
    int nextTrapSymbolId = 1;

    std::array<TStatusPanel, 4> panels{};
    TPicture deadCharacterBitmap;

    std::array<bool, 8> moveButtons{}; // by direction code - 1
    TWeaponButtonState weaponButton;
    bool spellButtonEnabled = false;
    TSpellMenu spellButtonMenu = TSpellMenu::none;
    std::array<std::array<TSpellMenuItemState, 8>, 3> spellMenuItems{}; // [menu][tag]
    bool endActionEnabled = false;
    TEndTurnButtonState endTurnButton;

    std::string promptText;
    TPromptColour promptColour = TPromptColour::lime;
    std::string turnValue;
    std::string playerValue;

    bool sendEnabled = false;
    std::string sendText;
    std::string receiveLabel = "Opponent:";
    std::string receiveText;
    // Ctrl held at the latest release of a move button; false at start, kept across matches.
    bool ctrlMoveFlag = false;

    void setPanelStatus(int index, TPanelStatus status);
    void setPanelName(int index, const std::string& name);
    void setPanelLife(int index, int points);
    void setPanelSpellPoints(int index, int points);
    void setPanelImage(int index, const TPicture& picture);
    void clearPanels();

    TGlyph& glyph(int player, int character);
    TBevel& bevel(int column, int row);
    int takeSquareTarget(int column, int row, int cursor);
    void placeSquareTarget(int button, int column, int row, int cursor);
    void clearSquareTargets();
    void setBoardTargeting(bool on, int cursor);
    int addTrapSymbol(const TPicture& picture, int left, int top, bool visible);
    TTrapSymbol* trapSymbol(int id);
    void removeTrapSymbol(int id);

    void setMoveButton(int dx, int dy, bool enabled);
    void setMoveButtons(bool enabled);
    void disableActions();
    void setTurnOwner(bool mine);
    void emphasizeEndTurn(bool on);
    void setPrompt(const std::string& text, TPromptColour colour);
    void showTurn(int turnNumber, const std::string& playerName);
    void clearChat();

    // Direction code 1..8 of a move step, 0 for anything else.
    static int directionOf(int dx, int dy);
};

} // namespace sk
