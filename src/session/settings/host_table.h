#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/settings/connection_mode.h"

#include "session/settings/settings_store.h"

namespace sk {

inline constexpr std::size_t hostTableCapacity = 1000; // the placeholder line included
inline constexpr std::string_view newHostName = "(new host)";
inline constexpr std::string_view messengerHostName = "(host from messenger)";
inline constexpr std::string_view hostListFullText =
    "The list of hosts is full (999 hosts), so this host is not remembered. Delete a host you "
    "no longer need to make room.";

// One line of the join dialog's list of hosts.
struct THostEntry {
    std::string name; // at most 20 characters
    std::string address;
    std::uint16_t port = 0;
    // A stored "Port" that is no port number (0 is used meanwhile): written back as it was,
    // until the user sets a port.
    std::string unreadPort = {};
    friend bool operator==(const THostEntry&, const THostEntry&) = default;
};

// The hosts of the join dialog: the remembered ones from sections "Host 1", "Host 2", ...,
// then one placeholder line for a new host (or the host given by the messenger).
class THostTable {
public:
    // Loads the remembered hosts up to the first section without a name; at most 999, so
    // that the placeholder still fits.
    void loadHosts(const TSettingsStore& settings);
    // "(host from messenger)" with the command line's address in connection mode 5,
    // "(new host)" with no address otherwise; port 2222.
    // The messenger's host on `messengerPort` when one is given, else on the default port.
    void addPlaceholderHost(TConnectionMode connectionMode, std::string_view messengerAddress,
                            std::uint16_t messengerPort = 0);
    // The placeholder in mode 5; otherwise "LastHost", or line 0 when it is outside the list.
    std::size_t selectInitialHost(const TSettingsStore& settings, TConnectionMode connectionMode);

    const std::vector<THostEntry>& entries() const { return entries_; }
    std::size_t selected() const { return selected_; }
    void select(std::size_t line);
    // The fixed first remembered host is shown but never changed; the placeholder can always
    // be edited, also when it is the only line.
    bool canEditSelected() const;
    // The detail fields' edits of the selected line, refused where it cannot be edited; a
    // name keeps its first 20 characters.
    void renameSelected(std::string_view name);
    void setSelectedAddress(std::string_view address);
    void setSelectedPort(std::uint16_t port);

    // Neither the fixed first line nor the placeholder can be deleted.
    bool canDeleteSelected() const;
    // Removes the selected line; the same line number stays selected.
    void deleteSelected();

    // The join dialog's Connect: "YourName", "LastHost", every remembered host, the
    // placeholder when it has a name and an address (under a provisional name while it still
    // has its placeholder name), then an empty section that ends the list. False when the
    // placeholder was to be remembered but the list is full: say hostListFullText.
    bool saveHosts(TSettingsStore& settings, std::string_view yourName) const;

private:
    bool writeHostSections(TSettingsStore& settings) const;

    std::vector<THostEntry> entries_;
    std::size_t selected_ = 0;
};

// The join dialog's Connect needs the player's own name, a selected line, and the opponent's
// name and address.
bool joinConnectAllowed(std::string_view yourName, bool lineSelected, std::string_view hostName,
                        std::string_view address);

// After the host accepted the version: when the selected line is still a placeholder, its
// section gets the host's own name, so that the host is listed under it next time.
void storeRepliedHostName(TSettingsStore& settings, const THostTable& hosts,
                          std::string_view hostName);

} // namespace sk
