#pragma once

#include "game/catalogue.h"
#include "game/display.h"
#include "view/window_model.h"

namespace sk {

// How soon a change of the model should be drawn.
enum class TRedraw {
    later, // at the window's next chance
    now,   // at once, letting pending window events run (a life gauge, the turn's owner)
};

// Told once for every change of the model; the window redraws from the model on it.
class TModelObserver {
public:
    virtual ~TModelObserver() = default;
    virtual void modelChanged(TRedraw when) = 0;
};

// A display whose controls are the plain state of a TWindowModel, written once for every
// window; sound, waits, flights and dialogs are TEffects of the concrete window.
class TModelDisplay : public TDisplay {
public:
    // Who is told of each change; none: nobody.
    void setObserver(TModelObserver* observer) { observer_ = observer; }
    TWindowModel& model() { return model_; }
    const TWindowModel& model() const { return model_; }

    void setPanelStatus(int index, TPanelStatus status) override;
    void setPanelName(int index, const std::string& name) override;
    void setPanelLife(int index, int points) override;
    void setPanelSpellPoints(int index, int points) override;
    void setPanelImage(int index, const TPicture& picture) override;
    void clearPanels() override;
    void setDeadCharacterBitmap(const TPicture& picture) override;

    // Returns a reference into the model, so the caller changes the glyph in place and no setter
    // is told about it.
    TGlyph& characterGlyph(int player, int character) override;
    TBevel& squareBevel(int column, int row) override;
    // Hands out targets in order 1 to 4; clearSquareTargets must run before a fifth can be taken.
    int takeSquareTarget(int column, int row, int cursor) override;
    void placeSquareTarget(int button, int column, int row, int cursor) override;
    void clearSquareTargets() override;
    void setBoardTargeting(bool on, int cursor) override;
    // The returned id is the handle for setTrapSymbolVisible and removeTrapSymbol.
    int addTrapSymbol(const TPicture& picture, int left, int top, bool visible) override;
    void setTrapSymbolVisible(int id, bool visible) override;
    void removeTrapSymbol(int id) override;

    void setMoveButton(int dx, int dy, bool enabled) override;
    void setMoveButtons(bool enabled) override;
    void setWeaponButton(bool enabled) override;
    void setWeaponButtonLook(const TPicture& enabledGlyph, const TPicture& disabledGlyph,
                             const std::string& hint) override;
    void setSpellButton(bool enabled) override;
    void setSpellButtonMenu(TSpellMenu menu) override;
    void bindSpellMenuItem(TSpellMenu menu, int tag, const std::string& hint) override;
    void setSpellMenuItemEnabled(TSpellMenu menu, int tag, bool enabled) override;
    void setEndActionButton(bool enabled) override;
    void setSendButton(bool enabled) override;
    void setEndTurnButton(bool enabled) override;
    void disableActions() override;
    void setTurnOwner(bool mine) override;
    // Also says the end-turn button's caption again, which the window shows before any turn.
    void setTexts(const ICatalogue& catalogue) override;
    void emphasizeEndTurn(bool on) override;

    void setPrompt(const std::string& text, TPromptColour colour) override;
    void showTurn(int turnNumber, const std::string& playerName) override;
    void clearChat() override;
    void setReceiveLabel(const std::string& text) override;
    void setReceiveText(const std::string& text) override;

    bool ctrlMoveFlag() const override { return model_.ctrlMoveFlag; }
    // The flag is never drawn, so its change is not announced.
    void setCtrlMoveFlag(bool held) override { model_.ctrlMoveFlag = held; }

protected:
    void changed(TRedraw when = TRedraw::later) {
        if (observer_)
            observer_->modelChanged(when);
    }

private:
    const ICatalogue* texts_ = &englishCatalogue();
    bool turnMine_ = false; // as the model starts: the opponent's turn
    TSpellMenuItemState& menuItem(TSpellMenu menu, int tag);
    TWindowModel model_;
    TModelObserver* observer_ = nullptr;
};

} // namespace sk
