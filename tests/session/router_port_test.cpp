// The router's port mapping while a copy hosts, with a mapper of the test's own in place of
// the router: asked when the host listens, renewed, removed when hosting ends, at a rematch
// and when the user quits, kept while a lost match is resumed; no router; and the router's
// answers checked before they are shown.
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "game/game.h"
#include "lobby/game_offer.h"
#include "peers.h"
#include "session/port_mapper.h"
#include "session/router_port.h"

namespace sk::test {
namespace {

// What the router was asked, in order ("open 2222", "renew", "close"), and what it answers.
struct TRouterLog {
    std::mutex mutex;
    std::condition_variable released;
    std::vector<std::string> calls;
    bool answers = true;     // false: no router maps anything
    bool renewFails = false; // a renewal is refused (a router that restarted)
    bool held = false;       // open() waits until the test lets it go on
    bool pinholes = false;   // the router lets IPv6 in where asked
    bool pinholeRenewFails = false;
    std::string address = "11.22.33.1";

    void add(const std::string& call) {
        const std::lock_guard lock(mutex);
        calls.push_back(call);
    }
    std::vector<std::string> seen() {
        const std::lock_guard lock(mutex);
        return calls;
    }
    int count(const std::string& call) {
        const auto all = seen();
        return static_cast<int>(std::count(all.begin(), all.end(), call));
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            held = false;
        }
        released.notify_all();
    }
};

class TFakeMapper : public IPortMapper {
public:
    explicit TFakeMapper(std::shared_ptr<TRouterLog> log) : log_(std::move(log)) {}
    TMappingResult open(std::uint16_t port, int leaseSec) override {
        log_->add("open " + std::to_string(port));
        std::unique_lock lock(log_->mutex);
        log_->released.wait(lock, [&] { return !log_->held; });
        port_ = port;
        return answer(leaseSec);
    }
    TMappingResult renew(int leaseSec) override {
        log_->add("renew");
        const std::lock_guard lock(log_->mutex);
        if (log_->renewFails) {
            log_->renewFails = false;
            return {};
        }
        return answer(leaseSec);
    }
    void close() override { log_->add("close"); }
    bool openPinhole(const std::string& address, int leaseSec) override {
        log_->add("pinhole " + address + " " + std::to_string(leaseSec));
        const std::lock_guard lock(log_->mutex);
        return log_->pinholes;
    }
    bool renewPinhole(int /*leaseSec*/) override {
        log_->add("renew pinhole");
        const std::lock_guard lock(log_->mutex);
        return !std::exchange(log_->pinholeRenewFails, false) && log_->pinholes;
    }

private:
    TMappingResult answer(int leaseSec) const {
        TMappingResult r;
        if (!log_->answers) {
            r.reason = "no router answered";
            return r;
        }
        r.mapped = true;
        r.externalAddress = log_->address;
        r.externalPort = port_;
        r.leaseSec = leaseSec;
        r.method = "test";
        return r;
    }
    std::shared_ptr<TRouterLog> log_;
    std::uint16_t port_ = 0;
};

// Ann hosts asking the router, with a lease of one second (renewed every half second);
// Dee joins.
struct RouterPortTest : testing::Test {
    void host(int games = 1, TPeerKnobs knobs = quickKnobs()) {
        TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
        h.games = games;
        h.openRouterPort = true;
        h.routerLeaseSec = 1;
        hosting = std::make_unique<TPeer>(h, std::move(knobs));
        hosting->peer->session().routerPort().setMakeMapper(
            [log = log] { return std::make_unique<TFakeMapper>(log); });
        hosting->peer->session().routerPort().setIpv6Addresses([ipv6 = ipv6] { return ipv6; });
        hosting->start();
    }
    void join(int games = 1, TPeerKnobs knobs = quickKnobs()) {
        TBotOptions j = joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), hosting->listening());
        j.games = games;
        joining = std::make_unique<TPeer>(j, std::move(knobs));
        joining->start();
    }
    bool bothFinished() {
        return waitFor([&] { return hosting->peer->finished() && joining->peer->finished(); },
                       60000);
    }
    TRouterPort& router() { return hosting->peer->session().routerPort(); }
    // Waits until the router has been asked everything asked of the router port so far.
    void settle() { router().flush(); }

    std::shared_ptr<TRouterLog> log = std::make_shared<TRouterLog>();
    QList<QHostAddress> ipv6; // this computer's global IPv6 addresses
    std::unique_ptr<TPeer> hosting;
    std::unique_ptr<TPeer> joining;
};

