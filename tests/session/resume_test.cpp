// A connection lost in play and resumed: two headless copies over real loopback sockets, one
// of which cuts its connection at a chosen game message, either before writing it (the
// message is lost in flight) or just after. The resumed match must be the very match the
// same seeds play without a cut. Then the host's guard while it waits, and copies with
// resuming switched off.
#include <sys/socket.h>

#include <QElapsedTimer>

#include <iostream>
#include <sstream>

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
    testing::Values(TCut{"JoinerLosesAStepInFlight", true, "ms~", 10, true},
                    TCut{"HostLosesAStepInFlight", false, "ms~", 12, true},
                    TCut{"JoinerLosesItsTurnsEndInFlight", true, "gn~", 4, true},
                    TCut{"HostCutsJustAfterItsTurnsEnd", false, "gn~", 4, false}),
    [](const testing::TestParamInfo<TCut>& p) { return std::string(p.param.name); });

// A cut before any roll, or before the rolls are enough to keep a stranger from guessing
// them: nothing of the match is secret yet, so no copy could prove it took part. The match
// ends at once, as a loss did before resuming.
class ResumeNoSecret : public testing::TestWithParam<TCut> {};

TEST_P(ResumeNoSecret, AnEarlyCutEndsTheMatchAsALossDoes) {
    TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
    h.resumeWithinSec = 3; // a joiner that saw rolls of its own waits no longer than this
    TPeer host(h, cutting(GetParam()));
    host.start();
    TBotOptions j = joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host.listening());
    j.resumeWithinSec = 3;
    TPeer joiner(j);
    joiner.start();
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }));
    EXPECT_FALSE(host.logged("reconnecting"));
    EXPECT_EQ(host.err.str(), "Your connection to Dee has been lost.\n\nThis match cannot be "
                              "continued.\n");
    EXPECT_EQ(joiner.err.str(), "Your connection to Ann has been lost.\n\nThis match cannot be "
                                "continued.\n");
    for (TPeer* p : {&host, &joiner}) {
        EXPECT_EQ(p->peer->exitStatus(), bot_exit::noMatch);
        EXPECT_EQ(p->peer->session().core().resumes(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Resume, ResumeNoSecret,
    testing::Values(TCut{"HostCutsRightAfterTheStartingPlayer", false, "sp~", 1, false},
                    TCut{"HostCutsRightAfterItsFirstStep", false, "ms~", 1, false},
                    TCut{"JoinerLosesItsFirstStepInFlight", true, "ms~", 1, true}),
    [](const testing::TestParamInfo<TCut>& p) { return std::string(p.param.name); });

// The proofs: each side's label, both counts and every message in both directions change it.
TEST(ResumeProof, CoversBothDirectionsUnderEachSidesOwnLabel) {
    const std::vector<std::string> host = {"sp~1~", "ms~0~0~2~3~4~", "gn~"};
    const std::vector<std::string> joiner = {"ms~1~0~7~2~5~", "am~1~0~9~"};
    // sha256 of "skirmark resume proof 1 joiner\n2~1\nsp~1~^ms~0~0~2~3~4~^|ms~1~0~7~2~5~^"
    EXPECT_EQ(resumeProof(TProofSide::joiner, host, 2, joiner, 1),
              "c7d029ac5272679b88198631f39b1d1cd88d9e714cab62166257482aa79aeca3");
    const std::string base = resumeProof(TProofSide::joiner, host, 2, joiner, 2);
    std::vector<std::string> otherRoll = joiner;
    otherRoll[1] = "am~1~0~8~";
    const std::vector<std::string> others = {
        resumeProof(TProofSide::host, host, 2, joiner, 2),
        resumeProof(TProofSide::answer, host, 2, joiner, 2),
        resumeProof(TProofSide::joiner, host, 3, joiner, 2),
        resumeProof(TProofSide::joiner, host, 2, joiner, 1),
        resumeProof(TProofSide::joiner, host, 2, otherRoll, 2),
        resumeProof(TProofSide::joiner, joiner, 2, host, 2),
        resumeDigest(host, 2),
    };
    for (const std::string& other : others) {
        EXPECT_NE(other, base);
    }
}

// A host whose joiner has gone for good once the match can resume: it waits for it.
struct TWaitingHost {
    explicit TWaitingHost(TPeerKnobs knobs, int deadlineSec = 60) {
        TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
        h.resumeWithinSec = deadlineSec;
        host = std::make_unique<TPeer>(h, std::move(knobs));
        host->start();
        auto joiner = std::make_unique<TPeer>(
            joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), host->listening()), quickKnobs());
        joiner->start();
        EXPECT_TRUE(waitFor([&] { return resumable(core()); }));
        joiner.reset();
        EXPECT_TRUE(
            waitFor([&] { return core().apart() && core().game()->incomingMessages.empty(); }));
        for (const TJournalEntry& e : core().journal().entries()) {
            (e.way == TJournalWay::sent ? sent : held).push_back(e.text);
        }
        holds = sent.size() - 1; // the joiner lacks the host's last message
    }
    TSessionCore& core() { return host->peer->session().core(); }
    std::uint16_t port() { return host->peer->session().listeningPort(); }
    std::string rejoin() const {
        return "rj~" + std::to_string(holds) + "~" + resumeDigest(sent, holds) + "~^";
    }
    // What the host answers a right "rj" with: how many of the joiner's messages it holds,
    // and nothing else of the match.
    std::string answer() const {
        return "rj~" + std::to_string(held.size()) + "~" +
               resumeProof(TProofSide::answer, sent, holds, {}, 0) + "~^";
    }
    std::string proof(TProofSide side) const {
        return resumeProof(side, sent, holds, held, held.size());
    }
    // The joiner's part: "rj", then its proof once answered. True when the host has answered,
    // proved itself and resent the message the joiner lacked, in that order.
    bool resumesThrough(TRawEnd& end) {
        end.write(rejoin());
        if (!waitFor([&] { return end.received.size() >= answer().size(); }, 5000) ||
            end.received != answer()) {
            ADD_FAILURE() << "answered " << end.received;
            return false;
        }
        end.write("rp~" + proof(TProofSide::joiner) + "~^");
        const std::string expected =
            answer() + "rp~" + proof(TProofSide::host) + "~^" + sent.back() + "^";
        return waitFor([&] { return !core().apart() && end.received.size() >= expected.size(); },
                       5000) &&
               end.received.substr(0, expected.size()) == expected;
    }

    std::unique_ptr<TPeer> host;
    std::vector<std::string> sent; // the host's messages
    std::vector<std::string> held; // the joiner's, as the host holds them
    std::size_t holds = 0;
};

