#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "ui/window/action_button.h"
#include "ui/window/board_widget.h"
#include "ui/window/status_panel.h"
#include "view/window_model.h"

namespace sk {

// The tip of a status panel, which its description for screen readers ends with.
inline constexpr const char* kPanelTip =
    QT_TRANSLATE_NOOP("sk::TMainForm", "Life points (green), spell points (gold)");

// The main window's controls, by their names in the game.
struct TMainWidgetSet {
    TBoardWidget* board = nullptr;
    std::array<TGlassArea*, 8> glyphs{}; // [player * 4 + character]
    std::array<TGlassArea*, 4> squareTargets{};
    std::array<QWidget*, 64> squares{}; // the markers, [(column - 1) * 8 + row - 1]
    TGlassArea* overlay = nullptr;
    std::array<TStatusPanelWidget*, 4> panels{};
    std::array<TGlassArea*, 4> panelGlass{};

    TActionButton* weaponBtn = nullptr;
    TActionButton* spellBtn = nullptr;
    std::array<TActionButton*, 8> moveBtns{}; // by direction code - 1
    TActionButton* endActionBtn = nullptr;
    TActionButton* endTurnBtn = nullptr;

    QLabel* sendLabel = nullptr;
    QLineEdit* sendField = nullptr;
    TActionButton* sendBtn = nullptr;
    QLabel* receiveLabel = nullptr;
    QLineEdit* receiveField = nullptr;

    QWidget* statusBarPanel = nullptr;
    QLabel* statusLabel = nullptr;
    QLabel* turnValueLabel = nullptr;
    QLabel* playerValueLabel = nullptr;

    std::array<QMenu*, 3> spellMenus{};                 // by TSpellMenu
    std::map<std::pair<int, int>, QAction*> spellItems; // (menu, tag)
    QAction* soundItem = nullptr;
    QAction* autoEndTurnItem = nullptr;
    QAction* confirmMovesItem = nullptr;
    QAction* toolTipsItem = nullptr;
    QAction* debugWindowItem = nullptr;
    QAction* keepChatItem = nullptr;
    std::vector<QAction*> languageItems; // the system's, then shippedLanguages
    QAction* exitItem = nullptr;

    // What the buttons showed at the last sync, to redo only what changed.
    TWeaponButtonState weaponShown;
    bool weaponLookSet = false;
    TEndTurnButtonState endTurnShown;
    bool endTurnLookSet = false;
};

} // namespace sk