TEST_F(RouterPortTest, TheMappingIsAskedWhenHostingRenewedInPlayAndRemovedAtTheEnd) {
    host();
    const std::uint16_t port = hosting->listening();
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::mapped; }));
    EXPECT_EQ(router().state().port, port);
    EXPECT_NE(
        hosting->out.str().find("Your address on the internet: 11.22.33.1:" + std::to_string(port)),
        std::string::npos)
        << hosting->out.str();
    // Two renewals while the host waits: the lease is kept for as long as hosting lasts.
    ASSERT_TRUE(waitFor([&] { return router().renewals() >= 2; }));
    EXPECT_NE(hosting->out.str().find("The router renewed the mapping (2)."), std::string::npos);
    join();
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(hosting->peer->exitStatus(), bot_exit::done) << hosting->err.str();
    settle();
    const auto calls = log->seen();
    ASSERT_GE(calls.size(), 4U);
    EXPECT_EQ(calls.front(), "open " + std::to_string(port));
    EXPECT_EQ(calls.back(), "close");
    EXPECT_EQ(log->count("close"), 1);
    EXPECT_EQ(log->count("open " + std::to_string(port)), 1);
    EXPECT_EQ(router().state().phase, TRouterPhase::off);
}

// The lobby's announcement takes the router's address outside once the router has mapped the
// port, first of the addresses, and loses it with the mapping at the end of hosting.
TEST_F(RouterPortTest, TheLobbyAnnouncesTheRoutersAddressWhileTheMappingHolds) {
    log->held = true; // the router's answer waits
    host();
    const std::uint16_t port = hosting->listening();
    const auto announced = [&] {
        return lobby::hostedAddresses(announcedRouterAddress(router().state(), port),
                                      {"192.168.1.20"}, 4);
    };
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::asking; }));
    EXPECT_EQ(announced(), std::vector<std::string>{"192.168.1.20"});
    int changes = 0;
    QObject::connect(&router(), &TRouterPort::changed, [&] { ++changes; });
    log->release();
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::mapped; }));
    EXPECT_GE(changes, 1); // what the lobby re-announces on
    EXPECT_EQ(announced(), (std::vector<std::string>{"11.22.33.1", "192.168.1.20"}));
    join();
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(router().state().phase, TRouterPhase::off);
    EXPECT_EQ(announced(), std::vector<std::string>{"192.168.1.20"});
}

// Only a mapping of the game's own port to an address the internet reaches is announced: the
// announcement has one port for all its addresses.
TEST(RouterAnnouncement, OnlyTheSamePortAtAReachableAddressIsAnnounced) {
    struct TCase {
        TRouterPhase phase;
        std::uint16_t asked;
        std::uint16_t outside;
        const char* address;
        const char* announced;
    };
    const std::vector<TCase> cases{
        {TRouterPhase::mapped, 2222, 2222, "11.22.33.1", "11.22.33.1"},
        {TRouterPhase::mapped, 2222, 40000, "11.22.33.1", ""}, // another port outside
        {TRouterPhase::mapped, 3333, 3333, "11.22.33.1", ""},  // a port the game left
        {TRouterPhase::mapped, 2222, 2222, "192.168.1.1", ""}, // a router behind a router
        {TRouterPhase::mapped, 2222, 2222, "not an address", ""},
        {TRouterPhase::asking, 2222, 2222, "11.22.33.1", ""},
        {TRouterPhase::none, 2222, 2222, "11.22.33.1", ""},
        {TRouterPhase::off, 2222, 2222, "11.22.33.1", ""},
    };
    for (const TCase& c : cases) {
        TRouterState state{c.phase, c.asked, {}};
        state.result.mapped = c.phase == TRouterPhase::mapped;
        state.result.externalAddress = c.address;
        state.result.externalPort = c.outside;
        EXPECT_EQ(announcedRouterAddress(state, 2222), c.announced)
            << c.address << " " << c.asked << " " << c.outside;
    }
    // At most four addresses, each once, the router's first.
    EXPECT_EQ(lobby::hostedAddresses(
                  "11.22.33.1", {"10.0.0.2", "11.22.33.1", "10.0.0.3", "10.0.0.4", "10.0.0.5"}, 4),
              (std::vector<std::string>{"11.22.33.1", "10.0.0.2", "10.0.0.3", "10.0.0.4"}));
    EXPECT_EQ(lobby::hostedAddresses("", {"10.0.0.2"}, 4), std::vector<std::string>{"10.0.0.2"});
}

