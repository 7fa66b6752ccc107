// skirmark-bot's command line.
#include <gtest/gtest.h>

#include "bot/bot_options.h"
#include "bot/lobby_bot.h"

#include "session/data_module.h"
#include <cstdlib>
#include <fstream>

namespace sk {
namespace {

// Feeds argument lists to parseBotCommand and checks the command that comes back: its action, then
// either the options it filled in or the exact error text. The lists hold no program name, so an
// empty one is a valid input with its own message. Tables of refused lines pin the messages word
// for word, so rewording one in the parser means changing it here too. Two helpers beyond the
// parser are checked as well: keepAliveWithin, which turns a number of seconds into probe timings,
// and lobbyPassword, which reads a file or an environment variable.
TBotCommand parse(std::vector<std::string> arguments) {
    return parseBotCommand(arguments);
}

TEST(BotCommandLine, ReadsEveryOption) {
    // Both spellings of an option appear, "--port=4000" and "--join" with a separate value. The
    // seed is 2^64 - 1, the largest unsigned 64-bit number, which a signed or floating-point
    // conversion on the way would lose.
    const TBotCommand c =
        parse({"--join", "10.0.0.5", "--port=4000", "--name", "Dee", "--characters",
               "Sorceress:Fay,knight", "--seed", "18446744073709551615", "--pace", "0.5", "--tick",
               "1", "--games", "3", "--connect-timeout", "5", "--settings", "x.ini"});
    ASSERT_EQ(c.action, TBotAction::play) << c.error;
    const TBotOptions& o = c.options;
    EXPECT_FALSE(o.hosting);
    EXPECT_EQ(o.address, "10.0.0.5");
    EXPECT_EQ(o.port, 4000);
    EXPECT_EQ(o.name, "Dee");
    // This must stop the test on failure, because the next lines dereference rows.
    ASSERT_TRUE(o.rows);
    // A row is a class number and a name. "Sorceress" is capitalised and "knight" is not, so class
    // names have to match in either case.
    EXPECT_EQ((*o.rows)[0], (TCharacterRow{4, "Fay"}));
    EXPECT_EQ((*o.rows)[1], (TCharacterRow{1, "Knight"})); // named after its class
    // Two characters were listed, so the third row has to keep its default value.
    EXPECT_EQ((*o.rows)[2], TCharacterRow{});
    EXPECT_EQ(o.seed, 18446744073709551615ULL);
    EXPECT_DOUBLE_EQ(o.pace, 0.5);
    EXPECT_EQ(o.tickMs, 1);
    EXPECT_EQ(o.games, 3);
    EXPECT_EQ(o.connectTimeoutSec, 5);
    EXPECT_EQ(o.settingsFile, "x.ini");
    EXPECT_EQ(parse({"--host", "--keepalive", "6"}).options.keepAliveSec, 6);
}

TEST(BotCommandLine, DefaultsLeaveTheRestToTheSettingsOrThePlay) {
    const TBotCommand c = parse({"--host"});
    ASSERT_EQ(c.action, TBotAction::play);
    EXPECT_TRUE(c.options.hosting);
    // These members convert to false when no value was given, which is how later code can tell an
    // absent option from a chosen one.
    EXPECT_FALSE(c.options.port || c.options.name || c.options.rows || c.options.seed);
    EXPECT_EQ(c.options.pace, 0);
    EXPECT_EQ(c.options.tickMs, 100);
    EXPECT_EQ(c.options.games, 1);
    EXPECT_EQ(c.options.connectTimeoutSec, 30);
    EXPECT_EQ(c.options.keepAliveSec, 15);
}

// A shorter keepalive finds a silent link dead within its seconds, probes and unacknowledged
// data alike; the default is that of play.
TEST(BotCommandLine, TheKeepaliveFindsASilentLinkDeadWithinItsSeconds) {
    // 15 is also the default of keepAliveSec checked above, so a default TKeepAlive and
    // keepAliveWithin(15) must change together.
    EXPECT_EQ(keepAliveWithin(15), TKeepAlive{});
    // 5 and 3600 are the two ends of the range that --keepalive accepts.
    for (const int seconds : {5, 6, 9, 15, 30, 3600}) {
        const TKeepAlive k = keepAliveWithin(seconds);
        // These are whole seconds, so dividing a small limit could round down to 0; at least one
        // second must remain for the wait and for the gap between probes.
        EXPECT_GE(k.idleSec, 1) << seconds;
        EXPECT_GE(k.intervalSec, 1) << seconds;
        // A silent link is given up after the idle wait plus one interval for each probe. An idle
        // wait of 2 with 3 probes 1 second apart, for example, comes to 5 and just passes for 5
        // seconds.
        EXPECT_LE(k.idleSec + k.intervalSec * k.probes, seconds) << seconds;
        // The user timeout is in milliseconds, hence the factor. It must end strictly before the
        // limit: for 5 seconds it may lie between 3000 and 4999.
        EXPECT_LT(k.userTimeoutMs, seconds * 1000) << seconds;
        EXPECT_GE(k.userTimeoutMs, 3000) << seconds;
    }
}

TEST(BotCommandLine, AsksTheRouterOnlyWhenTold) {
    const TBotCommand plain = parse({"--host"});
    EXPECT_FALSE(plain.options.openRouterPort);
    // The lease has its default even when no router port is asked for, so its value alone does not
    // tell that one is wanted.
    EXPECT_EQ(plain.options.routerLeaseSec, 3600);
    const TBotCommand c = parse({"--host", "--open-router-port", "--router-lease", "30"});
    ASSERT_EQ(c.action, TBotAction::play) << c.error;
    EXPECT_TRUE(c.options.openRouterPort);
    EXPECT_EQ(c.options.routerLeaseSec, 30);
    // The refused leases lie just outside each end of the range, 1 below 2 and 604801 above
    // 604800, the seconds in a week. The last row is a complete --join line, refused only because
    // opening the router's port belongs to hosting.
    const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
        {{"--host", "--router-lease", "1"},
         "--router-lease takes a whole number from 2 to 604800, not \"1\""},
        {{"--host", "--router-lease", "604801"},
         "--router-lease takes a whole number from 2 to 604800, not \"604801\""},
        {{"--host", "--open-router-port=yes"}, "--open-router-port takes no value"},
        {{"--join", "x", "--open-router-port"}, "--open-router-port is for hosting only"},
    };
    for (const auto& [line, error] : refused) {
        const TBotCommand r = parse(line);
        EXPECT_EQ(r.action, TBotAction::usageError) << error;
        EXPECT_EQ(r.error, error);
    }
}

TEST(BotCommandLine, AnswersHelpAndVersionFirst) {
    // The unknown option after --help goes unreported, and in the next line --version wins
    // although --host already asked for play.
    EXPECT_EQ(parse({"--help", "--bogus"}).action, TBotAction::showHelp);
    EXPECT_EQ(parse({"--host", "--version"}).action, TBotAction::showVersion);
    // The text carries its own line end. The version number is spelled out here, so raising it
    // means editing this line too.
    EXPECT_EQ(botVersionText(), "skirmark-bot 1.0.2\n");
}

TEST(BotCommandLine, RefusesWhatItCannotFollow) {
    // Numbers are tried one step past their limits, such as 65536 for a port, and with trailing
    // letters, as in "2x". Names are one character too long: 21 letters for the player, 11 in
    // "Bartholomew". A value that is missing and one that is empty get different messages, as
    // "--join" and "--join=" show. In the last row a valid --port 1 does not excuse the bad one
    // after it.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "say --host or --join ADDRESS"},
        {{"--host", "--join", "x"}, "say --host or --join, not both"},
        {{"--join"}, "--join needs a value"},
        {{"--join", "x", "--port", "0"}, "--port 0 is for hosting only"},
        {{"--host=foo"}, "--host takes no value"},
        {{"--host", "--port", "65536"},
         "--port takes a whole number from 0 to 65535, not \"65536\""},
        {{"--host", "--port", "-1"}, "--port takes a whole number from 0 to 65535, not \"-1\""},
        {{"--host", "--tick", "0"}, "--tick takes a whole number from 1 to 60000, not \"0\""},
        {{"--host", "--games", "2x"}, "--games takes a whole number from 1 to 1000000, not \"2x\""},
        {{"--host", "--pace", "nan"}, "--pace takes a number from 0 to 100"},
        {{"--host", "--pace", "-1"}, "--pace takes a number from 0 to 100"},
        {{"--host", "--name", ""}, "--name takes 1 to 20 characters"},
        {{"--host", "--name", "abcdefghijklmnopqrstu"}, "--name takes 1 to 20 characters"},
        {{"--host", "--characters", "wizard:Gan"},
         "unknown class \"wizard\" (knight, assassin, cleric or sorceress)"},
        {{"--host", "--characters", "knight:a,knight:b,knight:c,knight:d,knight:e"},
         "at most four characters"},
        {{"--host", "--characters", "cleric:Bartholomew"},
         "a character's name takes at most 10 characters: \"Bartholomew\""},
        {{"--host", "--frobnicate"}, "unknown option --frobnicate"},
        {{"--host", "--skill", "expert"}, "--skill is for --computer"},
        {{"--host", "--computer", "--skill", "grandmaster"},
         "--skill takes novice, average or expert"},
        // The installed bot plays fair: cheating is a test program's.
        {{"--host", "--cheat", "max-rolls"}, "unknown option --cheat"},
        {{"--join="}, "--join needs the host's address"},
        {{"--host", "--pace"}, "--pace needs a value"},
        {{"--host", "--settings="}, "--settings needs a file name"},
        {{"--host", "--seed", "x"},
         "--seed takes a whole number from 0 to 18446744073709551615, not \"x\""},
        {{"--host", "--connect-timeout", "0"},
         "--connect-timeout takes a whole number from 1 to 86400, not \"0\""},
        {{"--host", "--computer=yes"}, "--computer takes no value"},
        {{"--host", "--keepalive", "4"},
         "--keepalive takes a whole number from 5 to 3600, not \"4\""},
        {{"--host", "-x"}, "unknown option -x"},
        {{"--replay", "a.replay", "--host"}, "--replay FILE takes no other option"},
        {{"--replay", "a.replay", "--seed", "3"}, "--replay FILE takes no other option"},
        {{"--replay="}, "--replay needs a file name"},
        {{"--host", "--save-replays="}, "--save-replays needs a folder"},
        {{"-host"}, "unknown option -host"},
        {{"--host", "extra"}, "unknown option extra"},
        {{"--host", "--port", "1", "--port", "x"},
         "--port takes a whole number from 0 to 65535, not \"x\""},
    };
    for (const auto& [arguments, error] : cases) {
        const TBotCommand c = parse(arguments);
        // The expected message labels a failure, which also works for the row whose argument list
        // is empty.
        EXPECT_EQ(c.action, TBotAction::usageError) << error;
        EXPECT_EQ(c.error, error);
    }
}