// While the host waits for its joiner to come back, a connection that offers anything but
// the right "rj" and then the right proof is dropped, and learns nothing of the match: at
// most the answer to a right "rj", which holds only what it showed it knew. The host waits
// on, and the joiner resumes after it.
struct TStranger {
    const char* name;
    std::string bytes; // "<rejoin>", "<answer>", "<host proof>", "<host's alone>" filled in
    bool answered;     // the stranger's "rj" is right: it gets the answer, nothing more
};

void PrintTo(const TStranger& stranger, std::ostream* out) {
    *out << stranger.name;
}

class ResumeGuard : public testing::TestWithParam<TStranger> {};

std::string filled(std::string text, const TWaitingHost& w) {
    const std::string answerDigest = w.answer().substr(w.answer().size() - 66, 64);
    const std::pair<std::string, std::string> values[] = {
        {"<rejoin>", w.rejoin()},
        {"<count>", std::to_string(w.holds)},
        {"<digest>", resumeDigest(w.sent, w.holds)},
        {"<answer>", answerDigest},
        {"<host proof>", w.proof(TProofSide::host)},
        {"<host's alone>", resumeProof(TProofSide::joiner, w.sent, w.holds, {}, 0)},
        {"<joiner proof>", w.proof(TProofSide::joiner)},
    };
    for (const auto& [key, value] : values) {
        for (std::size_t at; (at = text.find(key)) != std::string::npos;) {
            text.replace(at, key.size(), value);
        }
    }
    return text;
}

