/*
 * Keeps the join dialog's hosts as one list in memory and copies it to and from numbered settings
 * sections. loadHosts comes first, then addPlaceholderHost, then selectInitialHost, because
 * selection and saving both take the last entry to be the placeholder. The edit and delete methods
 * work on the selected line in memory alone, and saveHosts puts the whole list into the settings.
 * storeRepliedHostName comes after saveHosts and corrects one name in the section saved for the
 * selected line.
 */
#include "session/settings/host_table.h"

#include "session/settings/command_line.h"
#include "session/settings/options.h"

namespace sk {

namespace {

std::string sectionOf(std::size_t line) {
    return "Host " + std::to_string(line + 1);
}

void writeHost(TSettingsStore& settings, std::size_t line, const THostEntry& host,
               std::string_view name) {
    const std::string section = sectionOf(line);
    settings.writeString(section, "Name", name);
    settings.writeString(section, "IpAddress", host.address);
    // The kept text goes before the number: an entry read from "abc" has port 0, and writing that
    // 0 would lose what the file said.
    if (host.unreadPort.empty()) {
        settings.writeInt(section, "Port", host.port);
    } else {
        settings.writeString(section, "Port", host.unreadPort);
    }
}

// The empty name is what stops loadHosts. Sections of a formerly longer list may remain after this
// one, but they are not read.
void writeListEnd(TSettingsStore& settings, std::size_t line) {
    writeHost(settings, line, THostEntry{}, "");
}

// A stored port: the number, or 0 with the text kept when it is no port number.
THostEntry withPort(THostEntry host, const TSettingsStore& settings, const std::string& section) {
    // The port is read both as text and as a number because readInt alone cannot tell them apart:
    // "True" gives 1 and "abc" gives 0. "70000" is all digits but above 65535, so its text is kept
    // and the port stays 0.
    const std::string text = settings.readString(section, "Port", "0");
    const int value = settings.readInt(section, "Port", 0);
    const bool number = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (number && value >= 0 && value <= 0xFFFF) {
        host.port = static_cast<std::uint16_t>(value);
    } else {
        host.unreadPort = text;
    }
    return host;
}

// The name under which a used placeholder is remembered until the host tells its own.
std::string_view storedPlaceholderName(std::string_view name) {
    if (name == newHostName) {
        return "(unnamed host)";
    }
    if (name == messengerHostName) {
        return "(unnamed messenger host)";
    }
    return name;
}

} // namespace

// Clearing the list also drops the placeholder, so addPlaceholderHost has to follow each load.
void THostTable::loadHosts(const TSettingsStore& settings) {
    entries_.clear();
    selected_ = 0;
    // With 998 entries, 999 < 1000 still lets "Host 999" be read; with 999 entries the loop ends
    // and one place is left for the placeholder.
    while (entries_.size() + 1 < hostTableCapacity) {
        const std::string section = sectionOf(entries_.size());
        const std::string name = settings.readString(section, "Name");
        if (name.empty()) {
            break;
        }
        entries_.push_back(withPort(THostEntry{firstCharacters(name, maxPlayerNameChars),
                                               settings.readString(section, "IpAddress")},
                                    settings, section));
    }
}

void THostTable::addPlaceholderHost(TConnectionMode connectionMode,
                                    std::string_view messengerAddress,
                                    std::uint16_t messengerPort) {
    const bool fromMessenger = connectionMode == TConnectionMode::joinFromMessenger;
    // A messenger port of 0 means that none was given.
    const bool portGiven = fromMessenger && messengerPort != 0;
    entries_.push_back(
        THostEntry{std::string(fromMessenger ? messengerHostName : newHostName),
                   std::string(fromMessenger ? messengerAddress : ""),
                   portGiven ? messengerPort : static_cast<std::uint16_t>(defaultPort)});
}

std::size_t THostTable::selectInitialHost(const TSettingsStore& settings,
                                          TConnectionMode connectionMode) {
    // This is the placeholder's line once addPlaceholderHost has run.
    const std::size_t last = entries_.empty() ? 0 : entries_.size() - 1;
    if (connectionMode == TConnectionMode::joinFromMessenger) {
        selected_ = last;
    } else {
        const int stored = settings.readInt(generalSection, "LastHost", 0);
        const bool inList = stored >= 0 && static_cast<std::size_t>(stored) <= last;
        selected_ = inList ? static_cast<std::size_t>(stored) : 0;
    }
    return selected_;
}

// A line outside the list is ignored and the former selection stays.
void THostTable::select(std::size_t line) {
    if (line < entries_.size()) {
        selected_ = line;
    }
}

void THostTable::renameSelected(std::string_view name) {
    if (canEditSelected()) {
        entries_[selected_].name = firstCharacters(name, maxPlayerNameChars);
    }
}

void THostTable::setSelectedAddress(std::string_view address) {
    if (canEditSelected()) {
        entries_[selected_].address = std::string(address);
    }
}

void THostTable::setSelectedPort(std::uint16_t port) {
    if (canEditSelected()) {
        entries_[selected_].port = port;
        // Without this, writeHost would go on storing the old unreadable text instead of the port
        // just set.
        entries_[selected_].unreadPort.clear();
    }
}

bool THostTable::canEditSelected() const {
    return selected_ < entries_.size() && (selected_ > 0 || entries_.size() == 1);
}

bool THostTable::canDeleteSelected() const {
    return selected_ > 0 && selected_ + 1 < entries_.size();
}

void THostTable::deleteSelected() {
    if (canDeleteSelected()) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(selected_));
    }
}

