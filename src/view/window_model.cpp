/*
 * Holds the rules for how the window's state changes, with no drawing and no events. Squares are
 * laid out once in the constructor, and the square targets and the board overlay later copy their
 * positions from those bevels. Panel, button and turn methods switch groups of fields together so
 * that they stay consistent. Columns, rows and target buttons count from 1 and are shifted to
 * array indexes here, while panels, players and characters count from 0.
 */
#include "view/window_model.h"

#include "game/fatal.h"

namespace sk {

TWindowModel::TWindowModel() {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            TBevel& b = bevel(c, r);
            // Squares are 60 apart across and 42 down, starting at 6: column 3, row 2 gets left 6
            // + 120 = 126 and top 6 + 42 = 48.
            b.left = 6 + 60 * (c - 1);
            b.top = 6 + 42 * (r - 1);
        }
}

namespace {
// How a panel looks in each status; the gauges and the picture are handled apart.
struct TPanelLook {
    TColour nameColour, nameShadow;
    bool nameBold, raised;
    int bevelWidth;
    bool frameShown, finishMask, glassEnabled;
};
// Values follow the field order of TPanelLook. kDone differs from kDimmed only in its finish mask,
// and kSelected from kReady in the bold name and the bevel width of 2.
constexpr TPanelLook kDimmed{colours::black, colours::silver, false, false, 1, true, false, false};
constexpr TPanelLook kDone{colours::black, colours::silver, false, false, 1, true, true, false};
constexpr TPanelLook kReady{colours::white, colours::black, false, true, 1, true, false, true};
constexpr TPanelLook kSelected{colours::white, colours::black, true, true, 2, true, false, true};

void apply(TStatusPanel& p, const TPanelLook& look) {
    p.nameColour = look.nameColour;
    p.nameShadow = look.nameShadow;
    p.nameBold = look.nameBold;
    p.raised = look.raised;
    p.bevelWidth = look.bevelWidth;
    p.frameShown = look.frameShown;
    p.finishMask = look.finishMask;
    p.glassEnabled = look.glassEnabled;
}
} // namespace

// Done, ready and selected change only the look, so a panel that was empty shows no picture until
// setPanelImage is called. An index outside 0 to 3 throws std::out_of_range.
void TWindowModel::setPanelStatus(int index, TPanelStatus status) {
    TStatusPanel& p = panels.at(static_cast<std::size_t>(index));
    switch (status) {
    case TPanelStatus::psEmpty: // the name keeps its colours, only its text goes
        p.name.clear();
        p.life = p.spellPoints = 0;
        p.picture = {};
        p.pictureShown = p.raised = p.frameShown = p.finishMask = p.glassEnabled = false;
        p.bevelWidth = 1;
        break;
    case TPanelStatus::psDead:
        apply(p, kDimmed);
        p.life = p.spellPoints = 0;
        // The name stays, but the picture is replaced; bringing the panel back to another status
        // does not restore the old one.
        p.picture = deadCharacterBitmap;
        p.pictureShown = true;
        break;
    case TPanelStatus::psDone:
        apply(p, kDone);
        break;
    case TPanelStatus::psReady:
        apply(p, kReady);
        break;
    case TPanelStatus::psSelected:
        apply(p, kSelected);
        break;
    default:
        fatal("Unknown panel status for character " + std::to_string(index));
    }
    p.status = status;
}

void TWindowModel::setPanelName(int index, const std::string& name) {
    panels.at(static_cast<std::size_t>(index)).name = name;
}

void TWindowModel::setPanelLife(int index, int points) {
    panels.at(static_cast<std::size_t>(index)).life = points;
}

void TWindowModel::setPanelSpellPoints(int index, int points) {
    panels.at(static_cast<std::size_t>(index)).spellPoints = points;
}

void TWindowModel::setPanelImage(int index, const TPicture& picture) {
    TStatusPanel& p = panels.at(static_cast<std::size_t>(index));
    p.picture = picture;
    // An empty picture hides the image, so the shown flag always follows the latest picture given
    // here.
    p.pictureShown = !picture.empty();
}

void TWindowModel::clearPanels() {
    for (int i = 0; i < 4; ++i)
        setPanelStatus(i, TPanelStatus::psEmpty);
}

TGlyph& TWindowModel::glyph(int player, int character) {
    return glyphs.at(static_cast<std::size_t>(player)).at(static_cast<std::size_t>(character));
}

// Column and row run from 1 to 8; 0 becomes -1, which the cast makes huge, so at() throws instead
// of reading outside the board.
TBevel& TWindowModel::bevel(int column, int row) {
    return squares.at(static_cast<std::size_t>(column - 1)).at(static_cast<std::size_t>(row - 1));
}

// The counter only moves forward, even when a target is parked again, so at most four can be taken
// between two calls of clearSquareTargets.
int TWindowModel::takeSquareTarget(int column, int row, int cursor) {
    if (nextSquareTarget < 1 || nextSquareTarget > 4)
        fatal("Oops - no square target button left");
    const int button = nextSquareTarget++;
    placeSquareTarget(button, column, row, cursor);
    return button;
}

