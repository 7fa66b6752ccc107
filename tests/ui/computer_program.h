#pragma once

// The program's main window, session and computer, joined as the program joins them, with
// drawn pictures, no pauses and no sound device: for tests that play against the computer
// through the window.
#include <QTimer>
#include <QWidget>

#include <cstdint>

#include "game/dice.h"
#include "session/data_module.h"
#include "session/rules_catalogue.h"
#include "session/settings/options.h"
#include "ui/dialog_test_support.h"
#include "ui/dialogs/welcome.h"
#include "ui/dialogs/window_dialogs.h"
#include "ui/program/computer_game.h"
#include "ui/sound/sound_player.h"
#include "ui/window/Main.h"
#include "window_fixture.h"

namespace sk::testing_support {

struct TComputerProgram {
    // A Novice opponent for a player named Ann unless the settings file says otherwise.
    explicit TComputerProgram(std::uint64_t seed,
                              const char* settingsFile = "[General]\nComputerSkill=novice\n"
                                                         "YourName=Ann\n")
        : settings{settingsFile}, dice{seed} {
        window.setAssetSources(sk::test::drawnSources(pictures));
        window.setPace({0.0});
        window.soundPlayer().setDeviceOverride(false);
        window.setSession(&session);
        session.core().setTexts(installedRulesTexts()); // the rules' texts as the window's
        dialogs.attach(session.core());
        dialogs.beginComputerMatch = [this](const TCharacterRows& rows) { computer.begin(rows); };
        dialogs.endComputerMatch = [this] { computer.end(); };
    }
    // Play Against The Computer with the default characters; returns once play has begun.
    void startMatch() {
        TModalPoller poller;
        poller.on("Character2Dlg", [&](QWidget& chars) {
            clickButton(chars, "defaultBtn");
            clickButton(chars, "okBtn");
        });
        QTimer::singleShot(200, [&] { dialogs.welcome().computerBtnClick(); });
        dialogs.showWelcome();
    }

    TSettingsFolder settings;
    sk::test::TDrawnPictures pictures;
    TOptions options;
    TMainForm window{options};
    TSeededDice dice;
    TWindowDialogs dialogs{settings.store, nullptr};
    TskDataModule session{
        TSessionServices{window.display(), window, dice, options, dialogsOf(dialogs)}};
    TComputerGame computer{session, settings.store};
};

} // namespace sk::testing_support
