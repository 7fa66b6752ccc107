/*
 * Checks how the command line and a few environment variables become the autoplay command: its
 * options, the arguments left for the game, or an error text. Each test passes a list of
 * arguments, and where needed a map of variables, through the helper parse and looks at the
 * returned command. Bad input is expected to come back as a non-empty error.
 */
#include <QTest>

#include <map>
#include <string>
#include <vector>

#include "ui/autoplay/autoplay_options.h"

namespace {

using Environment = std::map<std::string, std::string>;

// The lookup answers from the map instead of the process environment, so a test sets just the
// variables it names. An absent name gives nullopt, which differs from a variable set to empty
// text.
sk::TAutoplayCommand parse(const std::vector<std::string>& arguments,
                           const Environment& environment = {}) {
    return sk::parseAutoplayCommand(arguments, [&](const char* name) -> std::optional<std::string> {
        const auto it = environment.find(name);
        if (it == environment.end())
            return std::nullopt;
        return it->second;
    });
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data supplies the rows for
// the slot it is named after.
class AutoplayOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // The game's own switches pass through untouched, in order, around the autoplay ones.
    void roleSwitchesPassThrough() {
        // The 3 is taken as the value of --autoplay-games, but --autoplay takes no value, so the
        // address after it stays in rest.
        const auto c = parse({"/CLIENT", "--autoplay", "10.0.0.5", "--autoplay-games", "3"});
        QVERIFY(c.error.empty());
        QVERIFY(c.options.enabled);
        QCOMPARE(c.options.games, 3);
        QCOMPARE(c.rest, (std::vector<std::string>{"/CLIENT", "10.0.0.5"}));
    }
    void oneRematchByDefault() {
        const auto c = parse({"--autoplay", "/SERVER"});
        QCOMPARE(c.options.games, 2);
        QCOMPARE(c.options.pace, 1.0);
        QVERIFY(!c.options.port);
    }
    void badGameCountsAreRefused_data() {
        QTest::addColumn<QString>("count");
        // "3x" must not be read as 3, and 1001 is refused for being too large. The text also names
        // the row, so a failure shows which count it was.
        for (const char* text : {"0", "-1", "two", "1001", "3x"})
            QTest::newRow(text) << QString(text);
    }
    void badGameCountsAreRefused() {
        QFETCH(QString, count);
        QVERIFY(!parse({"--autoplay", "--autoplay-games", count.toStdString()}).error.empty());
        QVERIFY(!parse({"--autoplay", "--autoplay-games"}).error.empty());
    }
    // Each count is checked, the last one counts, and the game's other options are left to it.
    void everyCountIsCheckedAndTheLastWins() {
        QCOMPARE(parse({"--autoplay", "--autoplay-games=4", "--autoplay-games", "5"}).options.games,
                 5);
        // The valid 3 that follows does not clear the error from the 0.
        QVERIFY(
            !parse({"--autoplay", "--autoplay-games", "0", "--autoplay-games", "3"}).error.empty());
        // An unknown switch is no error, but it does not appear in rest either.
        const auto c = parse({"--autoplay", "--frobnicate", "/CLIENT", "::1"});
        QVERIFY(c.error.empty());
        QCOMPARE(c.rest, (std::vector<std::string>{"/CLIENT", "::1"}));
    }
    // The test aids are read only with --autoplay, and a value that cannot be read is an
    // error rather than a silent default.
    void environmentAids() {
        const Environment env{{"SKIRMARK_AUTOPLAY_PACE", "0.25"},
                              {"SKIRMARK_AUTOPLAY_PORT", "7601"},
                              {"SKIRMARK_AUTOPLAY_SHOTS", "/tmp/shots"},
                              {"SKIRMARK_AUTOPLAY_SEED", "42"},
                              {"SKIRMARK_AUTOPLAY_KEEPALIVE", "6"}};
        const auto c = parse({"--autoplay"}, env);
        QVERIFY(c.error.empty());
        QCOMPARE(c.options.pace, 0.25);
        QCOMPARE(*c.options.port, std::uint16_t{7601});
        QCOMPARE(c.options.shotsFolder, std::string("/tmp/shots"));
        QCOMPARE(*c.options.seed, std::uint64_t{42});
        QCOMPARE(c.options.keepAliveSec, std::optional<int>(6));
        QVERIFY(!parse({"--autoplay"}).options.keepAliveSec);
        // The port is set in env, yet without --autoplay it stays empty.
        QVERIFY(!parse({}, env).options.port);
        // Each bad value is set alone, so the error can come from no other variable. 27600 would
        // fit into 16 bits and is refused all the same, as is a keep-alive of 4, although 6 is
        // taken.
        for (const auto& [name, bad] : std::vector<std::pair<std::string, std::string>>{
                 {"SKIRMARK_AUTOPLAY_PACE", "fast"},
                 {"SKIRMARK_AUTOPLAY_PACE", "-1"},
                 {"SKIRMARK_AUTOPLAY_PORT", "27600"},
                 {"SKIRMARK_AUTOPLAY_PORT", "0"},
                 {"SKIRMARK_AUTOPLAY_SEED", "x"},
                 {"SKIRMARK_AUTOPLAY_KEEPALIVE", "4"},
                 {"SKIRMARK_AUTOPLAY_KEEPALIVE", "9s"}})
            QVERIFY2(!parse({"--autoplay"}, {{name, bad}}).error.empty(), name.c_str());
    }
    // --replay without its file is a usage error (exit 64), never the welcome dialog.
    void aReplayNeedsItsFile() {
        // --replay works without --autoplay. A missing argument, nothing after "=" and an empty
        // argument all give the same message.
        QCOMPARE(parse({"--replay", "m.replay"}).replayFile, std::string("m.replay"));
        for (const auto& line :
             {std::vector<std::string>{"--replay"}, std::vector<std::string>{"--replay="},
              std::vector<std::string>{"--replay", ""}})
            QCOMPARE(parse(line).error, std::string("--replay needs the file of a saved match"));
    }
    void helpListsBothSwitches() {
        QVERIFY(parse({"--help"}).showHelp);
        QVERIFY(parse({"--version"}).showVersion);
        const std::string help = sk::programHelpText();
        // The blank after the switch matters: without it the search would also be met by
        // "--autoplay-games".
        QVERIFY(help.find("--autoplay ") != std::string::npos);
        QVERIFY(help.find("--autoplay-games N") != std::string::npos);
        QVERIFY(help.find("SKIRMARK_AUTOPLAY_PACE") != std::string::npos);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file, and the
// generated code needs to see that definition.
QTEST_MAIN(AutoplayOptionsTest)
#include "autoplay_options_test.moc"
