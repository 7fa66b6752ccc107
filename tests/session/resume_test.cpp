// A connection lost in play and resumed: two headless copies over real loopback sockets, one
// of which cuts its connection at a chosen game message, either before writing it (the
// message is lost in flight) or just after. The resumed match must be the very match the
// same seeds play without a cut. Then the host's guard while it waits, and copies with
// resuming switched off.
#include <sys/socket.h>

#include <gtest/gtest.h>

#include "game/game.h"
#include "peers.h"
#include "raw_sockets.h"

namespace sk::test {
namespace {

// Where a copy cuts its connection: at the `nth` game message it writes with `code`.
struct TCut {
    const char* name;
    bool joinerCuts;
    std::string code; // "ms~", "gn~" ...
    int nth;
    bool lostInFlight; // cut instead of writing it; else just after
};

// A data module that cuts its connection once, as a reset or a dead link would: both ends
// see it end, and what it would have written meanwhile is gone.
class TCuttingSession : public TskDataModule {
public:
    TCuttingSession(TSessionServices services, TCut cut)
        : TskDataModule(services), cut_(std::move(cut)) {}
    bool cutDone() const { return done_; }

private:
    void write(const std::string& text) override {
        const bool here = !done_ && text.starts_with(cut_.code) && ++seen_ == cut_.nth;
        if (here && cut_.lostInFlight) {
            cutConnection();
            return;
        }
        TskDataModule::write(text);
        if (here) {
            cutConnection();
        }
    }
    void cutConnection() {
        done_ = true;
        ::shutdown(static_cast<int>(connectionDescriptor()), SHUT_RDWR);
    }

    TCut cut_;
    int seen_ = 0;
    bool done_ = false;
};

void PrintTo(const TCut& cut, std::ostream* out) {
    *out << cut.name;
}

TPeerKnobs cutting(const TCut& cut) {
    TPeerKnobs knobs = quickKnobs();
    knobs.makeSession = [cut](TSessionServices services) {
        return std::make_unique<TCuttingSession>(services, cut);
    };
    return knobs;
}

std::string digestLine(const std::string& output) {
    const std::size_t at = output.find("Match digest: ");
    return at == std::string::npos ? std::string() : output.substr(at, output.find('\n', at) - at);
}

// Ann hosts with a knight and a cleric, Dee joins with an assassin and a sorceress.
struct TMatchPair {
    explicit TMatchPair(TPeerKnobs hostKnobs = quickKnobs(), TPeerKnobs joinKnobs = quickKnobs(),
                        bool hostResumes = true, bool joinerResumes = true) {
        TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
        h.resume = hostResumes;
        host = std::make_unique<TPeer>(h, std::move(hostKnobs));
        host->start();
        TBotOptions j = joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host->listening());
        j.resume = joinerResumes;
        joiner = std::make_unique<TPeer>(j, std::move(joinKnobs));
        joiner->start();
    }
    bool finish() {
        return waitFor([&] { return host->peer->finished() && joiner->peer->finished(); }, 90000);
    }
    TSessionCore& hostCore() { return host->peer->session().core(); }
    TSessionCore& joinerCore() { return joiner->peer->session().core(); }