TEST_F(RouterPortTest, ARematchRemovesTheMappingWithTheConnectionAndAsksAgain) {
    host(2);
    join(2);
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(hosting->peer->matchesPlayed(), 2);
    settle();
    // Every open is followed by its close before the next one.
    std::vector<std::string> order;
    for (const std::string& call : log->seen()) {
        if (call != "renew") {
            order.push_back(call.substr(0, call.find(' ')));
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"open", "close", "open", "close"}));
}

TEST_F(RouterPortTest, AUserWhoQuitsLeavesNoMappingBehind) {
    host();
    join();
    ASSERT_TRUE(waitFor([&] {
        const TGame* g = hosting->peer->session().core().game();
        return g && g->turnNumber >= 2;
    }));
    ASSERT_EQ(log->count("close"), 0);
    hosting->peer->quit();
    settle();
    EXPECT_EQ(log->count("close"), 1);
    EXPECT_EQ(log->seen().back(), "close");
}

// A data module whose connection can be cut as a dead link would be.
class TCuttableSession : public TskDataModule {
public:
    using TskDataModule::TskDataModule;
    void cut() { ::shutdown(static_cast<int>(connectionDescriptor()), SHUT_RDWR); }
};

TEST_F(RouterPortTest, AResumedMatchKeepsTheMapping) {
    TPeerKnobs knobs = quickKnobs();
    TCuttableSession* cuttable = nullptr;
    knobs.makeSession = [&cuttable](TSessionServices services) {
        auto session = std::make_unique<TCuttableSession>(services);
        cuttable = session.get();
        return session;
    };
    host(1, std::move(knobs));
    // Whether the mapping was ever given up while the match was under way.
    bool offInPlay = false;
    QObject::connect(&router(), &TRouterPort::changed, [&] {
        const TGame* game = hosting->peer->session().core().game();
        offInPlay =
            offInPlay || (router().state().phase == TRouterPhase::off && game && !game->gameOver);
    });
    join();
    ASSERT_TRUE(waitFor([&] { return resumable(hosting->peer->session().core()); }));
    cuttable->cut();
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(hosting->peer->session().core().resumes(), 1);
    EXPECT_FALSE(offInPlay);
    settle();
    const auto calls = log->seen();
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.starts_with("open"); }),
              1);
    EXPECT_EQ(log->count("close"), 1);
    EXPECT_EQ(calls.back(), "close");
}

TEST_F(RouterPortTest, WithNoRouterHostingGoesOnAndSaysWhatToDoByHand) {
    log->answers = false;
    host();
    const std::uint16_t port = hosting->listening();
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::none; }));
    const std::string said = routerStateText(router().state());
    EXPECT_EQ(said, "Ports cannot be opened automatically (no router answered). Forward port " +
                        std::to_string(port) + " by hand, or let the other player host.");
    join();
    ASSERT_TRUE(bothFinished());
    EXPECT_EQ(hosting->peer->exitStatus(), bot_exit::done) << hosting->err.str();
    EXPECT_EQ(joining->peer->exitStatus(), bot_exit::done) << joining->err.str();
    settle();
    EXPECT_EQ(log->count("renew"), 0);
    EXPECT_EQ(log->count("close"), 0); // nothing was mapped, nothing to remove
}

