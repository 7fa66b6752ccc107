/*
 * Checks how the arguments after the program's name become an action, a connection mode, an
 * address and a port, and what the version and help texts contain. The first test sends a table of
 * argument lists through parseCommandLine and compares whole results, so a row also fails on a
 * field it was not written for. The second test looks at the texts alone.
 */
#include "session/settings/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sk {
namespace {

TEST(CommandLine, SwitchesAndOptions) {
    using A = TCommandAction;
    using M = TConnectionMode;
    struct Case {
        std::vector<std::string> arguments;
        TCommandLine expected;
    };
    // The slash switches count only as the first argument, in any case; the "--" options must be
    // lower case, and the first one found wins. An option changes the action but keeps the mode,
    // address and port already read. Whatever follows "/CLIENT" is the address, so "--help" there
    // is no option, while in "/CLIENT h 4000 --help" it is. A bad port leaves 0 and the join still
    // goes ahead.
    const std::vector<Case> cases{
        {{}, {A::play, M::none, ""}},
        {{"/SERVER"}, {A::play, M::hostFromMessenger, ""}},
        {{"/server", "ignored"}, {A::play, M::hostFromMessenger, ""}},
        {{"/CLIENT", "10.0.0.5"}, {A::play, M::joinFromMessenger, "10.0.0.5"}},
        {{"/client", "10.0.0.5"}, {A::play, M::joinFromMessenger, "10.0.0.5"}},
        {{"/CliENT", "Host.Example"}, {A::play, M::joinFromMessenger, "Host.Example"}},
        {{"/CLIENT"}, {A::play, M::joinFromMessenger, ""}},
        {{"/FOO"}, {A::play, M::none, ""}},
        {{"SERVER"}, {A::play, M::none, ""}},
        {{"x", "/SERVER"}, {A::play, M::none, ""}},
        {{"/SERVERX"}, {A::play, M::none, ""}},
        {{"--help"}, {A::showHelp, M::none, ""}},
        {{"--version"}, {A::showVersion, M::none, ""}},
        {{"--version", "--help"}, {A::showVersion, M::none, ""}},
        {{"/SERVER", "--help"}, {A::showHelp, M::hostFromMessenger, ""}},
        {{"/CLIENT", "--help"},
         {A::play, M::joinFromMessenger, "--help"}}, // an address, however odd
        {{"/CLIENT", "h", "--version"}, {A::showVersion, M::joinFromMessenger, "h"}},
        {{"-help", "--HELP"}, {A::play, M::none, ""}},
        // An invitation's "/CLIENT ADDRESS PORT": a port of 1 to 65535 in digits, or none.
        {{"/CLIENT", "10.0.0.5", "4000"}, {A::play, M::joinFromMessenger, "10.0.0.5", 4000}},
        {{"/CLIENT", "h", "65535"}, {A::play, M::joinFromMessenger, "h", 65535}},
        {{"/CLIENT", "h", "0"}, {A::play, M::joinFromMessenger, "h", 0}},
        {{"/CLIENT", "h", "65536"}, {A::play, M::joinFromMessenger, "h", 0}},
        {{"/CLIENT", "h", "+22"}, {A::play, M::joinFromMessenger, "h", 0}},
        {{"/CLIENT", "h", "22x"}, {A::play, M::joinFromMessenger, "h", 0}},
        {{"/CLIENT", "h", "4000", "--help"}, {A::showHelp, M::joinFromMessenger, "h", 4000}},
        {{"/SERVER", "4000"}, {A::play, M::hostFromMessenger, ""}},
    };
    for (const Case& c : cases) {
        // All rows fail at the same statement, so the arguments are added to the message to tell
        // which one did.
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(parseCommandLine(c.arguments), c.expected);
    }
}

TEST(CommandLine, HelpAndVersionTexts) {
    EXPECT_EQ(versionText(), "skirmark 1.0.2\n");
    const std::string help = helpText("skirmark");
    EXPECT_TRUE(help.starts_with("Usage: skirmark "));
    // Only the presence of these words is required, so the help's wording may change around them.
    for (const char* word : {"/SERVER", "/CLIENT ADDRESS", "--help", "--version"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace sk