// The batch turns all these writes into one save of the file. The result tells only whether the
// new host found room; a failed disk write is recorded by the store.
bool THostTable::saveHosts(TSettingsStore& settings, std::string_view yourName) const {
    bool all = true;
    settings.writeBatch([&] {
        settings.writeString(generalSection, "YourName", yourName);
        settings.writeInt(generalSection, "LastHost", static_cast<int>(selected_));
        all = writeHostSections(settings);
    });
    return all;
}

// The list holds at most hostTableCapacity - 1 remembered hosts, so the section that ends it
// never lands on a host: a full list keeps every host and leaves the new one out.
bool THostTable::writeHostSections(TSettingsStore& settings) const {
    // After the loop this is the placeholder's line, or 0 for an empty list.
    std::size_t next = 0;
    for (; next + 1 < entries_.size(); ++next) {
        writeHost(settings, next, entries_[next], entries_[next].name);
    }
    bool all = true;
    if (!entries_.empty()) {
        const THostEntry& fresh = entries_.back();
        if (!fresh.name.empty() && !fresh.address.empty()) {
            // With 998 remembered hosts the new one goes to "Host 999" and the end to "Host 1000".
            // With 999, next is already 999, so the new host is left out and only the end is
            // written.
            if (next + 1 < hostTableCapacity) {
                writeHost(settings, next++, fresh, storedPlaceholderName(fresh.name));
            } else {
                all = false;
            }
        }
    }
    // By now next is the first line after the last host written, whether or not the placeholder
    // was stored.
    writeListEnd(settings, next);
    return all;
}

bool joinConnectAllowed(std::string_view yourName, bool lineSelected, std::string_view hostName,
                        std::string_view address) {
    return !yourName.empty() && lineSelected && !hostName.empty() && !address.empty();
}

void storeRepliedHostName(TSettingsStore& settings, const THostTable& hosts,
                          std::string_view hostName) {
    const std::size_t line = hosts.selected();
    if (line >= hosts.entries().size() || hostName.empty()) {
        return; // an empty name would end the list here and lose the host
    }
    const std::string_view name = hosts.entries()[line].name;
    // The entry in memory still has its placeholder name, since saveHosts gives the provisional
    // one only to the file. A name the user typed matches neither and is kept.
    if (name == newHostName || name == messengerHostName) {
        settings.writeString(sectionOf(line), "Name",
                             firstCharacters(hostName, maxPlayerNameChars));
    }
}

} // namespace sk