// The router is asked off the event thread: a router that takes its time answering holds
// neither the listening nor the match.
TEST_F(RouterPortTest, ASlowRouterHoldsNothingOfTheMatch) {
    log->held = true;
    host();
    join();
    ASSERT_TRUE(waitFor([&] { return joining->connectedToPlay(); }));
    EXPECT_EQ(router().state().phase, TRouterPhase::asking);
    log->release();
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::mapped; }));
    ASSERT_TRUE(bothFinished());
}

TEST_F(RouterPortTest, ARefusedRenewalAsksForTheMappingAgain) {
    log->renewFails = true;
    host();
    const std::uint16_t port = hosting->listening();
    ASSERT_TRUE(waitFor([&] { return log->count("open " + std::to_string(port)) == 2; }));
    ASSERT_TRUE(waitFor([&] { return router().state().phase == TRouterPhase::mapped; }));
    hosting->peer->quit();
    settle();
    EXPECT_EQ(log->seen().back(), "close");
}

// Where the router lets IPv6 in, the host's global address is let in on the port with the
// mapping, renewed with it and removed with it.
TEST_F(RouterPortTest, TheHostsIpv6AddressIsLetInForAsLongAsTheMapping) {
    log->pinholes = true;
    ipv6 = {QHostAddress("2a0e:97c0:77::2"), QHostAddress("2a0e:97c0:77::3")};
    host();
    const std::uint16_t port = hosting->listening();
    // The pinhole's answer comes after the mapping's, which is shown without waiting for it.
    ASSERT_TRUE(waitFor([&] { return !router().state().result.pinholeAddress.empty(); }));
    EXPECT_EQ(router().state().phase, TRouterPhase::mapped);
    EXPECT_EQ(router().state().result.pinholeAddress, "2a0e:97c0:77::2");
    EXPECT_EQ(router().state().result.pinholeLeaseSec, 1);
    ASSERT_TRUE(waitFor([&] { return router().renewals() >= 2; }));
    join();
    ASSERT_TRUE(bothFinished());
    settle();
    const auto calls = log->seen();
    ASSERT_GE(calls.size(), 3U);
    EXPECT_EQ(calls[0], "open " + std::to_string(port));
    EXPECT_EQ(calls[1], "pinhole 2a0e:97c0:77::2 1");
    EXPECT_EQ(calls.back(), "close");
    EXPECT_EQ(log->count("pinhole 2a0e:97c0:77::2 1"), 1);
    // Every renewal of the mapping renews the pinhole right after it.
    EXPECT_GE(log->count("renew"), 2);
    EXPECT_EQ(log->count("renew pinhole"), log->count("renew"));
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i] == "renew") {
            EXPECT_EQ(calls[i + 1], "renew pinhole") << i;
        }
    }
    EXPECT_TRUE(router().state().result.pinholeAddress.empty());
}

// The pinhole beside a mapping: none without an IPv6 address or where the router offers
// none (the mapping goes on as before), and one asked again when its renewal is refused.
TEST(RouterPortPinhole, OnlyWhereTheRouterOffersOneAndAskedAgainWhenRefused) {
    struct TCase {
        const char* name;
        bool pinholes;
        bool withAddress;
        bool renewFails;
        std::string held; // the address let in after two renewals
        int opened;       // pinholes asked for in all
    };
    const std::vector<TCase> cases = {
        {"offered", true, true, false, "2a0e:97c0:77::2", 1},
        {"no IPv6 address", true, false, false, "", 0},
        {"none offered", false, true, false, "", 1},
        {"renewal refused", true, true, true, "2a0e:97c0:77::2", 2},
    };
    for (const TCase& c : cases) {
        auto log = std::make_shared<TRouterLog>();
        log->pinholes = c.pinholes;
        log->pinholeRenewFails = c.renewFails;
        TRouterPort port;
        port.setMakeMapper([log] { return std::make_unique<TFakeMapper>(log); });
        port.setIpv6Addresses([&c] {
            return c.withAddress ? QList<QHostAddress>{QHostAddress("2a0e:97c0:77::2")}
                                 : QList<QHostAddress>{};
        });
        port.setLeaseSec(1);
        port.setEnabled(true);
        port.open(2222);
        ASSERT_TRUE(waitFor([&] { return port.renewals() >= 2; })) << c.name;
        port.flush();
        EXPECT_EQ(port.state().result.pinholeAddress, c.held) << c.name;
        port.setEnabled(false);
        port.flush();
        EXPECT_EQ(port.state().phase, TRouterPhase::off) << c.name;
        const auto calls = log->seen();
        const int opened = static_cast<int>(std::count_if(
            calls.begin(), calls.end(), [](auto& s) { return s.starts_with("pinhole "); }));
        EXPECT_EQ(opened, c.opened) << c.name;
        EXPECT_EQ(calls.back(), "close") << c.name;
    }
}