TEST_P(ResumeGuard, TheHostDropsAnythingButTheRightProofAndWaitsOn) {
    TPeerKnobs knobs = quickKnobs();
    knobs.timings->firstMessageMs = 300;
    TWaitingHost waiting(knobs);
    ASSERT_TRUE(waiting.core().apart());
    ASSERT_GE(waiting.sent.size(), 2U);

    TRawClient stranger(waiting.port());
    stranger.end().write(filled(GetParam().bytes, waiting));
    ASSERT_TRUE(waitFor([&] { return stranger.end().closed; }, 5000))
        << "kept: " << stranger.end().received;
    EXPECT_EQ(stranger.end().received, GetParam().answered ? waiting.answer() : "");
    EXPECT_TRUE(waiting.core().apart());
    EXPECT_FALSE(waiting.host->peer->finished());
    EXPECT_EQ(waiting.core().resumeCandidates(), 0U);

    TRawClient back(waiting.port());
    EXPECT_TRUE(waiting.resumesThrough(back.end())) << back.end().received;
    EXPECT_EQ(waiting.core().resumes(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Resume, ResumeGuard,
    testing::Values(
        TStranger{"ANewJoinersVersion", "cv~SK~1.0.2~^", false},
        TStranger{"AWrongDigest", "rj~<count>~" + std::string(64, '0') + "~^", false},
        TStranger{"MoreThanTheHostSent", "rj~100000~<digest>~^", false},
        TStranger{"TheRightDigestForAnotherCount", "rj~1~<digest>~^", false},
        TStranger{"AMalformedResume", "rj~<count>~^", false},
        TStranger{"AWebBrowser", "GET / HTTP/1.1\r\n\r\n", false}, TStranger{"Silence", "", false},
        // The digest of the fixed prefix alone, which anyone can work out.
        TStranger{"NoneOfTheHostsMessages",
                  "rj~0~69786857fd64744ec1ffb2d883f96160a501b868bb730dbd039de641cc00bbdc~^", false},
        TStranger{"AnUnknownCode", "zz~1~^", false},
        TStranger{"TheRightProofWithoutTheResume", "rp~<joiner proof>~^", false},
        // A stranger that somehow knows the host's messages, but not the joiner's.
        TStranger{"AWrongProof", "<rejoin>rp~" + std::string(64, '0') + "~^", true},
        TStranger{"AProofOverTheHostsMessagesAlone", "<rejoin>rp~<host's alone>~^", true},
        TStranger{"TheAnswerSentBack", "<rejoin>rp~<answer>~^", true},
        TStranger{"TheHostsOwnProof", "<rejoin>rp~<host proof>~^", true},
        TStranger{"AnUnknownCodeInPlaceOfTheProof", "<rejoin>zz~^", true},
        TStranger{"TheResumeTwice", "<rejoin><rejoin>", true},
        TStranger{"NoProof", "<rejoin>", true}),
    [](const testing::TestParamInfo<TStranger>& p) { return std::string(p.param.name); });

// Strangers that come and go, with and without a right "rj", never restart the deadline:
// the countdown only goes down, and the host gives up at its end.
TEST(ResumeGuardDeadline, StrangersThatComeBackDoNotPutTheDeadlineOff) {
    TWaitingHost waiting(quickKnobs(), 4);
    ASSERT_TRUE(waiting.core().apart());
    const std::vector<std::string> attempts = {
        "rj~0~69786857fd64744ec1ffb2d883f96160a501b868bb730dbd039de641cc00bbdc~^",
        filled("<rejoin>rp~" + std::string(64, '0') + "~^", waiting), filled("<rejoin>", waiting),
        "", "zz~^"};
    std::vector<std::unique_ptr<TRawClient>> strangers;
    std::size_t tries = 0;
    ASSERT_TRUE(waitFor(
        [&] {
            if (strangers.empty() || strangers.back()->end().closed) {
                strangers.push_back(std::make_unique<TRawClient>(waiting.port()));
                strangers.back()->end().write(attempts[tries++ % attempts.size()]);
                strangers.back()->end().close(); // and comes back with the next
            }
            return waiting.host->peer->finished();
        },
        30000))
        << tries << " strangers";
    EXPECT_GT(tries, attempts.size());
    EXPECT_EQ(waiting.core().resumes(), 0);
    EXPECT_EQ(waiting.host->err.str(), "Your connection to Dee has been lost.\n\nThis match "
                                       "cannot be continued.\n");
    std::istringstream out(waiting.host->out.str());
    int last = 1000;
    int shown = 0;
    for (std::string line; std::getline(out, line);) {
        const std::size_t at = line.find("Reconnecting... ");
        if (at != std::string::npos) {
            const int left = std::stoi(line.substr(at + 16));
            EXPECT_LT(left, last) << line;
            last = left;
            ++shown;
        }
    }
    EXPECT_EQ(shown, 4);
}

// Twelve silent connections, opened back to back and held open, wait beside the joiner:
// at most eight at once, the oldest silent one making room for a newcomer; the joiner
// proves itself at once and the silent ones are dropped.
TEST(ResumeCandidates, SilentConnectionsDoNotKeepTheJoinerOut) {
    TWaitingHost waiting(quickKnobs()); // each may stay silent for 5 s
    ASSERT_TRUE(waiting.core().apart());
    std::vector<std::unique_ptr<TRawClient>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<TRawClient>(waiting.port()));
    }
    const auto closedCount = [&] {
        return std::count_if(silent.begin(), silent.end(),
                             [](const auto& c) { return c->end().closed; });
    };
    ASSERT_TRUE(waitFor([&] { return closedCount() == 4; }, 4000)) << closedCount();
    EXPECT_EQ(waiting.core().resumeCandidates(), TSessionCore::maxResumeCandidates);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(silent[i]->end().closed) << "the oldest make room: " << i;
    }

    QElapsedTimer clock;
    clock.start();
    TRawClient joiner(waiting.port());
    EXPECT_TRUE(waiting.resumesThrough(joiner.end())) << joiner.end().received;
    std::cout << "the joiner resumed beside 8 silent connections in " << clock.nsecsElapsed() / 1000
              << " us\n";
    EXPECT_TRUE(waitFor([&] { return closedCount() == 12; }, 5000));
    EXPECT_EQ(waiting.core().resumeCandidates(), 0U);
    for (const auto& c : silent) {
        EXPECT_EQ(c->end().received, "");
    }
}

