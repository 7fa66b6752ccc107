/*
 * Turns the bot's command line into a TBotCommand that holds an action and its options, or the
 * text of an error. Qt cuts the line when a TParser is built; run() then takes the options in the
 * order typed and passes each to option(), which offers it to lobbyOption() first. Both write into
 * the one command_ and stop at the first refusal. Rules that join several options wait until the
 * whole line has been taken, so the order of the options seldom matters. The character list has a
 * parser of its own, which other code can call too, and the help and version texts are built at
 * the end.
 */
#include "bot/bot_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>

#include <QCommandLineParser>
#include <QFile>
#include <QStringList>

#include "online/xmpp_account.h"
#include "session/handshake.h"
#include "session/rules_catalogue.h"
#include "session/settings/settings_store.h"

#include "util/text_encoding.h"

namespace sk {

namespace {

// Changes only A to Z, whatever the locale, so the bytes of a UTF-8 letter beyond ASCII stay as
// they are.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return lower;
}

// Compares without regard to case, so "Knight" and "KNIGHT" give the same code. The codes run from
// 1 to lastClassCode; a word that matches none, the empty one included, gives noClass.
int classOf(std::string_view word) {
    const std::string lower = lowerCase(word);
    for (int code = 1; code <= lastClassCode; ++code) {
        if (lower == lowerCase(classListText(code))) {
            return code;
        }
    }
    return noClass;
}

// Cuts the text to the limit and sees whether anything was lost, so the count is the one
// firstCharacters uses when it cuts.
bool fitsCharacters(std::string_view text, std::size_t limit) {
    return firstCharacters(text, limit).size() == text.size();
}

// Accepts a number only if it fills the whole text and lies within lo and hi, both included.
// "12x", "", " 5" and "+5" are refused. A number too big for T is reported by from_chars itself,
// so 70000 doesn't wrap round to 4464 in 16 bits.
template <class T> std::optional<T> parseNumber(std::string_view text, T lo, T hi) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < lo || value > hi) {
        return std::nullopt;
    }
    return value;
}

// std::stod throws on text that is no number or is out of range, hence the catch. It also stops
// quietly at the first character it can't use, so "1.5x" gives 1.5 with 3 characters used of 4,
// which the length check refuses.
std::optional<double> parsePace(const std::string& text) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // isfinite is needed for "nan", which std::stod reads and which is neither below 0 nor above
    // 100.
    if (used != text.size() || !std::isfinite(value) || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

// The options with a value; the others are switches.
// clang-format off
constexpr std::string_view valueOptions[] = {
    "join",  "port",   "name",         "characters",      "seed",
    "pace",  "tick",   "games",        "connect-timeout", "settings",
    "skill", "replay", "save-replays", "resume-within",   "language",
    "router-lease",    "xmpp",         "lobby",           "xmpp-password-file",
    "xmpp-server",     "xmpp-ca",      "announce",        "invite",
    "wait-invitation", "keepalive"};
// clang-format on
constexpr std::string_view switchOptions[] = {"host",           "computer",        "no-resume",
                                              "help",           "version",         "join-lobby",
                                              "lobby-loopback", "open-router-port"};

// Takes the name without its dashes. The constructor and the loop in run() both go by this table,
// so a new option needs its entry here as well as a branch in option() or lobbyOption().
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
    // Returns false with command_.error set when the option is refused; run() then stops at once.
    bool option(std::string_view name, std::string_view value);
    bool language(std::string_view value);
    // Returns false so that a check can end in it, as in "return !value.empty() || fail(...)".
    bool fail(const std::string& text) {
        command_.error = text;
        return false;
    }
    // Leaves the target untouched when the value is refused. T comes from the bounds and the
    // target together, so they must agree; where the bounds are plain ints and the target is not,
    // the caller names T.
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

    // Only a reference: the caller's list has to outlive the parser, because unreadable() looks at
    // the words as typed.
    const std::vector<std::string>& args_;
    QCommandLineParser parser_;
    bool read_ = false;
    TBotCommand command_;
    // Set by --host, --join, --join-lobby and --wait-invitation, of which a line may have only
    // one.
    bool roleGiven_ = false;
    bool skillGiven_ = false;
    bool lobbyGiven_ = false; // an option of the lobby's, --xmpp or another
    // Creates the lobby's options on first use and notes that one was given. Writing to them only
    // through here keeps the rule lobbyError() relies on: when lobbyGiven_ is true, the optional
    // holds a value. Call it only to set something, as even a look would count as a lobby option.
    TBotLobby& lobby() {
        lobbyGiven_ = true;
        return command_.options.lobby ? *command_.options.lobby : command_.options.lobby.emplace();
    }
    bool lobbyOption(std::string_view name, std::string_view value);
    std::string lobbyError() const;
    // Kept apart from the options until run() knows whether --computer was given.
    TComputerSkill skill_ = TComputerSkill::average;
};