    std::unique_ptr<TPeer> host;
    std::unique_ptr<TPeer> joiner;
};

class ResumeCut : public testing::TestWithParam<TCut> {};

TEST_P(ResumeCut, TheResumedMatchIsTheMatchPlayedWithoutACut) {
    TMatchPair plain;
    ASSERT_TRUE(plain.finish());
    const std::string expected = digestLine(plain.host->out.str());
    ASSERT_FALSE(expected.empty()) << plain.host->out.str();
    ASSERT_EQ(digestLine(plain.joiner->out.str()), expected);

    const TCut& cut = GetParam();
    TMatchPair cutOne(cut.joinerCuts ? quickKnobs() : cutting(cut),
                      cut.joinerCuts ? cutting(cut) : quickKnobs());
    ASSERT_TRUE(cutOne.finish());
    const TPeer& cutter = cut.joinerCuts ? *cutOne.joiner : *cutOne.host;
    ASSERT_TRUE(dynamic_cast<const TCuttingSession&>(cutter.peer->session()).cutDone())
        << "the match never wrote the message to cut at";
    EXPECT_EQ(cutOne.hostCore().resumes(), 1);
    EXPECT_EQ(cutOne.joinerCore().resumes(), 1);
    EXPECT_EQ(cutOne.host->peer->exitStatus(), bot_exit::done) << cutOne.host->err.str();
    EXPECT_EQ(cutOne.joiner->peer->exitStatus(), bot_exit::done) << cutOne.joiner->err.str();
    EXPECT_EQ(digestLine(cutOne.host->out.str()), expected);
    EXPECT_EQ(digestLine(cutOne.joiner->out.str()), expected);
    EXPECT_EQ(summaryTable(cutOne.host->out.str()), summaryTable(plain.host->out.str()));
    // The cutting copy has nothing of the other's left to apply: it tells the loss and the
    // restored connection. The other copy may still be applying the cutter's last messages
    // when the copies find each other again: then it tells neither, never one alone.
    const TPeer& other = cut.joinerCuts ? *cutOne.host : *cutOne.joiner;
    for (const TPeer* p : {&cutter, &other}) {
        const std::string& out = p->out.str();
        const bool lost = out.find(" lost. Reconnecting... ") != std::string::npos;
        const bool restored = out.find(" restored. Play goes on.") != std::string::npos;
        EXPECT_TRUE(lost || p == &other);
        EXPECT_EQ(restored, lost);
        EXPECT_EQ(p->logged("reconnecting"), lost);
        EXPECT_EQ(p->logged("reconnect ended"), lost);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resume, ResumeCut,
    testing::Values(TCut{"JoinerLosesAStepInFlight", true, "ms~", 2, true},
                    TCut{"HostLosesAStepInFlight", false, "ms~", 3, true},
                    TCut{"JoinerLosesItsTurnsEndInFlight", true, "gn~", 2, true},
                    TCut{"HostCutsJustAfterItsTurnsEnd", false, "gn~", 2, false},
                    TCut{"HostCutsRightAfterTheStartingPlayer", false, "sp~", 1, false}),
    [](const testing::TestParamInfo<TCut>& p) { return std::string(p.param.name); });

// While the host waits for its joiner to come back, a connection that offers anything but
// the right "rj" is dropped and the host waits on; the right one gets the answer in kind and
// the host's messages it lacks.
struct TStranger {
    const char* name;
    std::string bytes; // what the connection says; "<digest>" and "<count>" are filled in
};

void PrintTo(const TStranger& stranger, std::ostream* out) {
    *out << stranger.name;
}

class ResumeGuard : public testing::TestWithParam<TStranger> {};

std::string filled(std::string text, const std::string& digest, const std::string& count) {
    for (const auto& [key, value] :
         {std::pair{std::string("<digest>"), digest}, std::pair{std::string("<count>"), count}}) {
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

TEST_P(ResumeGuard, TheHostDropsAnythingButTheRightResumeAndWaitsOn) {
    TPeerKnobs knobs = quickKnobs();
    knobs.timings->firstMessageMs = 300;
    TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
    TPeer host(h, knobs);
    host.start();
    auto joiner = std::make_unique<TPeer>(
        joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host.listening()), quickKnobs());
    joiner->start();
    TSessionCore& core = host.peer->session().core();
    ASSERT_TRUE(waitFor([&] { return core.game() && core.game()->turnNumber >= 3; }));
    joiner.reset(); // gone for good: the host waits for a joiner that never comes
    ASSERT_TRUE(waitFor([&] { return core.apart(); }));

    // The host's messages, all of which the stranger claims to hold but one.
    std::vector<std::string> sent;
    for (const TJournalEntry& e : core.journal().entries()) {
        if (e.way == TJournalWay::sent) {
            sent.push_back(e.text);
        }
    }
    ASSERT_GE(sent.size(), 2U);
    const std::size_t holds = sent.size() - 1;
    const std::string digest = resumeDigest(sent, holds);
    TRawClient stranger(host.peer->session().listeningPort());
    stranger.end().write(filled(GetParam().bytes, digest, std::to_string(holds)));
    ASSERT_TRUE(waitFor([&] { return stranger.end().closed; }, 5000))
        << "kept: " << stranger.end().received;
    EXPECT_EQ(stranger.end().received, "");
    EXPECT_TRUE(core.apart());
    EXPECT_FALSE(host.peer->finished());

    // The right resume after all: the answer, then the one message the joiner lacked.
    TRawClient back(host.peer->session().listeningPort());
    back.end().write("rj~" + std::to_string(holds) + "~" + digest + "~^");
    ASSERT_TRUE(waitFor([&] { return !core.apart(); }, 5000));
    const std::string& got = back.end().received;
    ASSERT_TRUE(waitFor([&] { return got.find('^') != std::string::npos; }, 5000));
    const std::string answer = got.substr(0, got.find('^') + 1);
    EXPECT_EQ(answer.substr(0, 3), "rj~");
    // Then play goes on: whatever the host does next follows the message resent.
    const std::string resent = answer + sent.back() + "^";
    ASSERT_TRUE(waitFor([&] { return got.size() >= resent.size(); }, 5000)) << got;
    EXPECT_EQ(got.substr(0, resent.size()), resent);
    EXPECT_EQ(core.resumes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Resume, ResumeGuard,
    testing::Values(TStranger{"ANewJoinersVersion", "cv~SK~1.0.2~^"},
                    TStranger{"AWrongDigest", "rj~<count>~" + std::string(64, '0') + "~^"},
                    TStranger{"MoreThanTheHostSent", "rj~100000~<digest>~^"},
                    TStranger{"TheRightDigestForAnotherCount", "rj~1~<digest>~^"},
                    TStranger{"AMalformedResume", "rj~<count>~^"},
                    TStranger{"AWebBrowser", "GET / HTTP/1.1\r\n\r\n"}, TStranger{"Silence", ""}),
    [](const testing::TestParamInfo<TStranger>& p) { return std::string(p.param.name); });

// A copy with resuming switched off stands for an older copy: it ends the match at once with
// today's message, and the copy that offers resuming gives up at its deadline with the same.
TEST(ResumeOff, ACopyWithoutResumingEndsAtOnceAndTheOtherGivesUpAtItsDeadline) {
    for (const bool hostOffers : {true, false}) {
        SCOPED_TRACE(hostOffers ? "the host offers resuming" : "the joiner offers resuming");
        TPeerKnobs hostKnobs = quickKnobs();
        TPeerKnobs joinKnobs = cutting(TCut{"", true, "gn~", 1, true});
        TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
        h.resume = hostOffers;
        h.resumeWithinSec = 2;
        TPeer host(h, hostKnobs);
        host.start();
        TBotOptions j = joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host.listening());
        j.resume = !hostOffers;
        j.resumeWithinSec = 2;
        TPeer joiner(j, joinKnobs);
        joiner.start();
        ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }));
        TPeer& old = hostOffers ? joiner : host;
        TPeer& offering = hostOffers ? host : joiner;
        const std::string name = hostOffers ? "Dee" : "Ann";
        const std::string oldName = hostOffers ? "Ann" : "Dee";
        EXPECT_FALSE(old.logged("reconnecting"));
        EXPECT_EQ(old.err.str(), "Your connection to " + oldName +
                                     " has been lost.\n\nThis match cannot be continued.\n");
        EXPECT_TRUE(offering.logged("reconnecting"));
        EXPECT_EQ(offering.err.str(), "Your connection to " + name +
                                          " has been lost.\n\nThis match cannot be continued.\n");
        for (TPeer* p : {&host, &joiner}) {
            EXPECT_EQ(p->peer->exitStatus(), bot_exit::noMatch);
            EXPECT_EQ(p->peer->session().core().resumes(), 0);
        }
    }
}

// The Cancel of the reconnecting status gives up at once, with today's message.
TEST(ResumeCancel, CancelGivesUpWithTheMessageOfALostConnection) {
    TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}}));
    TPeer host(h);
    host.start();
    auto joiner = std::make_unique<TPeer>(joinOptions("Dee", rows({{2, "Eve"}}), host.listening()));
    joiner->start();
    TSessionCore& core = host.peer->session().core();
    ASSERT_TRUE(waitFor([&] { return core.game() && core.game()->turnNumber >= 2; }));
    joiner.reset();
    ASSERT_TRUE(waitFor([&] { return core.apart(); }));
    bool ran = false;
    core.withGame([&](TGame&) { ran = true; });
    EXPECT_FALSE(ran) << "play input is held while the copies are apart";
    core.cancelConnection();
    EXPECT_FALSE(core.apart());
    EXPECT_EQ(core.game(), nullptr);
    ASSERT_TRUE(waitFor([&] { return host.peer->finished(); }));
    EXPECT_EQ(host.err.str(), "Your connection to Dee has been lost.\n\nThis match cannot be "
                              "continued.\n");
}

} // namespace
} // namespace sk::test
