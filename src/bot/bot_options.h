#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "computer/computer_user.h"
#include "session/settings/character_rows.h"

namespace sk {

// Hosting or joining through the lobby room of an XMPP server (--xmpp JID).
struct TBotLobby {
    std::string jid;
    std::string room;         // empty: the lobby room on the JID's own server
    bool joinFirst = false;   // --join-lobby: joins the first open game of our release
    std::string passwordFile; // empty: the password is in SKIRMARK_XMPP_PASSWORD
    std::string server;       // empty: the JID's domain
    std::uint16_t serverPort = 0;
    std::string caFile;                // an authority trusted besides the system's store
    std::vector<std::string> announce; // hosting: the addresses announced
    bool allowLoopback = false;        // loopback addresses are announced and joined (tests)
    std::string invite;                // hosting: the contact invited to the match
    std::string answer; // "accept" or "decline": waits for an invitation and answers so
};

// What skirmark-bot was asked to do. Values left out on the command line come from the
// settings file when one is given, else from the defaults.
struct TBotOptions {
    bool hosting = true;
    std::string address;                // joining: the host's address
    std::optional<std::uint16_t> port;  // 2222; hosting on 0 takes any free port
    std::optional<std::string> name;    // "Bot"
    std::optional<TCharacterRows> rows; // one of each class, named after it
    std::optional<std::uint64_t> seed;  // for the dice and the choices
    double pace = 0;                    // scales every wait: 1 as in play, 0 none
    int tickMs = 100;                   // the queue drain interval
    int games = 1;                      // matches to play, with rematches between them
    int connectTimeoutSec = 30;         // joining: how long to keep trying
    bool resume = true;                 // a connection lost in play is resumed
    int resumeWithinSec = 60;           // how long a lost match is waited for
    bool openRouterPort = false;        // hosting asks the home router to forward the port
    int routerLeaseSec = 3600;          // the lease asked for the router's mapping
    int keepAliveSec = 15;              // a silent connection is found dead within this
    std::optional<std::string> settingsFile;
    // Plays with the computer's strategy at this skill instead of the random virtual user.
    std::optional<TComputerSkill> computer;
    std::optional<std::string> replayFolder; // saves each match there as a replay
    std::string replayFile;                  // checkReplay: the saved match to apply
    std::string language;                    // of the rules' texts; "" or "en": English
    std::optional<TBotLobby> lobby;
};

// checkReplay applies a saved match headless instead of playing (--replay FILE).
enum class TBotAction : std::uint8_t { play, checkReplay, showHelp, showVersion, usageError };

struct TBotCommand {
    TBotAction action = TBotAction::usageError;
    TBotOptions options;
    std::string error; // for usageError
};

// Exit statuses.
namespace bot_exit {
inline constexpr int done = 0;    // after the last match
inline constexpr int noMatch = 1; // could not connect, or lost in play and not resumed
inline constexpr int refused = 2; // the other copy broke the protocol, or a replay cannot be
                                  // opened, read or applied
inline constexpr int usage = 64;  // a command line that cannot be followed
} // namespace bot_exit

// The arguments after the program's name.
TBotCommand parseBotCommand(const std::vector<std::string>& arguments);
// A "class:name" list such as "knight:Bo,cleric:Cy"; a missing name is the class's own.
std::optional<TCharacterRows> parseCharacterList(std::string_view list, std::string& error);

std::string botHelpText(std::string_view programName);
std::string botVersionText();

} // namespace sk