TEST(BotCommandLine, ChecksAReplayOrSavesThem) {
    // --replay makes a full command by itself, without --host or --join, and changes the action;
    // --save-replays below only adds a folder to ordinary play.
    const TBotCommand check = parse({"--replay", "m/a.replay"});
    EXPECT_EQ(check.action, TBotAction::checkReplay);
    EXPECT_EQ(check.options.replayFile, "m/a.replay");
    const TBotCommand play = parse({"--host", "--save-replays", "m"});
    EXPECT_EQ(play.action, TBotAction::play);
    EXPECT_EQ(play.options.replayFolder, "m");
    EXPECT_FALSE(parse({"--host"}).options.replayFolder);
}

TEST(BotCommandLine, PlaysWithTheComputerAtTheSkillAsked) {
    EXPECT_FALSE(parse({"--host"}).options.computer);
    // --computer without --skill means average.
    EXPECT_EQ(parse({"--host", "--computer"}).options.computer, TComputerSkill::average);
    EXPECT_EQ(parse({"--join", "x", "--computer", "--skill", "Expert"}).options.computer,
              TComputerSkill::expert);
    // --skill comes before the --computer it depends on, so that rule can only be settled once the
    // whole line has been read.
    EXPECT_EQ(parse({"--skill=novice", "--computer", "--host"}).options.computer,
              TComputerSkill::novice);
}

