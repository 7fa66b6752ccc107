#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sk {

inline constexpr std::string_view programVersion = "1.0.2";

// The values of `connectionMode` that the command line sets.
namespace connection_modes {
inline constexpr std::uint8_t none = 0;
inline constexpr std::uint8_t hostFromMessenger = 2; // "/SERVER"
inline constexpr std::uint8_t joinFromMessenger = 5; // "/CLIENT" address
} // namespace connection_modes

enum class TCommandAction : std::uint8_t { play, showHelp, showVersion };

struct TCommandLine {
    TCommandAction action = TCommandAction::play;
    std::uint8_t connectionMode = connection_modes::none;
    std::string messengerAddress; // the host's address after "/CLIENT"
    friend bool operator==(const TCommandLine&, const TCommandLine&) = default;
};

// The arguments after the program's name. A messenger starts the game with "/SERVER" or
// "/CLIENT" address as the first argument, in any case; other arguments are ignored, except
// "--help" and "--version", which answer instead of playing (the first of them wins).
TCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// What "--help" and "--version" print on standard output.
std::string helpText(std::string_view programName);
std::string versionText();

} // namespace sk