// Passes the length along, as a string_view need not end in a null character.
QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TParser::TParser(const std::vector<std::string>& arguments) : args_(arguments) {
    for (std::string_view name : valueOptions) {
        // Giving a value name is what makes Qt expect a value after the option.
        parser_.addOption(QCommandLineOption(toQString(name), QString(), QStringLiteral("value")));
    }
    for (std::string_view name : switchOptions) {
        parser_.addOption(QCommandLineOption(toQString(name)));
    }
    // Qt skips the first word as the program's name; without it the first real argument would be
    // lost.
    QStringList line{QStringLiteral("skirmark-bot")};
    for (const std::string& argument : arguments) {
        line << QString::fromStdString(argument);
    }
    // parse() only reports success or failure, unlike process(), which would print its own message
    // and end the program.
    read_ = parser_.parse(line);
}

// Why the parser could not cut the line, in the words of the other refusals.
std::string TParser::unreadable() const {
    // The causes are tried from the most exact to the most general: an unknown name, a last option
    // without its value, a switch given a value, and at last Qt's own words.
    if (const QStringList unknown = parser_.unknownOptionNames(); !unknown.empty()) {
        const std::string name = unknown.front().toStdString();
        if (name.size() > 1) {
            return "unknown option --" + name;
        }
        // A word after one dash is cut into letters; name the word as it was typed.
        for (const std::string& argument : args_) {
            // For "-port" Qt reports the letter p; the first argument that begins with "-p" is
            // then named in full.
            if (argument.size() > 1 && argument[0] == '-' && argument[1] == name[0]) {
                return "unknown option " + argument;
            }
        }
        return "unknown option -" + name;
    }
    // Looking at the last word is enough: anywhere else Qt takes the next word as the value.
    if (!args_.empty() && args_.back().starts_with("--") && takesValue(args_.back().substr(2))) {
        return args_.back() + " needs a value";
    }
    for (const std::string& argument : args_) {
        const std::size_t equals = argument.find('=');
        // In "--host=1" the sign is at 6, so the 4 characters from 2 on give "host", which takes
        // no value.
        if (argument.starts_with("--") && equals != std::string::npos &&
            !takesValue(std::string_view(argument).substr(2, equals - 2))) {
            return argument.substr(0, equals) + " takes no value";
        }
    }
    return parser_.errorText().toStdString();
}

TBotCommand TParser::run() {
    const QStringList names = parser_.optionNames();
    // Looked for before anything else, so help and version are answered even on a line that is
    // otherwise refused. If both are given, the first one counts.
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
    // A repeated option appears in the names once for each use, while values() gives its whole
    // list each time. With "--announce A --announce B" the first visit takes value 0, A, and the
    // second takes value 1, B.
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
    // Replaces the average that --computer put in. Without --computer nothing is set here, and the
    // checks below refuse the line.
    if (skillGiven_ && o.computer) {
        o.computer = skill_;
    }
    // From here on, only the first rule broken is reported. The role is checked before the lobby's
    // rules, because those ask whether this copy hosts.
    if (!o.replayFile.empty()) {
        // The list of names counts repeats, so a second --replay is refused as well.
        if (roleGiven_ || names.size() != 1) {
            command_.error = "--replay FILE takes no other option";
        } else {
            command_.action = TBotAction::checkReplay;
        }
    } else if (skillGiven_ && !o.computer) {
        command_.error = "--skill is for --computer";
    } else if (!roleGiven_) {
        command_.error = "say --host or --join ADDRESS";
    } else if (std::string error = lobbyError(); !error.empty()) {
        command_.error = error;
    } else if (!o.hosting && o.port == std::uint16_t{0}) {
        // Port 0 lets the host take any free port, but a joining copy needs the real number to
        // connect to.
        command_.error = "--port 0 is for hosting only";
    } else if (!o.hosting && o.openRouterPort) {
        command_.error = "--open-router-port is for hosting only";
    } else {
        command_.action = TBotAction::play;
    }
    return command_;
}

// Checks the lobby's options against each other and against the role, and returns an empty text
// when they agree. It has to run after all options are taken: --xmpp may come before the --host it
// belongs to.
std::string TParser::lobbyError() const {
    const TBotOptions& o = command_.options;
    if (!lobbyGiven_) {
        return {};
    }
    if (o.lobby->jid.empty()) {
        return "--join-lobby and the lobby's options need --xmpp JID";
    }
    // A copy that doesn't host uses the lobby in one of two ways, by joining its first open game
    // or by waiting for an invitation. What remains is plain --join, which has its address
    // already.
    if (!o.hosting && !o.lobby->joinFirst && o.lobby->answer.empty()) {
        return "--xmpp is for --host or --join-lobby";
    }
    if (!o.hosting && (!o.lobby->announce.empty() || !o.lobby->invite.empty())) {
        return "--announce and --invite are for --host";
    }
    return {};
}

