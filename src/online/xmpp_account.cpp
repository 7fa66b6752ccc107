/*
 * Derives the lobby room's address from a JID and checks a JID's shape, both by plain string
 * tests.
 */
#include "online/xmpp_account.h"

#include <algorithm>

namespace sk::online {

std::string defaultRoom(std::string_view jid) {
    const std::size_t at = jid.find('@');
    std::string_view domain = at == std::string_view::npos ? jid : jid.substr(at + 1);
    domain = domain.substr(0, domain.find('/'));
    return "skirmark@conference." + std::string(domain);
}

bool plausibleJid(std::string_view jid) {
    const std::size_t at = jid.find('@');
    // Without the cast, UTF-8 bytes above 127 would be negative where char is signed and count as
    // spaces.
    const bool spaces = std::any_of(jid.begin(), jid.end(),
                                    [](char c) { return static_cast<unsigned char>(c) <= ' '; });
    return at != std::string_view::npos && at > 0 && at + 1 < jid.size() &&
           jid.find('@', at + 1) == std::string_view::npos && !spaces && jid.size() <= 3071;
}

} // namespace sk::online
