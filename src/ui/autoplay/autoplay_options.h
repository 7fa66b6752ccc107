#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sk {

// What `skirmark --autoplay` was asked to do. The switches come from the command line; the
// test aids come from the environment (SKIRMARK_AUTOPLAY_PACE, SKIRMARK_AUTOPLAY_PORT,
// SKIRMARK_AUTOPLAY_SHOTS, SKIRMARK_AUTOPLAY_SEED, SKIRMARK_AUTOPLAY_OPEN_ROUTER_PORT,
// SKIRMARK_AUTOPLAY_KEEPALIVE).
struct TAutoplayOptions {
    bool enabled = false;
    int games = 2;                     // matches, with a rematch between each two
    double pace = 1.0;                 // scales every pause of the game and of the player
    std::optional<std::uint16_t> port; // typed into the host or join dialog
    std::string shotsFolder;           // where screenshots of the notable moments go
    std::optional<std::uint64_t> seed; // of the player's choices; else from the clock
    // Whether the router is asked for the hosting port as the settings say; off unless the
    // test asks, so that no autoplay run sends anything beyond the machine by itself.
    bool openRouterPort = false;
    std::optional<int> keepAliveSec; // a silent connection found dead within this; else 15
};

struct TAutoplayCommand {
    TAutoplayOptions options;
    std::vector<std::string> rest; // the other arguments, in order ("/SERVER", ...)
    std::string replayFile;        // --replay FILE: play the saved match instead
    bool showHelp = false;
    bool showVersion = false;
    std::string error; // not empty: the command line cannot be followed
};

// Reads the arguments after the program's name; `environment` gives a variable's value or
// none.
TAutoplayCommand
parseAutoplayCommand(const std::vector<std::string>& arguments,
                     const std::function<std::optional<std::string>(const char*)>& environment);

std::string programHelpText();

} // namespace sk
