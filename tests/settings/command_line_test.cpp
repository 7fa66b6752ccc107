#include "session/settings/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sk {
namespace {

TEST(CommandLine, SwitchesAndOptions) {
    using A = TCommandAction;
    struct Case {
        std::vector<std::string> arguments;
        TCommandLine expected;
    };
    const std::vector<Case> cases{
        {{}, {A::play, 0, ""}},
        {{"/SERVER"}, {A::play, 2, ""}},
        {{"/server", "ignored"}, {A::play, 2, ""}},
        {{"/CLIENT", "10.0.0.5"}, {A::play, 5, "10.0.0.5"}},
        {{"/client", "10.0.0.5"}, {A::play, 5, "10.0.0.5"}},
        {{"/CliENT", "Host.Example"}, {A::play, 5, "Host.Example"}},
        {{"/CLIENT"}, {A::play, 5, ""}},
        {{"/FOO"}, {A::play, 0, ""}},
        {{"SERVER"}, {A::play, 0, ""}},
        {{"x", "/SERVER"}, {A::play, 0, ""}},
        {{"/SERVERX"}, {A::play, 0, ""}},
        {{"--help"}, {A::showHelp, 0, ""}},
        {{"--version"}, {A::showVersion, 0, ""}},
        {{"--version", "--help"}, {A::showVersion, 0, ""}},
        {{"/SERVER", "--help"}, {A::showHelp, 2, ""}},
        {{"/CLIENT", "--help"}, {A::play, 5, "--help"}}, // an address, however odd
        {{"/CLIENT", "h", "--version"}, {A::showVersion, 5, "h"}},
        {{"-help", "--HELP"}, {A::play, 0, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        EXPECT_EQ(parseCommandLine(c.arguments), c.expected);
    }
}

TEST(CommandLine, HelpAndVersionTexts) {
    EXPECT_EQ(versionText(), "skirmark 1.0.2\n");
    const std::string help = helpText("skirmark");
    EXPECT_TRUE(help.starts_with("Usage: skirmark "));
    for (const char* word : {"/SERVER", "/CLIENT ADDRESS", "--help", "--version"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
}

} // namespace
} // namespace sk