TEST(RouterPortSwitch, SwitchedOffNothingIsAskedAndSwitchingOffRemovesTheMapping) {
    auto log = std::make_shared<TRouterLog>();
    TRouterPort port;
    port.setMakeMapper([log] { return std::make_unique<TFakeMapper>(log); });
    port.open(2222);
    port.closeNow();
    EXPECT_TRUE(log->seen().empty());
    port.setEnabled(true);
    port.open(2222);
    ASSERT_TRUE(waitFor([&] { return port.state().phase == TRouterPhase::mapped; }));
    port.open(2222); // asked already: nothing more
    port.setEnabled(false);
    port.closeNow();
    EXPECT_EQ(log->seen(), (std::vector<std::string>{"open 2222", "close"}));
    EXPECT_EQ(port.state().phase, TRouterPhase::off);
}

// The router's word for its external address is checked before it is shown.
TEST(ExternalAddress, OnlyAnAddressTheInternetReachesIsShown) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"11.22.33.1", true},
        {"203.0.114.7", true},
        {"", false},
        {"not an address", false},
        {"11.22.33", false},
        {"11.22.33.1.5", false},
        {"256.1.1.1", false},
        {"11.22.33.1 ", false},
        {"011.22.33.1", false},
        {std::string(2000, '1'), false},
        {"0.0.0.0", false},
        {"127.0.0.1", false},
        {"169.254.3.4", false},
        {"224.0.0.1", false},
        {"255.255.255.255", false},
        {"10.0.0.138", false},
        {"172.16.5.4", false},
        {"192.168.1.1", false},
        {"100.64.0.1", false},
        {"::1", false},
        {std::string("1.2.3.4\0evil", 12), false},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(externalAddressProblem(text).empty(), shown) << "\"" << text << "\"";
    }
    EXPECT_EQ(externalAddressProblem("192.168.1.1"),
              "the router's own address 192.168.1.1 is a private one: another router stands "
              "between it and the internet");
}

// A device that answers the search but names a control address off the local network gets
// nothing sent to it.
TEST(ControlUrl, OnlyARouterOnTheLocalNetworkIsAsked) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://192.168.77.1:39067/ctl/IPConn", true},
        {"http://10.0.0.1/upnp/control", true},
        {"http://172.31.255.254:5000/x", true},
        {"http://169.254.1.1:80/", true},
        {"http://100.64.0.1:80/", true},
        {"http://11.22.33.1:80/ctl", false},
        {"http://203.0.113.8:80/ctl", false},
        {"http://172.32.0.1:80/", false},
        {"https://192.168.1.1/ctl", false},
        {"http://router.example:80/ctl", false},
        {"http://192.168.1.1.evil.example/ctl", false},
        {"http://192.168.1.1@11.22.33.1/ctl", false},
        {"http://[fe80::1]:80/", false},
        {"", false},
        {"http://", false},
        {"http://192.168.1.1" + std::string(5000, '/'), false},
    };
    for (const auto& [url, local] : cases) {
        EXPECT_EQ(localNetworkUrl(url), local) << url.substr(0, 60);
    }
}

