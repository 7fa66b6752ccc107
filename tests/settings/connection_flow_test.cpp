/*
 * Checks the rules that steer the welcome, host, join and character dialogs, and the editing rules
 * of the list of known hosts. The flow rules are free functions from a connection mode to the next
 * mode, an automatic step or a caption, so one table of rows covers them. The host list is built
 * from settings text and then changed through its selected line, which decides what may be edited.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings/connection_flow.h"
#include "session/settings/host_table.h"
#include "settings/stored_settings.h"

namespace sk {
namespace {

namespace flow = connection_flow;
using testing_support::StoredSettings;

// The rows below give the modes by their numbers, so that the numbering is checked too.
constexpr TConnectionMode mode(std::uint8_t number) {
    // No range check here: the calls with 7 and 200 rely on numbers beyond the table getting
    // through.
    return static_cast<TConnectionMode>(number);
}
constexpr std::uint8_t number(TConnectionMode m) {
    return static_cast<std::uint8_t>(m);
}

// One row per connection mode 0..6: what Host, Join and the character dialog's Cancel make
// of it, what the welcome dialog does by itself, and the character dialog's OK caption.
struct TModeRow {
    std::uint8_t mode;
    std::uint8_t afterHost;
    std::uint8_t afterJoin;
    std::uint8_t afterCancel;
    // What the welcome dialog does unprompted: stay waits for the user, while host and join go
    // ahead as if that button had been pressed.
    flow::TAutoStep autoStep;
    // Empty for mode 0 and for unknown modes, where the character dialog has no caption to show.
    std::optional<std::string_view> okCaption;
    bool skipsHostOrJoin;
};

TEST(ConnectionFlow, EveryModeMovesAsTheWelcomeFlowSays) {
    using flow::TAutoStep;
    // Columns follow the fields of TModeRow. Host keeps modes 1 to 3 and turns the others into 1;
    // Join keeps 5 and 6 and turns the others into 4. Cancel changes only the two modes that skip
    // the host-or-join dialog: 3 falls back to 1 and 6 to 4, so the user gets that dialog after
    // all.
    const std::array<TModeRow, 7> rows{{
        {0, 1, 4, 0, TAutoStep::stay, std::nullopt, false},
        {1, 1, 4, 1, TAutoStep::stay, "OK", false},
        {2, 2, 4, 2, TAutoStep::host, "OK", false},
        {3, 3, 4, 1, TAutoStep::host, "Connect", true},
        {4, 1, 4, 4, TAutoStep::stay, "OK", false},
        {5, 1, 5, 5, TAutoStep::join, "OK", false},
        {6, 1, 6, 4, TAutoStep::join, "Connect", true},
    }};
    for (const TModeRow& row : rows) {
        // The cast to int makes the trace show a number; a uint8_t would be streamed as a
        // character.
        SCOPED_TRACE(static_cast<int>(row.mode));
        EXPECT_EQ(number(flow::afterHostChosen(mode(row.mode))), row.afterHost);
        EXPECT_EQ(number(flow::afterJoinChosen(mode(row.mode))), row.afterJoin);
        EXPECT_EQ(number(flow::afterCharacterCancel(mode(row.mode))), row.afterCancel);
        EXPECT_EQ(flow::autoStep(mode(row.mode)), row.autoStep);
        EXPECT_EQ(flow::characterOkCaption(mode(row.mode)), row.okCaption);
        EXPECT_EQ(flow::skipsHostOrJoinDialog(mode(row.mode)), row.skipsHostOrJoin);
    }
    // Modes outside the table must give harmless answers: no caption, and no automatic step.
    EXPECT_EQ(flow::characterOkCaption(mode(7)), std::nullopt);
    EXPECT_EQ(flow::autoStep(mode(200)), TAutoStep::stay);
}

TEST(ConnectionFlow, TextsOfTheImpossibleCases) {
    EXPECT_EQ(std::string(flow::unexpectedWelcomeResultText) + std::to_string(4),
              "unexpected WelcomeDlg.modalResult: 4");
    EXPECT_EQ(flow::unknownCharacterModeText, "char dialog - unknown connection mode");
}

// The order matters: stored hosts come first, the placeholder is added behind them, and the
// initial selection is made last, when the list is complete.
THostTable tableOf(const TSettingsStore& settings) {
    THostTable hosts;
    hosts.loadHosts(settings);
    hosts.addPlaceholderHost(TConnectionMode::none, "");
    hosts.selectInitialHost(settings, TConnectionMode::none);
    return hosts;
}

TEST(HostTableEditing, TheFirstLineIsNeverChanged) {
    StoredSettings settings("[Host 1]\nName=Ann\nIpAddress=10.0.0.1\nPort=2222\n"
                            "[Host 2]\nName=Bo\nIpAddress=10.0.0.2\nPort=3000\n");
    THostTable hosts = tableOf(settings.store());
    ASSERT_EQ(hosts.selected(), 0u);
    EXPECT_FALSE(hosts.canEditSelected());
    // The setters are called although canEditSelected() is false: they must ignore the change
    // themselves and not count on the caller to ask first.
    hosts.renameSelected("Mallory");
    hosts.setSelectedAddress("6.6.6.6");
    hosts.setSelectedPort(1);
    EXPECT_EQ(hosts.entries()[0], (THostEntry{"Ann", "10.0.0.1", 2222}));

    for (std::size_t line : {1u, 2u}) {
        SCOPED_TRACE(line);
        hosts.select(line);
        EXPECT_TRUE(hosts.canEditSelected());
        hosts.setSelectedPort(4444);
        EXPECT_EQ(hosts.entries()[line].port, 4444);
    }
}

TEST(HostTableEditing, ThePlaceholderAloneCanBeEdited) {
    StoredSettings settings("");
    THostTable hosts = tableOf(settings.store());
    ASSERT_EQ(hosts.entries().size(), 1u);
    EXPECT_TRUE(hosts.canEditSelected());
    hosts.setSelectedAddress("localhost");
    EXPECT_EQ(hosts.entries()[0].address, "localhost");
    EXPECT_FALSE(hosts.canDeleteSelected());
}

// The first row meets every condition; each later row drops exactly one, so a condition that is no
// longer checked fails its own row.
TEST(HostTableEditing, ConnectNeedsBothNamesAndAnAddress) {
    struct TCase {
        std::string_view yourName, hostName, address;
        bool selected, allowed;
    };
    const std::vector<TCase> cases{{"Dee", "Ann", "10.0.0.1", true, true},
                                   {"", "Ann", "10.0.0.1", true, false},
                                   {"Dee", "", "10.0.0.1", true, false},
                                   {"Dee", "Ann", "", true, false},
                                   {"Dee", "Ann", "10.0.0.1", false, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.yourName) + "/" + std::string(c.hostName) + "/" +
                     std::string(c.address));
        EXPECT_EQ(joinConnectAllowed(c.yourName, c.selected, c.hostName, c.address), c.allowed);
    }
}

} // namespace
} // namespace sk