// False has two meanings: with an error set the value was refused, without one the name is not the
// lobby's. option() tells them apart by looking at command_.error.
bool TParser::lobbyOption(std::string_view name, std::string_view value) {
    const std::string text(value);
    if (name == "--join-lobby") {
        lobby().joinFirst = true;
        command_.options.hosting = false;
    } else if (name == "--xmpp") {
        if (!online::plausibleJid(value)) {
            return fail("--xmpp takes an address such as player@example.org");
        }
        lobby().jid = text;
    } else if (name == "--lobby") {
        if (!online::plausibleJid(value)) {
            return fail("--lobby takes a room such as skirmark@conference.example.org");
        }
        lobby().room = text;
    } else if (name == "--xmpp-password-file") {
        lobby().passwordFile = text;
        return !text.empty() || fail("--xmpp-password-file needs a file name");
    } else if (name == "--xmpp-server") {
        // Splits at the last colon. "example.org:5222" gives the server example.org and port 5222;
        // "example.org" alone is kept whole with port 0, which stands for no port given and can't
        // be typed, as the range starts at 1. "example.org:" fails for its empty number and
        // ":5222" for its empty host.
        const std::size_t colon = value.rfind(':');
        const auto port = colon == std::string_view::npos
                              ? std::optional<std::uint16_t>(0)
                              : parseNumber<std::uint16_t>(value.substr(colon + 1), 1, 65535);
        if (!port || colon == 0) {
            return fail("--xmpp-server takes HOST or HOST:PORT");
        }
        lobby().server = text.substr(0, colon);
        lobby().serverPort = *port;
    } else if (name == "--xmpp-ca") {
        lobby().caFile = text;
        return !text.empty() || fail("--xmpp-ca needs a file name");
    } else if (name == "--announce") {
        // Adds to a list, so each use of the option counts; the other lobby options keep the last
        // value given.
        lobby().announce.push_back(text);
    } else if (name == "--invite") {
        if (!online::plausibleJid(value)) {
            return fail("--invite takes an address such as friend@example.org");
        }
        lobby().invite = text;
    } else if (name == "--wait-invitation") {
        if (text != "accept" && text != "decline") {
            return fail("--wait-invitation takes accept or decline");
        }
        // A text that isn't empty also marks this role for lobbyError() and for the check in
        // --host and --join.
        lobby().answer = text;
        command_.options.hosting = false;
    } else if (name == "--lobby-loopback") {
        lobby().allowLoopback = true;
    } else {
        return false;
    }
    return true;
}

