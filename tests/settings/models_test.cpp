#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "session/settings/character_rows.h"
#include "session/settings/command_line.h"
#include "session/settings/host_table.h"
#include "session/settings/options.h"
#include "settings/stored_settings.h"

namespace sk {
namespace {

using testing_support::StoredSettings;

// Builds the expected options from four adjacent bools, so the argument order matters: sound,
// control tips, confirm moves, end turn automatically.
TOptions menu(bool sound, bool controlTips, bool confirmMoves, bool autoEndTurn) {
    TOptions o;
    o.sound = sound;
    o.controlTips = controlTips;
    o.confirmMoves = confirmMoves;
    o.autoEndTurn = autoEndTurn;
    return o;
}

TEST(Options, NoSettingsFileGivesTheDefaults) {
    const TSettingsStore none;
    EXPECT_EQ(loadOptions(none), menu(false, false, false, false));
    EXPECT_EQ(loadHostPort(none), 2222);
    EXPECT_EQ(loadYourName(none), "");
    EXPECT_EQ(loadCharacterRows(none), TCharacterRows{});
    THostTable hosts;
    hosts.loadHosts(none);
    hosts.addPlaceholderHost(TConnectionMode::none, "");
    EXPECT_EQ(hosts.selectInitialHost(none, TConnectionMode::none), 0u);
    EXPECT_EQ(hosts.entries(), (std::vector<THostEntry>{{"(new host)", "", 2222}}));
}

TEST(Options, EachOptionHasItsOwnKey) {
    StoredSettings settings("[General]\r\nSound=False\r\n");
    saveOption(settings.store(), TOption::sound, true);
    saveOption(settings.store(), TOption::autoEndTurn, true);
    EXPECT_EQ(loadOptions(settings.store()), menu(true, false, false, true));
    saveOption(settings.store(), TOption::confirmMove, true);
    saveOption(settings.store(), TOption::controlTips, true);
    saveOption(settings.store(), TOption::sound, false);
    EXPECT_EQ(loadOptions(settings.store()), menu(false, true, true, true));
    // Sound keeps its first place because its value is replaced there; the other keys follow in
    // the order of their first save. The line endings stay CR LF like the original text.
    EXPECT_EQ(settings.text(), "[General]\r\nSound=False\r\nAutoEndTurn=True\r\n"
                               "ConfirmMove=True\r\nControlTips=True\r\n");
}

TEST(Options, NameAndHostPort) {
    StoredSettings settings("[General]\nYourName=Annabel Lee of the Sea\nHostPort=80\n");
    EXPECT_EQ(loadYourName(settings.store()), "Annabel Lee of the S"); // 20 characters
    // The stored 80 is raised to 1025 on loading.
    EXPECT_EQ(loadHostPort(settings.store()), 1025); // as the port field would show it
    saveHostSettings(settings.store(), "Ann", 3333);
    EXPECT_EQ(loadYourName(settings.store()), "Ann");
    EXPECT_EQ(loadHostPort(settings.store()), 3333);
}

// Codes outside the known classes, 7 as well as -1, load as noClass. Names are cut to 10
// characters: "Bartholomew the Wise" becomes "Bartholome".
TEST(CharacterRows, LoadTakesKnownClassesAndCutsNames) {
    StoredSettings settings("[Character 1]\nClass=7\nName=Ghost\n"
                            "[Character 2]\nClass=2\nName=\n"
                            "[Character 3]\nClass=3\nName=Bartholomew the Wise\n"
                            "[Character 4]\nClass=-1\n");
    const TCharacterRows rows = loadCharacterRows(settings.store());
    EXPECT_EQ(rows[0].classCode, noClass); // a stored 7 shows "(none)"
    EXPECT_EQ(rows[1], (TCharacterRow{2, ""}));
    EXPECT_EQ(rows[2], (TCharacterRow{3, "Bartholome"}));
    EXPECT_EQ(rows[3].classCode, noClass);
}

TEST(CharacterRows, EmptyNameStaysEmptyInTheFileAndIsFilledAfterOk) {
    StoredSettings settings("");
    TCharacterRows rows;
    chooseClass(rows[1], 2);
    // Saving comes before fillEmptyNames on purpose: the filled-in class name is for this game
    // only, and the file must keep the name empty.
    saveCharacterRows(settings.store(), rows);
    fillEmptyNames(rows);
    EXPECT_EQ(rows[1].name, "Assassin");
    EXPECT_EQ(rows[0].name, ""); // no class, no name
    EXPECT_EQ(loadCharacterRows(settings.store())[1], (TCharacterRow{2, ""}));
    EXPECT_NE(settings.text().find("[Character 2]\nClass=2\nName=\n"), std::string::npos);
}

// Follows one row through choosing, clearing and choosing again. Class 0 is "(none)" and resets
// the whole row, so the typed "Sir Bo" doesn't come back with the next class.
TEST(CharacterRows, ChoosingAndDefaults) {
    TCharacterRows rows;
    EXPECT_FALSE(anyCharacterChosen(rows));
    chooseClass(rows[2], 1);
    EXPECT_TRUE(anyCharacterChosen(rows));
    rows[2].name = "Sir Bo";
    chooseClass(rows[2], 0);
    EXPECT_EQ(rows[2], TCharacterRow{}); // "(none)" empties the name
    chooseClass(rows[2], 4);
    EXPECT_EQ(rows[2].name, ""); // and choosing a class again leaves it empty

    setDefaultRows(rows);
    EXPECT_EQ(rows, (TCharacterRows{TCharacterRow{1, "Knight"}, TCharacterRow{2, "Assassin"},
                                    TCharacterRow{3, "Cleric"}, TCharacterRow{4, "Sorceress"}}));
    resetRows(rows);
    EXPECT_FALSE(anyCharacterChosen(rows));
}

// Host 4 has an empty name and so ends the list after three hosts. LastHost counts lines from 0
// while the sections count from 1, so LastHost=2 means Cy in [Host 3].
constexpr std::string_view threeHosts = "[General]\nLastHost=2\n"
                                        "[Host 1]\nName=Ann\nIpAddress=10.0.0.1\nPort=2222\n"
                                        "[Host 2]\nName=Bo\nIpAddress=10.0.0.2\nPort=3000\n"
                                        "[Host 3]\nName=Cy\nIpAddress=cy.example\nPort=4000\n"
                                        "[Host 4]\nName=\nIpAddress=\nPort=0\n";

// Builds the list as for joining, with the mode and address passed on to the placeholder and the
// initial selection. Loading must come first so that the placeholder ends up last.
THostTable joinTable(const TSettingsStore& settings, TConnectionMode mode = TConnectionMode::none,
                     std::string_view address = "") {
    THostTable hosts;
    hosts.loadHosts(settings);
    hosts.addPlaceholderHost(mode, address);
    hosts.selectInitialHost(settings, mode);
    return hosts;
}

TEST(HostTable, DeletingTheSecondOfThreeEndsTheListAfterTwo) {
    StoredSettings settings(threeHosts);
    THostTable hosts = joinTable(settings.store());
    // Three stored hosts and the placeholder.
    ASSERT_EQ(hosts.entries().size(), 4u);
    EXPECT_EQ(hosts.selected(), 2u);
    hosts.select(1);
    ASSERT_TRUE(hosts.canDeleteSelected());
    hosts.deleteSelected();
    EXPECT_EQ(hosts.selected(), 1u);
    EXPECT_EQ(hosts.entries()[1].name, "Cy");
    EXPECT_EQ(hosts.entries().back().name, "(new host)");

    hosts.saveHosts(settings.store(), "Dee");
    const TSettingsStore& stored = settings.store();
    EXPECT_EQ(stored.readString("Host 2", "Name"), "Cy");
    EXPECT_EQ(stored.readString("Host 2", "IpAddress"), "cy.example");
    EXPECT_EQ(stored.readInt("Host 2", "Port", -1), 4000);
    // Cy's old section must be overwritten with empty fields to end the list; left alone, it would
    // load Cy twice. The fallback "missing" shows that the keys were really written.
    EXPECT_EQ(stored.readString("Host 3", "Name", "missing"), "");
    EXPECT_EQ(stored.readString("Host 3", "IpAddress", "missing"), "");
    EXPECT_EQ(stored.readInt("Host 3", "Port", -1), 0);
    EXPECT_EQ(stored.readString("General", "YourName"), "Dee");
    EXPECT_EQ(stored.readInt("General", "LastHost", -1), 1);

    const THostTable again = joinTable(settings.store());
    EXPECT_EQ(again.entries(), (std::vector<THostEntry>{{"Ann", "10.0.0.1", 2222},
                                                        {"Cy", "cy.example", 4000},
                                                        {"(new host)", "", 2222}}));
}

TEST(HostTable, StaleSectionsAfterAnEmptyOneAreNeverRead) {
    StoredSettings settings("[Host 1]\nName=Ann\nIpAddress=a\nPort=1\n"
                            "[Host 2]\nName=\n[Host 3]\nName=Stale\nIpAddress=s\nPort=2\n");
    // Ann and the placeholder: the empty name in [Host 2] stops the loading before [Host 3].
    EXPECT_EQ(joinTable(settings.store()).entries().size(), 2u);
}

TEST(HostTable, FirstAndPlaceholderLinesCannotBeDeleted) {
    StoredSettings settings(threeHosts);
    THostTable hosts = joinTable(settings.store());
    const std::vector<std::pair<std::size_t, bool>> lines{
        {0, false}, {1, true}, {2, true}, {3, false}};
    for (const auto& [line, deletable] : lines) {
        SCOPED_TRACE(line);
        hosts.select(line);
        EXPECT_EQ(hosts.canDeleteSelected(), deletable);
    }
    // deleteSelected() must refuse by itself on a protected line, even when the caller skips
    // canDeleteSelected().
    hosts.select(0);
    hosts.deleteSelected();
    EXPECT_EQ(hosts.entries().size(), 4u);
}

TEST(HostTable, LastHostOutsideTheListSelectsTheFirstLine) {
    const std::vector<std::pair<std::string, std::size_t>> cases{
        {"LastHost=1", 1},  {"LastHost=3", 3},   {"LastHost=4", 0},
        {"LastHost=-1", 0}, {"LastHost=abc", 0}, {"NoLastHost=1", 0}};
    for (const auto& [line, expected] : cases) {
        SCOPED_TRACE(line);
        std::string text(threeHosts);
        // 10 is the length of "LastHost=2", so the entire setting is replaced.
        text.replace(text.find("LastHost=2"), 10, line);
        StoredSettings settings(text);
        EXPECT_EQ(joinTable(settings.store()).selected(), expected);
    }
}

TEST(HostTable, NewHostIsStoredAsUnnamedUntilTheHostAnswers) {
    StoredSettings settings("");
    THostTable hosts = joinTable(settings.store());
    ASSERT_EQ(hosts.selected(), 0u);
    hosts.setSelectedAddress("10.0.0.9");
    hosts.saveHosts(settings.store(), "Dee");
    EXPECT_EQ(settings.store().readString("Host 1", "Name"), "(unnamed host)");
    EXPECT_EQ(settings.store().readString("Host 1", "IpAddress"), "10.0.0.9");
    EXPECT_EQ(settings.store().readInt("Host 1", "Port", 0), 2222);
    // The save also writes the empty section that ends the list after the new host.
    EXPECT_EQ(settings.store().readString("Host 2", "Name", "missing"), "");

    storeRepliedHostName(settings.store(), hosts, "Ann");
    const THostTable next = joinTable(settings.store());
    EXPECT_EQ(next.entries(),
              (std::vector<THostEntry>{{"Ann", "10.0.0.9", 2222}, {"(new host)", "", 2222}}));
}

// An untouched placeholder isn't a host, so the end of the list is written to [Host 1] itself and
// the next load finds only a new placeholder.
TEST(HostTable, PlaceholderWithoutAddressIsNotStored) {
    StoredSettings settings("");
    THostTable hosts = joinTable(settings.store());
    hosts.saveHosts(settings.store(), "Dee");
    EXPECT_EQ(settings.store().readString("Host 1", "Name", "missing"), "");
    EXPECT_EQ(joinTable(settings.store()).entries().size(), 1u);
}

TEST(HostTable, MessengerHostIsSelectedWithItsAddress) {
    StoredSettings settings(threeHosts);
    THostTable hosts = joinTable(settings.store(), TConnectionMode::joinFromMessenger, "10.0.0.5");
    EXPECT_EQ(hosts.selected(), 3u);
    EXPECT_EQ(hosts.entries()[3], (THostEntry{"(host from messenger)", "10.0.0.5", 2222}));
    hosts.saveHosts(settings.store(), "Dee");
    EXPECT_EQ(settings.store().readString("Host 4", "Name"), "(unnamed messenger host)");
    EXPECT_EQ(settings.store().readString("Host 5", "Name", "missing"), "");
}

// The rename is cut to 20 characters and changes only the table, as saveHosts isn't called. The
// stored name is still "Bo", and a replied name must not replace a name the user gave.
TEST(HostTable, RepliedNameLeavesANamedHostAlone) {
    StoredSettings settings(threeHosts);
    THostTable hosts = joinTable(settings.store());
    hosts.select(1);
    hosts.renameSelected("Bobby the Magnificent Host");
    EXPECT_EQ(hosts.entries()[1].name, "Bobby the Magnificen");
    storeRepliedHostName(settings.store(), hosts, "Mallory");
    EXPECT_EQ(settings.store().readString("Host 2", "Name"), "Bo");
}

// The settings hold more hosts than fit, so loading has to stop early enough to leave one line for
// the placeholder. Section numbers start at 1, hence h999 at index 998.
TEST(HostTable, LoadingStopsWhereThePlaceholderStillFits) {
    std::string text;
    for (int i = 1; i <= 1005; ++i) {
        text += "[Host " + std::to_string(i) + "]\nName=h" + std::to_string(i) +
                "\nIpAddress=a\nPort=99999\n";
    }
    StoredSettings settings(text);
    const THostTable hosts = joinTable(settings.store());
    ASSERT_EQ(hosts.entries().size(), hostTableCapacity);
    EXPECT_EQ(hosts.entries()[998].name, "h999");
    // 99999 exceeds 65535, the largest 16-bit value, and loads as 0 instead of wrapping round to
    // some other port.
    EXPECT_EQ(hosts.entries()[0].port, 0); // beyond 16 bits
}

// A full list keeps every remembered host; the new one is left out, and the caller says so.
TEST(HostTable, AFullListKeepsEveryHostAndLeavesTheNewOneOut) {
    std::string text;
    for (int i = 1; i <= 999; ++i) {
        text += "[Host " + std::to_string(i) + "]\nName=h" + std::to_string(i) +
                "\nIpAddress=a\nPort=2222\n";
    }
    StoredSettings settings(text);
    THostTable hosts = joinTable(settings.store());
    // The last line is the placeholder; giving it an address makes it a host that wants saving,
    // for which the 999 stored ones leave no room.
    hosts.select(hosts.entries().size() - 1);
    hosts.setSelectedAddress("10.0.0.9");
    EXPECT_FALSE(hosts.saveHosts(settings.store(), "Dee"));
    EXPECT_EQ(settings.store().readString("Host 999", "Name"), "h999");
    // An empty name, not "missing": the end marker is written even when the new host is left out.
    EXPECT_EQ(settings.store().readString("Host 1000", "Name", "missing"), "");
    EXPECT_EQ(joinTable(settings.store()).entries()[998].name, "h999");

    // Deleting one host makes room. The hosts behind it move up by one, h999 into [Host 998], and
    // the placeholder, which still has its address, is saved as [Host 999].
    hosts.select(5);
    hosts.deleteSelected();
    hosts.select(hosts.entries().size() - 1);
    EXPECT_TRUE(hosts.saveHosts(settings.store(), "Dee"));
    EXPECT_EQ(settings.store().readString("Host 999", "Name"), "(unnamed host)");
}

// A stored port that is no port number is written back as it was, until the user sets one.
TEST(HostTable, AStoredPortThatIsNoNumberIsKeptAsItWas) {
    StoredSettings settings("[Host 1]\nName=Ann\nIpAddress=a\nPort=99999\n"
                            "[Host 2]\nName=Bo\nIpAddress=b\nPort=abc\n"
                            "[Host 3]\nName=Cy\nIpAddress=c\nPort=4000\n");
    THostTable hosts = joinTable(settings.store());
    // The number in memory is 0, but the stored text is remembered beside it; saving the 0 would
    // lose what the user had written.
    EXPECT_EQ(hosts.entries()[0].port, 0);
    EXPECT_EQ(hosts.entries()[2].port, 4000);
    EXPECT_TRUE(hosts.saveHosts(settings.store(), "Dee"));
    EXPECT_EQ(settings.store().readString("Host 1", "Port"), "99999");
    EXPECT_EQ(settings.store().readString("Host 2", "Port"), "abc");
    EXPECT_EQ(settings.store().readString("Host 3", "Port"), "4000");
    hosts.select(1);
    hosts.setSelectedPort(3000);
    hosts.saveHosts(settings.store(), "Dee");
    EXPECT_EQ(settings.store().readString("Host 2", "Port"), "3000");
}

} // namespace
} // namespace sk
