#include "bot/bot_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include <QCommandLineParser>
#include <QStringList>

#include "session/handshake.h"
#include "session/settings/settings_store.h"

#include "util/text_encoding.h"

namespace sk {

namespace {

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

int classOf(std::string_view word) {
    const std::string lower = lowerCase(word);
    for (int code = 1; code <= lastClassCode; ++code) {
        if (lower == lowerCase(classListText(code))) {
            return code;
        }
    }
    return noClass;
}

bool fitsCharacters(std::string_view text, std::size_t limit) {
    return firstCharacters(text, limit).size() == text.size();
}

template <class T> std::optional<T> parseNumber(std::string_view text, T lo, T hi) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parsePace(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used != text.size() || !std::isfinite(value) || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

// The options with a value; the others are switches.
constexpr std::string_view valueOptions[] = {
    "join",  "port",   "name",         "characters",      "seed",
    "pace",  "tick",   "games",        "connect-timeout", "settings",
    "skill", "replay", "save-replays", "resume-within",   "keepalive"};
constexpr std::string_view switchOptions[] = {"host", "computer", "no-resume", "help", "version"};

bool takesValue(std::string_view name) {
    return std::find(std::begin(valueOptions), std::end(valueOptions), name) !=
           std::end(valueOptions);
}

// QCommandLineParser cuts the line into options and values; the checks on them are ours.
class TParser {
public:
    explicit TParser(const std::vector<std::string>& arguments);
    TBotCommand run();

private:
    std::string unreadable() const;
    bool option(std::string_view name, std::string_view value);
    bool fail(const std::string& text) {
        command_.error = text;
        return false;
    }
    template <class T>
    bool number(std::string_view name, std::string_view value, T lo, T hi, T& into) {
        const std::optional<T> parsed = parseNumber<T>(value, lo, hi);
        if (!parsed) {
            return fail(std::string(name) + " takes a whole number from " + std::to_string(lo) +
                        " to " + std::to_string(hi) + ", not \"" + std::string(value) + "\"");
        }
        into = *parsed;
        return true;
    }

    const std::vector<std::string>& args_;
    QCommandLineParser parser_;
    bool read_ = false;
    TBotCommand command_;
    bool roleGiven_ = false;
    bool skillGiven_ = false;
    TComputerSkill skill_ = TComputerSkill::average;
};

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TParser::TParser(const std::vector<std::string>& arguments) : args_(arguments) {
    for (std::string_view name : valueOptions) {
        parser_.addOption(QCommandLineOption(toQString(name), QString(), QStringLiteral("value")));
    }
    for (std::string_view name : switchOptions) {
        parser_.addOption(QCommandLineOption(toQString(name)));
    }
    QStringList line{QStringLiteral("skirmark-bot")};
    for (const std::string& argument : arguments) {
        line << QString::fromStdString(argument);
    }
    read_ = parser_.parse(line);
}

// Why the parser could not cut the line, in the words of the other refusals.
std::string TParser::unreadable() const {
    if (const QStringList unknown = parser_.unknownOptionNames(); !unknown.empty()) {
        const std::string name = unknown.front().toStdString();
        if (name.size() > 1) {
            return "unknown option --" + name;
        }
        // A word after one dash is cut into letters; name the word as it was typed.
        for (const std::string& argument : args_) {
            if (argument.size() > 1 && argument[0] == '-' && argument[1] == name[0]) {
                return "unknown option " + argument;
            }
        }
        return "unknown option -" + name;
    }
    if (!args_.empty() && args_.back().starts_with("--") && takesValue(args_.back().substr(2))) {
        return args_.back() + " needs a value";
    }
    for (const std::string& argument : args_) {
        const std::size_t equals = argument.find('=');
        if (argument.starts_with("--") && equals != std::string::npos &&
            !takesValue(std::string_view(argument).substr(2, equals - 2))) {
            return argument.substr(0, equals) + " takes no value";
        }
    }
    return parser_.errorText().toStdString();
}

TBotCommand TParser::run() {
    const QStringList names = parser_.optionNames();
    for (const QString& name : names) {
        if (name == QLatin1String("help") || name == QLatin1String("version")) {
            command_.action =
                name == QLatin1String("help") ? TBotAction::showHelp : TBotAction::showVersion;
            return command_;
        }
    }
    if (!read_) {
        command_.error = unreadable();
        return command_;
    }
    if (const QStringList rest = parser_.positionalArguments(); !rest.empty()) {
        command_.error = "unknown option " + rest.front().toStdString();
        return command_;
    }
    std::map<QString, qsizetype> used; // how many values of each option were taken
    for (const QString& name : names) {
        const std::string value = takesValue(name.toStdString())
                                      ? parser_.values(name).at(used[name]++).toStdString()
                                      : std::string();
        if (!option("--" + name.toStdString(), value)) {
            return command_;
        }
    }
    TBotOptions& o = command_.options;
    if (skillGiven_ && o.computer) {
        o.computer = skill_;
    }
    if (!o.replayFile.empty()) {
        if (roleGiven_ || names.size() != 1) {
            command_.error = "--replay FILE takes no other option";
        } else {
            command_.action = TBotAction::checkReplay;
        }
    } else if (skillGiven_ && !o.computer) {
        command_.error = "--skill is for --computer";
    } else if (!roleGiven_) {
        command_.error = "say --host or --join ADDRESS";
    } else if (!o.hosting && o.port == std::uint16_t{0}) {
        command_.error = "--port 0 is for hosting only";
    } else {
        command_.action = TBotAction::play;
    }
    return command_;
}

bool TParser::option(std::string_view name, std::string_view value) {
    TBotOptions& o = command_.options;
    if (name == "--host" || name == "--join") {
        if (roleGiven_) {
            return fail("say --host or --join, not both");
        }
        roleGiven_ = true;
        o.hosting = name == "--host";
        o.address = std::string(value);
        return o.hosting || !o.address.empty() || fail("--join needs the host's address");
    }
    if (name == "--port") {
        std::uint16_t port = 0;
        if (!number<std::uint16_t>(name, value, 0, 65535, port)) {
            return false;
        }
        o.port = port;
        return true;
    }
    if (name == "--name") {
        if (value.empty() || !fitsCharacters(value, playerNameChars)) {
            return fail("--name takes 1 to 20 characters");
        }
        o.name = asUtf8(value); // a name typed in an 8-bit terminal travels as UTF-8
        return true;
    }
    if (name == "--characters") {
        std::string error;
        o.rows = parseCharacterList(value, error);
        return o.rows.has_value() || fail(error);
    }
    if (name == "--seed") {
        std::uint64_t seed = 0;
        if (!number<std::uint64_t>(name, value, 0, std::numeric_limits<std::uint64_t>::max(),
                                   seed)) {
            return false;
        }
        o.seed = seed;
        return true;
    }
    if (name == "--pace") {
        const std::optional<double> pace = parsePace(std::string(value));
        if (!pace) {
            return fail("--pace takes a number from 0 to 100");
        }
        o.pace = *pace;
        return true;
    }
    if (name == "--tick") {
        return number(name, value, 1, 60000, o.tickMs);
    }
    if (name == "--games") {
        return number(name, value, 1, 1000000, o.games);
    }
    if (name == "--connect-timeout") {
        return number(name, value, 1, 86400, o.connectTimeoutSec);
    }
    if (name == "--no-resume") {
        o.resume = false;
        return true;
    }
    if (name == "--resume-within") {
        return number(name, value, 1, 3600, o.resumeWithinSec);
    }
    if (name == "--keepalive") {
        return number(name, value, 5, 3600, o.keepAliveSec);
    }
    if (name == "--computer") {
        if (!o.computer)
            o.computer = TComputerSkill::average;
        return true;
    }
    if (name == "--skill") {
        const std::optional<TComputerSkill> skill = parseSkill(std::string(value));
        if (!skill) {
            return fail("--skill takes novice, average or expert");
        }
        skillGiven_ = true;
        // The skill holds whether it comes before --computer or after it.
        skill_ = *skill;
        return true;
    }
    if (name == "--replay") {
        o.replayFile = std::string(value);
        return !value.empty() || fail("--replay needs a file name");
    }
    if (name == "--save-replays") {
        o.replayFolder = std::string(value);
        return !value.empty() || fail("--save-replays needs a folder");
    }
    if (name == "--settings") {
        o.settingsFile = std::string(value);
        return !value.empty() || fail("--settings needs a file name");
    }
    return fail("unknown option " + std::string(name));
}

} // namespace

std::optional<TCharacterRows> parseCharacterList(std::string_view list, std::string& error) {
    TCharacterRows rows;
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        const std::size_t colon = item.find(':');
        const std::string_view word = item.substr(0, colon);
        const std::string_view name =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const int code = classOf(word);
        if (code == noClass) {
            error = "unknown class \"" + std::string(word) +
                    "\" (knight, assassin, cleric or sorceress)";
            return std::nullopt;
        }
        if (count == rows.size()) {
            error = "at most four characters";
            return std::nullopt;
        }
        if (!fitsCharacters(name, maxCharacterNameChars)) {
            error = "a character's name takes at most 10 characters: \"" + std::string(name) + "\"";
            return std::nullopt;
        }
        rows[count++] = TCharacterRow{code, std::string(name)};
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    fillEmptyNames(rows);
    return rows;
}

TBotCommand parseBotCommand(const std::vector<std::string>& arguments) {
    return TParser(arguments).run();
}

std::string botHelpText(std::string_view programName) {
    return "Usage: " + std::string(programName) +
           " (--host | --join ADDRESS) [options]\n"
           "       " +
           std::string(programName) +
           " --replay FILE\n"
           "Plays Skirmark without a window: a virtual user makes random legal moves, or\n"
           "the computer opponent plays.\n"
           "\n"
           "  --host               listen for the other copy\n"
           "  --join ADDRESS       connect to the copy hosting at ADDRESS\n"
           "  --port N             the host's port (default 2222; 0 hosts on any free port)\n"
           "  --name NAME          the player's name (default Bot)\n"
           "  --characters LIST    class:name pairs, for example knight:Bo,cleric:Cy\n"
           "                       (classes knight, assassin, cleric, sorceress; default one\n"
           "                       of each, named after its class)\n"
           "  --seed N             seed of the dice and the choices\n"
           "  --pace F             scales every wait: 1 as in play, 0 none (default 0)\n"
           "  --tick MS            queue drain interval (default 100)\n"
           "  --games N            matches to play, with rematches between them (default 1)\n"
           "  --connect-timeout S  seconds to keep trying to reach the host (default 30)\n"
           "  --settings FILE      settings file to use (default: none, kept in memory)\n"
           "  --computer           play with the computer's strategy\n"
           "  --skill S            its skill: novice, average or expert (default average)\n"
           "  --no-resume          end the match when the connection is lost in play, as a\n"
           "                       copy without resuming does (default: the two copies find\n"
           "                       each other again and play on)\n"
           "  --resume-within S    seconds a match lost in play is waited for (default 60)\n"
           "  --keepalive S        seconds within which a silent connection is found dead,\n"
           "                       from 5 (default 15)\n"
           "  --save-replays DIR   save each match there as a replay (default: not saved)\n"
           "  --replay FILE        apply a saved match without playing: print its summary\n"
           "                       and the match digest\n"
           "  --help, --version    answer and exit\n"
           "\n"
           "Exit status: 0 after the last match, resumed or not; 1 when no connection could\n"
           "be made, the connection was lost in play and not resumed in time (at once with\n"
           "--no-resume), or the opponent left before the last match; 2 when the other copy\n"
           "broke the protocol (the reason on standard error), or, with --replay, the file\n"
           "is missing, is no regular file or cannot be read, or a message does not apply\n"
           "(the reason, and its line, on standard error); 64 for a command line that cannot\n"
           "be followed. SIGTERM, SIGINT and SIGHUP end it with 0, as a user who quits: a\n"
           "match under way is left (the other copy is told at once) and its replay saved; a\n"
           "signal ignored at start (nohup) stays ignored.\n";
}

std::string botVersionText() {
    return "skirmark-bot " + std::string(handshakeVersion) + "\n";
}

} // namespace sk