// A pinhole is asked for the mapping's lease, but never for good nor beyond a day, which
// routers refuse.
TEST(PinholeLease, AsLongAsTheMappingUpToADay) {
    const std::vector<std::pair<int, int>> cases = {{1, 1},     {3600, 3600},    {86400, 86400},
                                                    {0, 86400}, {604800, 86400}, {-5, 86400}};
    for (const auto& [asked, held] : cases) {
        EXPECT_EQ(pinholeLeaseSec(asked), held) << asked;
    }
}

// The router's IPv6 firewall is asked only where it lies on the home network.
TEST(ControlUrl6, OnlyARouterOnTheHomeNetworkIsAskedForAPinhole) {
    const std::string own = "2a0e:97c0:77::2";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"http://[2a0e:97c0:77::1]:38923/ctl/IP6FCtl", true},
        {"http://[fe80::1%25eth0]:5000/ctl", true},
        {"http://[fd00::1]/ctl", true},
        {"http://[2a0e:97c0:ff::1]:80/ctl", false},
        {"http://[2001:db8::1]:80/ctl", false},
        {"http://[2a0e:97c0:77::1]@11.22.33.1/ctl", false},
        {"http://192.168.77.1:80/ctl", false},
        {"https://[2a0e:97c0:77::1]/ctl", false},
        {"http://[2a0e:97c0:77::1", false},
        {"http://[]/", false},
        {"http://[" + std::string(60, '1') + "]/", false},
        {"http://[2a0e:97c0:77::1]" + std::string(5000, '/'), false},
    };
    for (const auto& [url, home] : cases) {
        EXPECT_EQ(homeNetworkUrl6(url, own), home) << url.substr(0, 60);
    }
    EXPECT_FALSE(homeNetworkUrl6("http://[2a0e:97c0:77::1]/", "not an address"));
}

// Over IPv6 the internet reaches this computer itself: only a global address is shown, and
// the first one with the hosting port.
TEST(Ipv6Address, OnlyAGlobalAddressIsShownBesideTheRoutersAnswer) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"2a0e:97c0:77::2", true},
        {"2600:1f18::1", true},
        {"fd00::2", false},
        {"fc12::1", false},
        {"fe80::1", false},
        {"::1", false},
        {"::", false},
        {"ff02::1", false},
        {"11.22.33.1", false},
        {"::ffff:11.22.33.1", false},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(reachableOverIpv6(QHostAddress(QString::fromLatin1(text))), shown) << text;
    }
    TRouterState state{TRouterPhase::mapped, 2222, {}};
    state.result.externalAddress = "11.22.33.1";
    state.result.externalPort = 2222;
    EXPECT_EQ(routerStateText(state, {QHostAddress("2a0e:97c0:77::2"), QHostAddress("2600::1")}),
              "Your address on the internet: 11.22.33.1:2222\nOver IPv6: [2a0e:97c0:77::2]:2222");
    EXPECT_EQ(routerStateText(state), "Your address on the internet: 11.22.33.1:2222");
}

// Mappers tried in turn: the first that maps the port serves the renewals and the close.
TEST(ChainMapper, TheFirstRouterThatMapsThePortKeepsIt) {
    auto none = std::make_shared<TRouterLog>();
    none->answers = false;
    auto some = std::make_shared<TRouterLog>();
    std::vector<std::unique_ptr<IPortMapper>> mappers;
    mappers.push_back(std::make_unique<TFakeMapper>(none));
    mappers.push_back(std::make_unique<TFakeMapper>(some));
    TChainMapper chain(std::move(mappers));
    EXPECT_TRUE(chain.open(4000, 60).mapped);
    EXPECT_TRUE(chain.renew(60).mapped);
    chain.close();
    chain.close();
    EXPECT_EQ(none->seen(), (std::vector<std::string>{"open 4000"}));
    EXPECT_EQ(some->seen(), (std::vector<std::string>{"open 4000", "renew", "close"}));
    some->answers = false;
    const TMappingResult failed = chain.open(4000, 60);
    EXPECT_FALSE(failed.mapped);
    EXPECT_EQ(failed.reason, "no router answered");
    EXPECT_FALSE(chain.renew(60).mapped);
}

} // namespace
} // namespace sk::test