TEST(BotCommandLine, CountsNamesInCharactersNotBytes) {
    // Both names fill their limits exactly: 20 characters for the player and 10 for the cleric. In
    // UTF-8 they take 25 and 13 bytes, so a count of bytes would refuse them.
    const TBotCommand c =
        parse({"--host", "--name", "Åsa Öberg-Ängström Å", "--characters", "cleric:Ægir Ødeså"});
    ASSERT_EQ(c.action, TBotAction::play) << c.error;
    EXPECT_EQ((*c.options.rows)[0].name, "Ægir Ødeså");
}

} // namespace
} // namespace sk

namespace sk {
namespace {

TEST(BotLobbyCommandLine, ReadsTheLobbysOptions) {
    // --announce may be repeated and its addresses keep their order. The server's value is split
    // at the colon into host and port, while the IPv6 address, full of colons, must stay whole.
    const TBotCommand c = parseBotCommand(
        {"--host", "--xmpp", "ann@example.org", "--lobby", "games@muc.example.org",
         "--xmpp-password-file", "pw", "--xmpp-server", "127.0.0.1:5333", "--xmpp-ca", "ca.crt",
         "--announce", "203.0.113.5", "--announce", "2001:db8::5", "--lobby-loopback"});
    ASSERT_EQ(c.action, TBotAction::play) << c.error;
    // The reference below needs a lobby to exist, so the test stops here if there is none.
    ASSERT_TRUE(c.options.lobby);
    const TBotLobby& l = *c.options.lobby;
    EXPECT_TRUE(c.options.hosting);
    EXPECT_FALSE(l.joinFirst);
    EXPECT_EQ(l.jid, "ann@example.org");
    EXPECT_EQ(l.room, "games@muc.example.org");
    EXPECT_EQ(l.passwordFile, "pw");
    EXPECT_EQ(l.server, "127.0.0.1");
    EXPECT_EQ(l.serverPort, 5333);
    EXPECT_EQ(l.caFile, "ca.crt");
    EXPECT_EQ(l.announce, (std::vector<std::string>{"203.0.113.5", "2001:db8::5"}));
    EXPECT_TRUE(l.allowLoopback);

    const TBotCommand join = parseBotCommand({"--join-lobby", "--xmpp", "dee@example.org"});
    ASSERT_EQ(join.action, TBotAction::play) << join.error;
    EXPECT_FALSE(join.options.hosting);
    EXPECT_TRUE(join.options.lobby->joinFirst);
    EXPECT_EQ(join.options.lobby->room, ""); // the JID's own server's room
    // Without any lobby option the lobby member stays empty, so its presence alone tells lobby
    // play from a direct connection.
    EXPECT_FALSE(parseBotCommand({"--host"}).options.lobby);

    // --wait-invitation stands in place of --host, --join or --join-lobby, and its value is kept
    // as the answer to give.
    const TBotCommand invited =
        parseBotCommand({"--wait-invitation", "decline", "--xmpp", "dee@example.org"});
    ASSERT_EQ(invited.action, TBotAction::play) << invited.error;
    EXPECT_FALSE(invited.options.hosting);
    EXPECT_EQ(invited.options.lobby->answer, "decline");
    const TBotCommand inviting =
        parseBotCommand({"--host", "--xmpp", "ann@example.org", "--invite", "dee@example.org"});
    ASSERT_EQ(inviting.action, TBotAction::play) << inviting.error;
    EXPECT_EQ(inviting.options.lobby->invite, "dee@example.org");
}

TEST(BotLobbyCommandLine, RefusesWhatItCannotFollow) {
    // Conflicting modes are tried in both orders and must give the same message. A lobby option
    // without --xmpp is refused whether or not --host is there. Server ports 0 and 99999 fall
    // outside 1 to 65535.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--join-lobby"}, "--join-lobby and the lobby's options need --xmpp JID"},
        {{"--host", "--lobby", "r@muc.example.org"},
         "--join-lobby and the lobby's options need --xmpp JID"},
        {{"--join", "x", "--xmpp", "a@example.org"}, "--xmpp is for --host or --join-lobby"},
        {{"--join-lobby", "--host", "--xmpp", "a@example.org"},
         "say one of --host, --join and --join-lobby"},
        {{"--host", "--join-lobby", "--xmpp", "a@example.org"},
         "say one of --host, --join and --join-lobby"},
        {{"--host", "--xmpp", "no-at-sign"}, "--xmpp takes an address such as player@example.org"},
        {{"--host", "--xmpp", "a@b@c"}, "--xmpp takes an address such as player@example.org"},
        {{"--host", "--xmpp", "a @example.org"},
         "--xmpp takes an address such as player@example.org"},
        {{"--host", "--xmpp", "a@example.org", "--xmpp-server", "h:0"},
         "--xmpp-server takes HOST or HOST:PORT"},
        {{"--host", "--xmpp", "a@example.org", "--xmpp-server", "h:99999"},
         "--xmpp-server takes HOST or HOST:PORT"},
        {{"--join-lobby", "--xmpp", "a@example.org", "--announce", "203.0.113.5"},
         "--announce and --invite are for --host"},
        {{"--wait-invitation", "accept", "--xmpp", "a@example.org", "--invite", "b@example.org"},
         "--announce and --invite are for --host"},
        {{"--wait-invitation", "maybe", "--xmpp", "a@example.org"},
         "--wait-invitation takes accept or decline"},
        {{"--join", "x", "--wait-invitation", "accept", "--xmpp", "a@example.org"},
         "say one of --host, --join and --join-lobby"},
        {{"--host", "--xmpp", "a@example.org", "--invite", "nobody"},
         "--invite takes an address such as friend@example.org"},
        // The password never comes from the command line.
        {{"--host", "--xmpp", "a@example.org", "--xmpp-password", "secret"},
         "unknown option --xmpp-password"},
    };
    for (const auto& [arguments, error] : cases) {
        const TBotCommand c = parseBotCommand(arguments);
        // front() and back() need at least one argument, so unlike the table of the other test
        // this one must not hold an empty line.
        EXPECT_EQ(c.action, TBotAction::usageError) << arguments.front();
        EXPECT_EQ(c.error, error) << arguments.front() << " " << arguments.back();
    }
}

TEST(BotLobbyCommandLine, ThePasswordComesFromAFileOrTheEnvironment) {
    // Each stream that writes this file is a temporary, destroyed at the end of its statement, so
    // the text is flushed and closed before lobbyPassword reads it. Opening it again replaces the
    // old content.
    const std::string file = ::testing::TempDir() + "lobby_password";
    { std::ofstream(file) << "s3cret\r\nsecond line\n"; }
    std::string error;
    TBotLobby lobby;
    lobby.passwordFile = file;
    // Only the first line counts, and its "\r\n" is dropped, so a file with Windows line ends
    // works.
    EXPECT_EQ(lobbyPassword(lobby, error), "s3cret");
    lobby.passwordFile = file + ".missing";
    // Failure shows as an empty password with the reason in error.
    EXPECT_EQ(lobbyPassword(lobby, error), "");
    EXPECT_NE(error.find("cannot read the password file"), std::string::npos);
    { std::ofstream(file) << std::string(1025, 'p') << "\n"; }
    lobby.passwordFile = file;
    // 1025 bytes is one over the limit, and the password is refused, not cut short.
    EXPECT_EQ(lobbyPassword(lobby, error), "");
    EXPECT_NE(error.find("longer than 1024 bytes"), std::string::npos);

    // With no file named, the password is taken from the environment.
    lobby.passwordFile.clear();
    setenv("SKIRMARK_XMPP_PASSWORD", "from-env", 1);
    EXPECT_EQ(lobbyPassword(lobby, error), "from-env");
    // The environment belongs to the whole process, so the variable has to go before the next
    // check, which would otherwise still find "from-env".
    unsetenv("SKIRMARK_XMPP_PASSWORD");
    EXPECT_EQ(lobbyPassword(lobby, error), "");
    EXPECT_NE(error.find("SKIRMARK_XMPP_PASSWORD"), std::string::npos);
}

} // namespace
} // namespace sk