void TWindowModel::placeSquareTarget(int button, int column, int row, int cursor) {
    TSquareTarget& t = squareTargets.at(static_cast<std::size_t>(button - 1));
    t.cursor = cursor;
    // Column 0 parks the target: all its fields return to their defaults, which disable it and put
    // it at the window's width and height. The row is then ignored.
    if (column == 0) {
        t = TSquareTarget{};
        return;
    }
    const TBevel& b = bevel(column, row);
    t.left = b.left;
    t.top = b.top;
    t.enabled = true;
    // Packs the square into one number, so column 3, row 4 gives 34; rows stay below 10, which
    // keeps the two digits apart.
    t.tag = column * 10 + row;
}

void TWindowModel::clearSquareTargets() {
    for (int i = 1; i <= 4; ++i)
        placeSquareTarget(i, 0, 0, cursors::normal);
    // Starts the numbering again, so the next takeSquareTarget returns button 1.
    nextSquareTarget = 1;
}

void TWindowModel::setBoardTargeting(bool on, int cursor) {
    if (on) {
        // The overlay's corner is that of the top left square, (6,6).
        boardOverlay.left = bevel(1, 1).left;
        boardOverlay.top = bevel(1, 1).top;
        boardOverlay.enabled = true;
        boardOverlay.cursor = cursor;
    } else {
        boardOverlay = TBoardOverlay{};
    }
}

int TWindowModel::addTrapSymbol(const TPicture& picture, int left, int top, bool visible) {
    trapSymbols.push_back({nextTrapSymbolId, picture, left, top, visible});
    // Ids keep rising and are not reused after a removal, so an old id cannot come to mean a newer
    // symbol.
    return nextTrapSymbolId++;
}

// The pointer leads into the vector, so adding or removing a symbol can invalidate it; use it at
// once and keep the id instead.
TTrapSymbol* TWindowModel::trapSymbol(int id) {
    for (auto& t : trapSymbols)
        if (t.id == id)
            return &t;
    return nullptr;
}

void TWindowModel::removeTrapSymbol(int id) {
    std::erase_if(trapSymbols, [id](const TTrapSymbol& t) { return t.id == id; });
}

int TWindowModel::directionOf(int dx, int dy) {
    // Codes run left to right, then top to bottom, skipping the centre: (-1,-1) is 1, (1,-1) is 3,
    // (-1,0) is 4 and (1,1) is 8.
    static constexpr int codes[3][3] = {{1, 4, 6}, {2, 0, 7}, {3, 5, 8}}; // [dx + 1][dy + 1]
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
        return 0;
    return codes[dx + 1][dy + 1];
}

// Standing still is a fatal error, while a step longer than one square, such as (2,0), has code 0
// and changes nothing.
void TWindowModel::setMoveButton(int dx, int dy, bool enabled) {
    if (dx == 0 && dy == 0)
        fatal("Oops - tried to check movement to same square!");
    const int code = directionOf(dx, dy);
    if (code != 0)
        moveButtons.at(static_cast<std::size_t>(code - 1)) = enabled;
}

void TWindowModel::setMoveButtons(bool enabled) {
    moveButtons.fill(enabled);
}

// Covers moving, weapon and spell button only; the End button and the single spell menu items keep
// their state.
void TWindowModel::disableActions() {
    setMoveButtons(false);
    weaponButton.enabled = false;
    spellButtonEnabled = false;
}

void TWindowModel::setTurnOwner(bool mine) {
    TEndTurnButtonState& b = endTurnButton;
    b.enabled = mine;
    if (mine) {
        b.face = colours::green;
        b.highlight = colours::lime;
        b.shadow = colours::black;
        b.caption = "End Your Turn";
    } else {
        b.face = b.highlight = b.shadow = colours::maroon;
        b.caption = "(Opponent's Turn)";
        // Drops the bold caption so that it does not carry over into the opponent's turn.
        emphasizeEndTurn(false);
    }
    // The frame copies the button's face, so both are green on the user's turn and maroon
    // otherwise.
    boardFrame = b.face;
}

// Switching it off removes the bold but leaves focused as it was.
void TWindowModel::emphasizeEndTurn(bool on) {
    endTurnButton.bold = on;
    if (on)
        endTurnButton.focused = true;
}

void TWindowModel::setPrompt(const std::string& text, TPromptColour colour) {
    promptText = text;
    promptColour = colour;
}

void TWindowModel::showTurn(int turnNumber, const std::string& playerName) {
    turnValue = std::to_string(turnNumber);
    playerValue = playerName;
}

void TWindowModel::clearChat() {
    sendText.clear();
    receiveText.clear();
    receiveLabel.clear();
    sendEnabled = false;
}

} // namespace sk