// The link between two copies goes down in play, and twelve silent connections reach the
// waiting host, opened back to back and held open. When the link comes back the joiner gets
// in all the same, and the match is the one the same seeds play without a cut.
TEST(ResumeCandidates, TheJoinerComesBackPastSilentConnections) {
    TMatchPair plain;
    ASSERT_TRUE(plain.finish());
    const std::string expected = digestLine(plain.host->out.str());

    TBotOptions h = hostOptions("Ann", rows({{1, "Bo"}, {3, "Cy"}}));
    TPeerKnobs knobs = quickKnobs();
    knobs.timings->firstMessageMs = 60000; // no silent one is dropped for its silence here
    TPeer host(h, knobs);
    host.start();
    TGate link(host.listening());
    TPeer joiner(joinOptions("Dee", rows({{2, "Eve"}, {4, "Fay"}}), link.port()));
    joiner.start();
    TSessionCore& hostCore = host.peer->session().core();
    TSessionCore& joinerCore = joiner.peer->session().core();
    ASSERT_TRUE(waitFor([&] { return resumable(hostCore); }));
    link.setOpen(false);
    ASSERT_TRUE(waitFor([&] { return hostCore.apart() && joinerCore.apart(); }));
    std::vector<std::unique_ptr<TRawClient>> silent;
    for (int i = 0; i < 12; ++i) {
        silent.push_back(std::make_unique<TRawClient>(host.peer->session().listeningPort()));
    }
    ASSERT_TRUE(waitFor([&] {
        return std::count_if(silent.begin(), silent.end(),
                             [](const auto& c) { return c->end().closed; }) == 4;
    }));

    QElapsedTimer clock;
    clock.start();
    link.setOpen(true);
    ASSERT_TRUE(waitFor([&] { return !hostCore.apart() && !joinerCore.apart(); }));
    std::cout << "back in play " << clock.elapsed() << " ms after the link came back, beside "
              << hostCore.maxResumeCandidates << " silent connections\n";
    for (const auto& c : silent) {
        EXPECT_TRUE(waitFor([&] { return c->end().closed; }, 5000));
        EXPECT_EQ(c->end().received, "");
    }
    ASSERT_TRUE(waitFor([&] { return host.peer->finished() && joiner.peer->finished(); }, 90000));
    EXPECT_EQ(hostCore.resumes(), 1);
    EXPECT_EQ(joinerCore.resumes(), 1);
    EXPECT_EQ(digestLine(host.out.str()), expected);
    EXPECT_EQ(digestLine(joiner.out.str()), expected);
}

// A copy with resuming switched off stands for an older copy: it ends the match at once with
// today's message, and the copy that offers resuming gives up at its deadline with the same.
TEST(ResumeOff, ACopyWithoutResumingEndsAtOnceAndTheOtherGivesUpAtItsDeadline) {
    for (const bool hostOffers : {true, false}) {
        SCOPED_TRACE(hostOffers ? "the host offers resuming" : "the joiner offers resuming");
        TPeerKnobs hostKnobs = quickKnobs();
        TPeerKnobs joinKnobs = cutting(TCut{"", true, "gn~", 4, true});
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
    ASSERT_TRUE(waitFor([&] { return resumable(core); }));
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
