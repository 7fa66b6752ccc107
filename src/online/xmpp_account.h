#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sk::online {

// What signing in needs. The password lives here only while the program runs.
struct TXmppAccount {
    std::string jid; // user@server
    std::string password;
    std::string server;     // empty: the JID's domain, as its DNS records say
    std::uint16_t port = 0; // 0: the usual port
    // An authority trusted besides the system's store (the tests' own); empty: the store only.
    std::string caFile;
};

struct TLobbyRoom {
    std::string room; // room@conference.server
    std::string nick; // the name others see
};

// The lobby room on the player's own server's conference service.
std::string defaultRoom(std::string_view jid);
// A JID of the form user@domain, without spaces or a second '@'.
bool plausibleJid(std::string_view jid);

} // namespace sk::online