bool TParser::option(std::string_view name, std::string_view value) {
    TBotOptions& o = command_.options;
    const bool lobbyRole = name == "--join-lobby" || name == "--wait-invitation";
    // Has to come before lobbyOption(), which would already turn hosting off. It refuses the same
    // role given twice, too.
    if (lobbyRole && roleGiven_) {
        return fail("say one of --host, --join and --join-lobby");
    }
    if (lobbyRole) {
        roleGiven_ = true;
    }
    if (lobbyOption(name, value)) {
        return true;
    }
    // An error here means that lobbyOption() knew the name and refused its value; going on would
    // replace its message with "unknown option".
    if (!command_.error.empty()) {
        return false;
    }
    if (name == "--host" || name == "--join") {
        // The joining roles are told apart only to choose the wording; any second role is refused.
        if (roleGiven_ && command_.options.lobby &&
            (command_.options.lobby->joinFirst || !command_.options.lobby->answer.empty())) {
            return fail("say one of --host, --join and --join-lobby");
        }
        if (roleGiven_) {
            return fail("say --host or --join, not both");
        }
        roleGiven_ = true;
        // The value is empty for --host, so the address is empty as well; only --join insists on
        // one.
        o.hosting = name == "--host";
        o.address = std::string(value);
        return o.hosting || !o.address.empty() || fail("--join needs the host's address");
    }
    if (name == "--language") {
        return language(value);
    }
    if (name == "--port") {
        std::uint16_t port = 0;
        // Read into a local of the exact type first, so o.port is set only from a value within
        // range.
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
        // A refused list comes back without a value, and its reason is passed on unchanged.
        o.rows = parseCharacterList(value, error);
        return o.rows.has_value() || fail(error);
    }
    if (name == "--seed") {
        std::uint64_t seed = 0;
        // The bounds are the whole range of the type, so what is left to refuse is text that is no
        // number, a minus sign or an overflow.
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
    if (name == "--open-router-port") {
        o.openRouterPort = true;
        return true;
    }
    if (name == "--router-lease") {
        return number(name, value, 2, 604800, o.routerLeaseSec);
    }
    if (name == "--resume-within") {
        return number(name, value, 1, 3600, o.resumeWithinSec);
    }
    if (name == "--keepalive") {
        return number(name, value, 5, 3600, o.keepAliveSec);
    }
    if (name == "--computer") {
        // Average stands in until run() puts in the skill, if one was given.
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
    // Reached by a name that stands in the option tables but has no branch above; a name outside
    // the tables is refused earlier, by unreadable().
    return fail("unknown option " + std::string(name));
}

} // namespace

// Reads items of the form class or class:name, parted by commas, into rows from the first on.
// "knight:Bo,cleric" gives row 0 the name Bo and row 1 an empty name, which fillEmptyNames then
// deals with. On a refusal nothing is returned and the error says why; on success the error is
// left alone.
std::optional<TCharacterRows> parseCharacterList(std::string_view list, std::string& error) {
    TCharacterRows rows;
    std::size_t count = 0;
    while (true) {
        const std::size_t comma = list.find(',');
        // Without a comma the position is npos and the item is the whole rest. An empty list or a
        // comma at the end gives an empty item, which fails as an unknown class.
        const std::string_view item = list.substr(0, comma);
        const std::size_t colon = item.find(':');
        const std::string_view word = item.substr(0, colon);
        // Only the first colon parts class from name, so "knight:A:B" names the character "A:B".
        const std::string_view name =
            colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
        const int code = classOf(word);
        if (code == noClass) {
            error = "unknown class \"" + std::string(word) +
                    "\" (knight, assassin, cleric or sorceress)";
            return std::nullopt;
        }
        // Must stand before the row is written, or a fifth item would land beyond the array.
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

// English, or a language the program holds a catalogue of; the code is letters only, so it
// names nothing but a catalogue.
bool TParser::language(std::string_view value) {
    const bool letters =
        !value.empty() && value.size() <= 8 && std::all_of(value.begin(), value.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        });
    // The order of the tests matters: English needs no catalogue, and the value becomes part of a
    // file name only once it is known to be one to eight letters or underscores.
    if (value != "en" && (!letters || !QFile::exists(rulesCatalogueFile(QString::fromUtf8(
                                          value.data(), static_cast<qsizetype>(value.size())))))) {
        return fail("--language takes en, de or fr, not \"" + std::string(value) + "\"");
    }
    command_.options.language = std::string(value);
    return true;
}

// Each call uses a fresh parser, so nothing is carried over from one line to the next.
TBotCommand parseBotCommand(const std::vector<std::string>& arguments) {
    return TParser(arguments).run();
}

// The defaults and limits in this text are typed by hand, as is the lower bound 5 of --keepalive
// that option() checks. Change them together with the values they describe.
std::string botHelpText(std::string_view programName) {
    return "Usage: " + std::string(programName) +
           " (--host | --join ADDRESS | --join-lobby) [options]\n"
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
           "  --open-router-port   hosting, ask the home router to forward the port (UPnP\n"
           "                       IGD, then NAT-PMP), print the address outside, keep the\n"
           "                       mapping renewed and remove it at the end (default: off)\n"
           "  --router-lease S     seconds of the lease asked from the router (default 3600);\n"
           "                       the mapping is renewed at half of the lease granted\n"
           "  --keepalive S        seconds within which a silent connection is found dead,\n"
           "                       from 5 (default 15)\n"
           "  --save-replays DIR   save each match there as a replay (default: not saved)\n"
           "  --replay FILE        apply a saved match without playing: print its summary\n"
           "                       and the match digest\n"
           "  --language L         the language of the status lines: en, de or fr (default\n"
           "                       en); what is sent stays English\n"
           "  --xmpp JID           sign in to this XMPP account; with --host, announce the\n"
           "                       game in the lobby room (its version, addresses and port)\n"
           "  --join-lobby         with --xmpp, join the first open game of the lobby room\n"
           "  --lobby ROOM         the lobby room (default skirmark@conference.SERVER)\n"
           "  --xmpp-password-file FILE\n"
           "                       the account's password, the file's first line (default:\n"
           "                       the environment's SKIRMARK_XMPP_PASSWORD)\n"
           "  --xmpp-server HOST[:PORT]  the server to reach (default: the JID's domain)\n"
           "  --xmpp-ca FILE       trust this certificate authority too\n"
           "  --announce ADDRESS   hosting: an address to announce (repeatable; default the\n"
           "                       machine's public and private addresses)\n"
           "  --lobby-loopback     announce and join loopback addresses (tests on one machine)\n"
           "  --invite JID         hosting: invite this contact to the match\n"
           "  --wait-invitation accept|decline\n"
           "                       with --xmpp, wait for an invitation and join or decline it\n"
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

// Takes the version from the handshake's constant, so it changes along with that and needs no
// number of its own.
std::string botVersionText() {
    return "skirmark-bot " + std::string(handshakeVersion) + "\n";
}

} // namespace sk
