/*
 * Turns the program's arguments and the autoplay test variables into one TAutoplayCommand, and
 * holds the text that --help prints. Parsing goes from the switches to the replay file, the match
 * count, the positional arguments and last, only under --autoplay, the environment. Problems are
 * reported through the command's error string, not by exceptions, so a caller has to look at it
 * before using the options. The environment comes in as a function, which lets a test supply its
 * own values.
 */
#include "ui/autoplay/autoplay_options.h"

#include <charconv>
#include <cstdlib>
#include <limits>

#include <QCommandLineParser>
#include <QStringList>

namespace sk {

namespace {

// Accepts the text only as a whole: from_chars takes no leading space or plus sign, and for an
// unsigned type no minus sign either. The range is inclusive at both ends.
template <class T> std::optional<T> parseNumber(const std::string& text, T low, T high) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The end check rejects trailing characters, as in "12x". For a 16-bit port with the limit
    // 9999, "70000" fails as an overflow of the type and "10000" fails against the limit.
    if (text.empty() || error != std::errc() || at != end || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<double> parsePace(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Comparing the end with the full size rejects trailing text. The negated comparison also
    // rejects "nan", which strtod accepts and for which value < 0 would be false; "inf" falls to
    // the upper limit.
    if (text.empty() || end != text.c_str() + text.size() || !(value >= 0) || value > 100)
        return std::nullopt;
    return value;
}

// The test aids; a value that cannot be read is an error, so a test never runs at a pace it
// did not ask for.
void readEnvironment(TAutoplayCommand& command,
                     const std::function<std::optional<std::string>(const char*)>& environment) {
    // A variable that is not set leaves its option's default. One that is set but empty is an
    // error for the numbers and for the router switch. Reading goes on after an error, so with
    // several bad variables the last message stands.
    TAutoplayOptions& o = command.options;
    if (const auto pace = environment("SKIRMARK_AUTOPLAY_PACE")) {
        const auto value = parsePace(*pace);
        if (!value)
            command.error = "SKIRMARK_AUTOPLAY_PACE must be a number from 0 to 100";
        // After a bad value the pace is still a usable 1.0; the error string alone tells that it
        // was refused.
        o.pace = value.value_or(1.0);
    }
    if (const auto port = environment("SKIRMARK_AUTOPLAY_PORT")) {
        o.port = parseNumber<std::uint16_t>(*port, 1, 9999);
        if (!o.port)
            command.error = "SKIRMARK_AUTOPLAY_PORT must be a port from 1 to 9999";
    }
    if (const auto router = environment("SKIRMARK_AUTOPLAY_OPEN_ROUTER_PORT")) {
        // Only the exact texts 0 and 1 pass; "true" or "01" is an error and leaves the option off.
        if (*router != "0" && *router != "1")
            command.error = "SKIRMARK_AUTOPLAY_OPEN_ROUTER_PORT must be 0 or 1";
        o.openRouterPort = *router == "1";
    }
    if (const auto shots = environment("SKIRMARK_AUTOPLAY_SHOTS"))
        o.shotsFolder = *shots;
    if (const auto seed = environment("SKIRMARK_AUTOPLAY_SEED")) {
        // The limits span the whole type, so refusals come from the parsing itself: "-1", "1.5" or
        // a number over 64 bits.
        o.seed = parseNumber<std::uint64_t>(*seed, 0, std::numeric_limits<std::uint64_t>::max());
        // This tests whether a number was read, not its value, so a seed of 0 is accepted.
        if (!o.seed)
            command.error = "SKIRMARK_AUTOPLAY_SEED must be a whole number";
    }
    if (const auto keepAlive = environment("SKIRMARK_AUTOPLAY_KEEPALIVE")) {
        // Both limits are allowed: 5 and 3600 pass, 4 and 3601 do not.
        o.keepAliveSec = parseNumber<int>(*keepAlive, 5, 3600);
        if (!o.keepAliveSec)
            command.error = "SKIRMARK_AUTOPLAY_KEEPALIVE must be seconds from 5 to 3600";
    }
}

// Shared by the two refusals below, a switch with no count after it and a count that is not in
// range. The limits here must match those given to parseNumber.
constexpr const char* gamesError = "--autoplay-games needs a number of matches from 1 to 1000";

} // namespace

// Help and version are recorded before anything can fail, so they are set even when an error is
// returned. The early returns leave the positional arguments uncollected and the environment
// unread.
TAutoplayCommand
parseAutoplayCommand(const std::vector<std::string>& arguments,
                     const std::function<std::optional<std::string>(const char*)>& environment) {
    TAutoplayCommand command;
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption autoplay(QStringLiteral("autoplay"));
    // Naming a value, here N, is what makes the parser take the next argument as this option's
    // value; the plain switches above have none.
    const QCommandLineOption games(QStringLiteral("autoplay-games"), QString(),
                                   QStringLiteral("N"));
    const QCommandLineOption replay(QStringLiteral("replay"), QString(), QStringLiteral("FILE"));
    parser.addOptions({help, version, autoplay, games, replay});
    // QCommandLineParser skips the first entry as the program's name, so without this one the
    // first real argument would be lost.
    QStringList line{QStringLiteral("skirmark")};
    for (const std::string& argument : arguments)
        line << QString::fromStdString(argument);
    // Other options are the game's to ignore, so only a missing count is an error here.
    parser.parse(line);
    command.showHelp = parser.isSet(help);
    command.showVersion = parser.isSet(version);
    command.options.enabled = parser.isSet(autoplay);
    // A --replay at the very end is looked for in the raw arguments, since no value follows it.
    // The second test catches a value that is present but empty, as in "--replay=".
    if ((!arguments.empty() && arguments.back() == "--replay") ||
        (parser.isSet(replay) && parser.value(replay).isEmpty())) {
        command.error = "--replay needs the file of a saved match";
        return command;
    }
    if (parser.isSet(replay))
        command.replayFile = parser.value(replay).toStdString();
    if (!arguments.empty() && arguments.back() == "--autoplay-games") {
        command.error = gamesError;
        return command;
    }
    // Each count given is checked, and the last one wins: 3 followed by 5 plays 5 matches, while 0
    // followed by 5 is an error. With no count the default of the options stays.
    for (const QString& value : parser.values(games)) {
        const auto count = parseNumber<int>(value.toStdString(), 1, 1000);
        if (!count) {
            command.error = gamesError;
            return command;
        }
        command.options.games = *count;
    }
    // Arguments such as /SERVER and an address have no leading dash, so the parser hands them over
    // as positional, in the order typed.
    for (const QString& argument : parser.positionalArguments())
        command.rest.push_back(argument.toStdString());
    // Without --autoplay the variables are not looked at, so a malformed one left in the
    // environment cannot stop an ordinary game.
    if (command.options.enabled)
        readEnvironment(command, environment);
    return command;
}

// The defaults and limits quoted here are plain text, not taken from the code. A change to
// TAutoplayOptions or to the ranges checked above has to be repeated here.
std::string programHelpText() {
    return "Usage: skirmark [/SERVER | /CLIENT ADDRESS] [--autoplay [--autoplay-games N]]\n"
           "       skirmark --replay FILE\n"
           "Skirmark: turn-based fantasy tactics for two players over the network.\n"
           "\n"
           "  /SERVER              host a game without asking for the role\n"
           "  /CLIENT ADDRESS      join the game hosted at ADDRESS\n"
           "  --autoplay           the computer plays this copy's side through the window's\n"
           "                       own controls and answers every dialog, then quits\n"
           "  --autoplay-games N   with --autoplay: matches to play, agreeing to a rematch\n"
           "                       after each but the last (default 2)\n"
           "  --replay FILE        play the saved match in FILE in the window (Space plays\n"
           "                       and pauses, Right steps, Left goes back)\n"
           "  --help, --version    answer and exit\n"
           "\n"
           "With --autoplay, for tests and demonstrations:\n"
           "  SKIRMARK_AUTOPLAY_PACE=F   scales every pause of the game and of the player:\n"
           "                             1 the normal pace (default), 0 as fast as it draws\n"
           "  SKIRMARK_AUTOPLAY_PORT=N   the port to type into the host or join dialog\n"
           "  SKIRMARK_AUTOPLAY_SHOTS=D  save screenshots of notable moments in folder D\n"
           "  SKIRMARK_AUTOPLAY_SEED=N   seed of the player's choices\n"
           "  SKIRMARK_AUTOPLAY_OPEN_ROUTER_PORT=1  ask the home router for the hosting\n"
           "                             port as the settings say (default 0: never asked)\n"
           "  SKIRMARK_AUTOPLAY_KEEPALIVE=S  seconds within which a silent connection is\n"
           "                             found dead, from 5 (default 15)\n"
           "\n"
           "With --replay, for tests:\n"
           "  SKIRMARK_REPLAY_SHOTS=D    save the window at each position as D/replay-at-N.png\n"
           "\n"
           "Exit status: 64 for a command line that cannot be followed (--replay without\n"
           "its file, --autoplay-games without a count from 1 to 1000, a test variable that\n"
           "cannot be read); with --autoplay, 0 when every match was played through, 1\n"
           "otherwise. A replay that cannot be opened or read is named in a message and the\n"
           "welcome dialog follows. SIGTERM, SIGINT and SIGHUP end it with 0, leaving a match\n"
           "under way as a player who quits (the other copy is told, the replay saved).\n"
           "\n"
           "Hosting, the game asks the home router to forward its port (UPnP IGD, then\n"
           "NAT-PMP) and shows the address the internet reaches it by; the port is closed\n"
           "again when hosting ends. Switch it off with the host dialog's \"Open the port\n"
           "on my router\" or OpenRouterPort=0 in the settings file.\n"
           "\n"
           "Every match is saved as a replay in ~/.local/share/skirmark/matches (following\n"
           "XDG_DATA_HOME), or in matches/ beside the settings of an unpacked copy; the last\n"
           "100 are kept.\n";
}

} // namespace sk
