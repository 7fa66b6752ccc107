/*
 * Turns each control request into a change of the one TWindowModel held here, either through a
 * model method or by setting a field directly. setPanelLife and setTurnOwner also call
 * processEvents, which a concrete display supplies. They do so after storing the change, so code
 * run by that pump reads the new state.
 */
#include "view/model_display.h"

namespace sk {

void TModelDisplay::setPanelStatus(int index, TPanelStatus status) {
    model_.setPanelStatus(index, status);
}
void TModelDisplay::setPanelName(int index, const std::string& name) {
    model_.setPanelName(index, name);
}
// Unlike the other panel setters this one pumps events, so a caller must be ready for handlers to
// run before it returns.
void TModelDisplay::setPanelLife(int index, int points) {
    model_.setPanelLife(index, points);
    processEvents();
}
void TModelDisplay::setPanelSpellPoints(int index, int points) {
    model_.setPanelSpellPoints(index, points);
}
void TModelDisplay::setPanelImage(int index, const TPicture& picture) {
    model_.setPanelImage(index, picture);
}
void TModelDisplay::clearPanels() {
    model_.clearPanels();
}
// Used when a panel is next set to psDead, which copies it; a panel already dead keeps the picture
// it has.
void TModelDisplay::setDeadCharacterBitmap(const TPicture& picture) {
    model_.deadCharacterBitmap = picture;
}

TGlyph& TModelDisplay::characterGlyph(int player, int character) {
    return model_.glyph(player, character);
}
TBevel& TModelDisplay::squareBevel(int column, int row) {
    return model_.bevel(column, row);
}
// Returns the button number 1 to 4 that was used; pass it to placeSquareTarget to move or park
// that same button later.
int TModelDisplay::takeSquareTarget(int column, int row, int cursor) {
    return model_.takeSquareTarget(column, row, cursor);
}
void TModelDisplay::placeSquareTarget(int button, int column, int row, int cursor) {
    model_.placeSquareTarget(button, column, row, cursor);
}
void TModelDisplay::clearSquareTargets() {
    model_.clearSquareTargets();
}
void TModelDisplay::setBoardTargeting(bool on, int cursor) {
    model_.setBoardTargeting(on, cursor);
}
int TModelDisplay::addTrapSymbol(const TPicture& picture, int left, int top, bool visible) {
    return model_.addTrapSymbol(picture, left, top, visible);
}
// An id that was never given out or is already removed is ignored.
void TModelDisplay::setTrapSymbolVisible(int id, bool visible) {
    if (TTrapSymbol* t = model_.trapSymbol(id))
        t->visible = visible;
}
void TModelDisplay::removeTrapSymbol(int id) {
    model_.removeTrapSymbol(id);
}

void TModelDisplay::setMoveButton(int dx, int dy, bool enabled) {
    model_.setMoveButton(dx, dy, enabled);
}
void TModelDisplay::setMoveButtons(bool enabled) {
    model_.setMoveButtons(enabled);
}
// Switches the flag only; the glyphs and hint come from setWeaponButtonLook, and neither call
// touches what the other sets.
void TModelDisplay::setWeaponButton(bool enabled) {
    model_.weaponButton.enabled = enabled;
}
void TModelDisplay::setWeaponButtonLook(const TPicture& enabledGlyph, const TPicture& disabledGlyph,
                                        const std::string& hint) {
    model_.weaponButton.enabledGlyph = enabledGlyph;
    model_.weaponButton.disabledGlyph = disabledGlyph;
    model_.weaponButton.hint = hint;
}
void TModelDisplay::setSpellButton(bool enabled) {
    model_.spellButtonEnabled = enabled;
}
void TModelDisplay::setSpellButtonMenu(TSpellMenu menu) {
    model_.spellButtonMenu = menu;
}

// Both indexes are bounds-checked: the model holds 3 menus of 8 tags, so tag 8 throws
// std::out_of_range, and so does -1, which the cast turns into a huge index.
TSpellMenuItemState& TModelDisplay::menuItem(TSpellMenu menu, int tag) {
    return model_.spellMenuItems.at(static_cast<std::size_t>(menu))
        .at(static_cast<std::size_t>(tag));
}
// Binding does not enable the item; that takes a separate setSpellMenuItemEnabled call.
void TModelDisplay::bindSpellMenuItem(TSpellMenu menu, int tag, const std::string& hint) {
    TSpellMenuItemState& item = menuItem(menu, tag);
    item.bound = true;
    item.hint = hint;
}
void TModelDisplay::setSpellMenuItemEnabled(TSpellMenu menu, int tag, bool enabled) {
    menuItem(menu, tag).enabled = enabled;
}
void TModelDisplay::setEndActionButton(bool enabled) {
    model_.endActionEnabled = enabled;
}
void TModelDisplay::setSendButton(bool enabled) {
    model_.sendEnabled = enabled;
}
// Leaves caption and colours alone; those change with setTurnOwner, which also sets this flag.
void TModelDisplay::setEndTurnButton(bool enabled) {
    model_.endTurnButton.enabled = enabled;
}
void TModelDisplay::disableActions() {
    model_.disableActions();
}
// The button, its colours and the board frame are all switched before events run, so no handler
// sees half of the change.
void TModelDisplay::setTurnOwner(bool mine) {
    model_.setTurnOwner(mine);
    processEvents();
}
void TModelDisplay::emphasizeEndTurn(bool on) {
    model_.emphasizeEndTurn(on);
}

void TModelDisplay::setPrompt(const std::string& text, TPromptColour colour) {
    model_.setPrompt(text, colour);
}
void TModelDisplay::showTurn(int turnNumber, const std::string& playerName) {
    model_.showTurn(turnNumber, playerName);
}
void TModelDisplay::clearChat() {
    model_.clearChat();
}
void TModelDisplay::setReceiveLabel(const std::string& text) {
    model_.receiveLabel = text;
}
void TModelDisplay::setReceiveText(const std::string& text) {
    model_.receiveText = text;
}

} // namespace sk
