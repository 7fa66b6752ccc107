/*
 * Turns the program's arguments into a TCommandLine and builds the help and version texts.
 * parseCommandLine works in two steps: the first argument may select a messenger mode, with an
 * address and port taken by position, and then the arguments not taken that way are searched for
 * an option that answers instead of playing.
 */
#include "session/settings/command_line.h"

#include <charconv>

namespace sk {

namespace {

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    // Only a to z change, whatever the locale; other bytes pass through.
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// A port of 1 to 65535 in plain digits.
bool messengerPort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "80a"; empty text or a sign fails in from_chars,
    // and 65536 fails the range. On failure port keeps its value.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

} // namespace

TCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    TCommandLine line;
    std::size_t optionsFrom = 0;
    if (!arguments.empty()) {
        // Only this copy is uppercased: "/client" matches, while the options below must be in
        // lower case.
        const std::string first = upperAscii(arguments[0]);
        if (first == "/SERVER") {
            line.connectionMode = TConnectionMode::hostFromMessenger;
        } else if (first == "/CLIENT") {
            line.connectionMode = TConnectionMode::joinFromMessenger;
            if (arguments.size() > 1) {
                line.messengerAddress = arguments[1];
                optionsFrom = 2; // the address is never taken for an option
            }
            // A third argument that is no port stays open to the option search: "/CLIENT host
            // --help" shows the help.
            if (arguments.size() > 2 && messengerPort(arguments[2], line.messengerPort)) {
                optionsFrom = 3;
            }
        }
    }
    for (std::size_t i = optionsFrom; i < arguments.size(); ++i) {
        if (arguments[i] == "--help") {
            line.action = TCommandAction::showHelp;
            break;
        }
        if (arguments[i] == "--version") {
            line.action = TCommandAction::showVersion;
            break;
        }
    }
    return line;
}

std::string helpText(std::string_view programName) {
    const std::string name(programName);
    return "Usage: " + name +
           " [/SERVER | /CLIENT ADDRESS [PORT]]\n"
           "A turn-based fantasy tactics game for two players over the network.\n"
           "\n"
           "  /SERVER          host a game at once (as started by an instant messenger)\n"
           "  /CLIENT ADDRESS  join the game hosted at ADDRESS at once (on PORT when given)\n"
           "  --help           show this help and exit\n"
           "  --version        show the version and exit\n"
           "\n"
           "Without a switch the game starts at its welcome screen.\n";
}

std::string versionText() {
    return "skirmark " + std::string(programVersion) + "\n";
}

} // namespace sk
