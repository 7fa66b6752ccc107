#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/services.h"
#include "session/settings/command_line.h"
#include "ui/autoplay/autoplay_options.h"

namespace sk {

class TAutoplay;
class TLobbyWiring;
class TReplayViewer;
class TComputerGame;
class TMainForm;
class TQuitSignals;
class TSettingsStore;
class TWindowDialogs;
class TskDataModule;

// The program's windows, the session and the computer's match, each made once by the entry.
struct TProgramParts {
    TMainForm& window;
    TWindowDialogs& dialogs;
    TskDataModule& session;
    TComputerGame& computerGame;
    TOptions& options;
    TSettingsStore& settings;
};

// The name of the desktop entry, which is the window's app id on Wayland.
inline constexpr const char* desktopFileName = "org.skirmark.Skirmark";

// The application's window icon in every size found for the program, over the 32x32 picture,
// and its desktop entry's name.
void setApplicationIdentity(const std::string& programFolder);

// Owns the connections between the main window, the dialogs, the session and the computer's
// match: it fills their hooks when made and empties them when it goes, so no hook outlives
// what it calls. With --autoplay it also owns the player that drives the window.
class TProgramWiring {
public:
    TProgramWiring(const TProgramParts& parts, const TAutoplayOptions& autoplay);
    ~TProgramWiring();
    TProgramWiring(const TProgramWiring&) = delete;
    TProgramWiring& operator=(const TProgramWiring&) = delete;

    // When the window is first shown: the settings file, the options, the role the command
    // line asked for, and the welcome flow 100 ms later.
    // With a replay file the window plays it instead, and the welcome flow follows its end.
    void startOnFirstShowing(const std::string& programFolder, const TCommandLine& line,
                             const std::string& replayFile = {});
    TReplayViewer& replayViewer() { return *replay_; }
    // Shows the window (and starts the autoplay), runs the event loop, returns the status.
    int run();
    // From now on SIGTERM, SIGINT and SIGHUP end the program as a user who quits: a match
    // under way is left ("lv" sent, the replay saved; the settings are saved as they change),
    // then `end` gets status 0. It runs from the event loop wherever that is (a wait, a sound,
    // a modal dialog); a signal while it runs is ignored.
    void endOnSignals(std::function<void(int status)> end);

private:
    void wireWindow();
    void wireDialogs();

    TProgramParts parts_;
    std::unique_ptr<TAutoplay> autoplay_;
    std::unique_ptr<TReplayViewer> replay_;
    std::unique_ptr<TQuitSignals> quitSignals_;
    std::unique_ptr<TLobbyWiring> lobby_; // Options > Online Account... and the lobby
    bool quitting_ = false;
};

} // namespace sk
