// The console's panes: a hosting session shows every message it writes among those sent,
// its own handshake messages as well as the game's.
#include <gtest/gtest.h>

#include "game/dice.h"
#include "game/services.h"
#include "peers.h"
#include "raw_sockets.h"
#include "session/data_module.h"
#include "session/session_core.h"
#include "session/session_dialogs.h"
#include "view/headless_display.h"

namespace sk::test {
namespace {

// Dialogs that confirm everything at once: host as Ann with one knight on a free port.
class TQuietDialogs : public TConnectionDialog,
                      public TSummaryDialog,
                      public TWelcomeFlow,
                      public TErrorReports {
public:
    TConnectionRequest connectionRequest() const override {
        TConnectionRequest request;
        request.playerName = "Ann";
        // The port is picked when the request is asked for, not when the dialogs are built.
        request.port = freePort();
        request.rows = rows({{1, "Bo"}});
        return request;
    }
    bool connectionDialogVisible() const override { return true; }
    void closeConnectionDialog(int result) override { closed = result; }
    void showSummary(const TGame&) override {}
    void showRematchState(int, const std::string&) override {}
    void closeSummary(int) override {}
    void autoProceed() override {}
    void runWelcome() override {}
    void showError(const std::string&, bool) override {}
    void matchRefused(const std::string&) override {}
    void fatalError(const std::string&, bool) override {}
    // Stays -1 until the session closes the connection dialog with a result.
    int closed = -1;
};

TEST(SentLog, TheHostLogsItsVersionReplyAndPlayerSetup) {
    THeadlessDisplay display;
    TSeededDice dice{5};
    TOptions options;
    TQuietDialogs dialogs;
    // Declared after the display, dice, options and dialogs, so it is destroyed before them and
    // they outlast it.
    TskDataModule session{TSessionServices{display, display, dice, options, dialogsOf(dialogs)}};
    session.core().setConnectionMode(TConnectionMode::host);
    session.core().startDialogTimer(2);
    // The port reads 0 until the host listens, and the client below needs the real number to
    // connect.
    ASSERT_TRUE(waitFor([&] { return session.listeningPort() != 0; }, 5000));
    TRawClient joiner(session.listeningPort());
    joiner.end().write("cv~SK~1.0.2~^");
    // The client takes its turns: it sends its own setup only once the version reply has arrived,
    // and the wait for "ap~" then shows that the host has answered with its setup.
    ASSERT_TRUE(waitFor([&] { return joiner.end().received.find("rv~") != std::string::npos; }));
    joiner.end().write("rc~Dee~2~Eve~0~none~0~none~0~none~^");
    ASSERT_TRUE(waitFor([&] { return joiner.end().received.find("ap~") != std::string::npos; }));
    // The client's side is one unbroken stream, so the logged lines are joined without separators
    // and must equal it byte for byte.
    std::string logged;
    for (const std::string& line : display.sentLines) {
        logged += line;
    }
    EXPECT_EQ(logged, joiner.end().received);
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // version reply is the first thing logged.
    EXPECT_EQ(logged.rfind("rv~1~1.0.2~Ann~^", 0), 0U) << logged;
    EXPECT_NE(logged.find("ap~Ann~"), std::string::npos) << logged;
}

} // namespace
} // namespace sk::test
