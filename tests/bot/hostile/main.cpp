// A hostile occupant of the lobby room, for the tests: it joins the room and announces
// oversized payloads, bad addresses, ports and versions, then a flood of games under new
// nicks, and stays in the room until it is stopped. It uses libstrophe directly, so that
// it can send what the game itself never would.
#include <strophe.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct THostile {
    xmpp_ctx_t* ctx = nullptr;
    std::string room;
    int flood = 0;
    bool online = false;
    bool failed = false;
};

struct TField {
    std::string version, port, sides;
    std::vector<std::string> addresses;
};

xmpp_stanza_t* element(xmpp_ctx_t* ctx, const char* name) {
    xmpp_stanza_t* stanza = xmpp_stanza_new(ctx);
    xmpp_stanza_set_name(stanza, name);
    return stanza;
}

void announce(THostile& h, xmpp_conn_t* conn, const std::string& nick, const TField& f) {
    xmpp_stanza_t* presence = xmpp_presence_new(h.ctx);
    xmpp_stanza_set_to(presence, (h.room + "/" + nick).c_str());
    xmpp_stanza_t* x = element(h.ctx, "x");
    xmpp_stanza_set_ns(x, "http://jabber.org/protocol/muc");
    xmpp_stanza_add_child_ex(presence, x, 0);
    xmpp_stanza_t* game = element(h.ctx, "game");
    xmpp_stanza_set_ns(game, "urn:skirmark:lobby:1");
    xmpp_stanza_set_attribute(game, "version", f.version.c_str());
    xmpp_stanza_set_attribute(game, "port", f.port.c_str());
    xmpp_stanza_set_attribute(game, "sides", f.sides.c_str());
    for (const std::string& a : f.addresses) {
        xmpp_stanza_t* address = element(h.ctx, "address");
        xmpp_stanza_t* text = xmpp_stanza_new(h.ctx);
        xmpp_stanza_set_text(text, a.c_str());
        xmpp_stanza_add_child_ex(address, text, 0);
        xmpp_stanza_add_child_ex(game, address, 0);
    }
    xmpp_stanza_add_child_ex(presence, game, 0);
    xmpp_send(conn, presence);
    xmpp_stanza_release(presence);
}

void attack(THostile& h, xmpp_conn_t* conn) {
    const std::vector<TField> bad = {
        {"1.0.2", "2222", "4", {std::string(20000, '1')}},                 // oversized
        {"1.0.2", "2222", "4", {"example.org"}},                           // a host name
        {"1.0.2", "2222", "4", {"224.0.0.251"}},                           // multicast
        {"1.0.2", "2222", "4", {"0.0.0.0"}},                               // unspecified
        {"1.0.2", "99999", "4", {"127.0.0.1"}},                            // port out of range
        {"1.0.2<b>", "2222", "4", {"127.0.0.1"}},                          // version with markup
        {"1.0.2", "2222", "40", {"127.0.0.1"}},                            // too many characters
        {"1.0.2", "2222", "4", std::vector<std::string>(50, "127.0.0.1")}, // too many
    };
    for (const TField& f : bad) {
        announce(h, conn, "Eve", f);
    }
    // A flood: a well-formed game of another release under a new nick each time.
    for (int k = 0; k < h.flood; ++k) {
        announce(h, conn, "Eve " + std::to_string(k), {"9.9.9", "2222", "4", {"127.0.0.1"}});
    }
    std::cout << "hostile announcements sent" << std::endl;
}

void onConnection(xmpp_conn_t* conn, xmpp_conn_event_t event, int, xmpp_stream_error_t*,
                  void* self) {
    auto& h = *static_cast<THostile*>(self);
    if (event == XMPP_CONN_CONNECT) {
        h.online = true;
        attack(h, conn);
    } else if (event != XMPP_CONN_RAW_CONNECT) {
        h.failed = !h.online;
        xmpp_stop(h.ctx);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 8) {
        std::cerr << "usage: hostile-occupant SERVER PORT JID PASSWORD-FILE CA-FILE ROOM FLOOD\n";
        return 64;
    }
    std::string password;
    std::ifstream(argv[4]) >> password;
    THostile h;
    h.room = argv[6];
    h.flood = std::atoi(argv[7]);
    xmpp_initialize();
    h.ctx = xmpp_ctx_new(nullptr, nullptr);
    xmpp_conn_t* conn = xmpp_conn_new(h.ctx);
    xmpp_conn_set_flags(conn, XMPP_CONN_FLAG_MANDATORY_TLS);
    xmpp_conn_set_jid(conn, (std::string(argv[3]) + "/hostile").c_str());
    xmpp_conn_set_pass(conn, password.c_str());
    xmpp_conn_set_cafile(conn, argv[5]);
    const auto port = static_cast<unsigned short>(std::atoi(argv[2]));
    if (xmpp_connect_client(conn, argv[1], port, onConnection, &h) != XMPP_EOK) {
        return 1;
    }
    xmpp_run(h.ctx);
    xmpp_conn_release(conn);
    xmpp_ctx_free(h.ctx);
    xmpp_shutdown();
    return h.failed ? 1 : 0;
}
