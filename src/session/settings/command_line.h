#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings/connection_mode.h"

namespace sk {

inline constexpr std::string_view programVersion = "1.0.2";

enum class TCommandAction : std::uint8_t { play, showHelp, showVersion };

struct TCommandLine {
    TCommandAction action = TCommandAction::play;
    TConnectionMode connectionMode = TConnectionMode::none;
    std::string messengerAddress;    // the host's address after "/CLIENT"
    std::uint16_t messengerPort = 0; // a port after the address (an invitation's), 0: none
    friend bool operator==(const TCommandLine&, const TCommandLine&) = default;
};

// The arguments after the program's name. A messenger starts the game with "/SERVER" or
// "/CLIENT" address [port] as the first argument, in any case; other arguments are ignored, except
// "--help" and "--version", which answer instead of playing (the first of them wins).
TCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What "--help" and "--version" print on standard output.
std::string helpText(std::string_view programName);
std::string versionText();

} // namespace sk
