/*
 * Passes each command of the rules on to a plain window model and tells the observer, if one is
 * set, that something changed. Most methods write first and then call changed(), so an observer
 * that draws inside the call sees the new state. Those that return a reference or an id announce
 * first, which works because they ask only for the later redraw. The catalogue and the turn's
 * owner are kept here too, so the end-turn caption can be said again when the texts change.
 */
#include "view/model_display.h"

#include "game/rule_texts.h"

namespace sk {

void TModelDisplay::setPanelStatus(int index, TPanelStatus status) {
    model_.setPanelStatus(index, status);
    changed();
}
void TModelDisplay::setPanelName(int index, const std::string& name) {
    model_.setPanelName(index, name);
    changed();
}
void TModelDisplay::setPanelLife(int index, int points) {
    model_.setPanelLife(index, points);
    // This notice asks for drawing at once, so the model must already hold the new points;
    // announced first, the gauge would be drawn one change behind.
    changed(TRedraw::now);
}
void TModelDisplay::setPanelSpellPoints(int index, int points) {
    model_.setPanelSpellPoints(index, points);
    changed();
}
void TModelDisplay::setPanelImage(int index, const TPicture& picture) {
    model_.setPanelImage(index, picture);
    changed();
}
void TModelDisplay::clearPanels() {
    model_.clearPanels();
    changed();
}
void TModelDisplay::setDeadCharacterBitmap(const TPicture& picture) {
    model_.deadCharacterBitmap = picture;
    changed();
}

TGlyph& TModelDisplay::characterGlyph(int player, int character) {
    // Announced before the caller writes through the returned reference, so it needs the later
    // redraw: with TRedraw::now the window would draw the old glyph. Writes through a reference
    // kept for longer are not announced.
    changed();
    return model_.glyph(player, character);
}
TBevel& TModelDisplay::squareBevel(int column, int row) {
    changed();
    return model_.bevel(column, row);
}
int TModelDisplay::takeSquareTarget(int column, int row, int cursor) {
    changed();
    return model_.takeSquareTarget(column, row, cursor);
}
void TModelDisplay::placeSquareTarget(int button, int column, int row, int cursor) {
    model_.placeSquareTarget(button, column, row, cursor);
    changed();
}
void TModelDisplay::clearSquareTargets() {
    model_.clearSquareTargets();
    changed();
}
void TModelDisplay::setBoardTargeting(bool on, int cursor) {
    model_.setBoardTargeting(on, cursor);
    changed();
}
int TModelDisplay::addTrapSymbol(const TPicture& picture, int left, int top, bool visible) {
    changed();
    return model_.addTrapSymbol(picture, left, top, visible);
}
void TModelDisplay::setTrapSymbolVisible(int id, bool visible) {
    // A null from the model means there is nothing to switch; the observer is told all the same.
    if (TTrapSymbol* t = model_.trapSymbol(id))
        t->visible = visible;
    changed();
}
void TModelDisplay::removeTrapSymbol(int id) {
    model_.removeTrapSymbol(id);
    changed();
}

void TModelDisplay::setMoveButton(int dx, int dy, bool enabled) {
    model_.setMoveButton(dx, dy, enabled);
    changed();
}
void TModelDisplay::setMoveButtons(bool enabled) {
    model_.setMoveButtons(enabled);
    changed();
}
void TModelDisplay::setWeaponButton(bool enabled) {
    model_.weaponButton.enabled = enabled;
    changed();
}
void TModelDisplay::setWeaponButtonLook(const TPicture& enabledGlyph, const TPicture& disabledGlyph,
                                        const std::string& hint) {
    model_.weaponButton.enabledGlyph = enabledGlyph;
    model_.weaponButton.disabledGlyph = disabledGlyph;
    model_.weaponButton.hint = hint;
    changed();
}
void TModelDisplay::setSpellButton(bool enabled) {
    model_.spellButtonEnabled = enabled;
    changed();
}
void TModelDisplay::setSpellButtonMenu(TSpellMenu menu) {
    model_.spellButtonMenu = menu;
    changed();
}

// Both lookups are checked: there are three menus of eight tags, so tag 7 is the last and tag 8
// throws std::out_of_range. The callers look the item up first, so a throw leaves the model
// unchanged and unannounced.
TSpellMenuItemState& TModelDisplay::menuItem(TSpellMenu menu, int tag) {
    return model_.spellMenuItems.at(static_cast<std::size_t>(menu))
        .at(static_cast<std::size_t>(tag));
}
void TModelDisplay::bindSpellMenuItem(TSpellMenu menu, int tag, const std::string& hint) {
    TSpellMenuItemState& item = menuItem(menu, tag);
    item.bound = true;
    item.hint = hint;
    changed();
}
void TModelDisplay::setSpellMenuItemEnabled(TSpellMenu menu, int tag, bool enabled) {
    menuItem(menu, tag).enabled = enabled;
    changed();
}
void TModelDisplay::setEndActionButton(bool enabled) {
    model_.endActionEnabled = enabled;
    changed();
}
void TModelDisplay::setSendButton(bool enabled) {
    model_.sendEnabled = enabled;
    changed();
}
void TModelDisplay::setEndTurnButton(bool enabled) {
    model_.endTurnButton.enabled = enabled;
    changed();
}
void TModelDisplay::disableActions() {
    model_.disableActions();
    changed();
}
void TModelDisplay::setTurnOwner(bool mine) {
    model_.setTurnOwner(mine);
    // Kept for setTexts. The caption follows before the notice, because this one draws at once and
    // would otherwise show the new owner with the old words.
    turnMine_ = mine;
    model_.endTurnButton.caption = say(*texts_, mine ? texts::endYourTurn : texts::opponentsTurn);
    changed(TRedraw::now);
}
void TModelDisplay::setTexts(const ICatalogue& catalogue) {
    // Only the address is kept, so the catalogue must live as long as this display uses it.
    texts_ = &catalogue;
    model_.endTurnButton.caption =
        say(*texts_, turnMine_ ? texts::endYourTurn : texts::opponentsTurn);
    changed();
}
void TModelDisplay::emphasizeEndTurn(bool on) {
    model_.emphasizeEndTurn(on);
    changed();
}

void TModelDisplay::setPrompt(const std::string& text, TPromptColour colour) {
    model_.setPrompt(text, colour);
    changed();
}
void TModelDisplay::showTurn(int turnNumber, const std::string& playerName) {
    model_.showTurn(turnNumber, playerName);
    changed();
}
void TModelDisplay::clearChat() {
    model_.clearChat();
    changed();
}
void TModelDisplay::setReceiveLabel(const std::string& text) {
    model_.receiveLabel = text;
    changed();
}
void TModelDisplay::setReceiveText(const std::string& text) {
    model_.receiveText = text;
    changed();
}

} // namespace sk
