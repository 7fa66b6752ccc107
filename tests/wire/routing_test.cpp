/*
 * Tests what happens to a message between the reader and its effect on the game. routeMessage
 * looks at the code and at which side is receiving, and either calls the TImmediateHandler at once
 * or puts the message in a queue. drainOneMessage later applies one queued message per call and
 * uses the processing flag to keep a nested call from starting another. A host that waits for the
 * version check accepts nothing else first, and that flag is shared with the caller.
 * RecordingHandler writes the handler calls down as text so that the tests can compare them.
 */
#include "session/wire/framing.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/fatal.h"

namespace sk {
namespace {

// Records each immediate message as "code:sender:content".
class RecordingHandler : public TImmediateHandler {
public:
    // Calls that carry no sender are recorded with 0, so the 0 in "cv:0:..." says nothing about
    // who sent the message.
    void clientVersion(std::string_view body) override { record("cv", 0, body); }
    void clientSetup(std::string_view body) override { record("rc", 0, body); }
    void versionReply(std::string_view body) override { record("rv", 0, body); }
    void playerSetup(std::string_view body) override { record("ap", 0, body); }
    // Unlike the raw bodies above, this text arrives as a finished field: "ch~Hi there~" is
    // recorded as "ch:1:Hi there", without the closing "~".
    void chat(std::uint8_t sender, std::string text) override { record("ch", sender, text); }
    void startingPlayer(int playerNumber) override {
        record("sp", 0, std::to_string(playerNumber));
    }

    std::vector<std::string> calls;

private:
    void record(std::string_view code, std::uint8_t sender, std::string_view content) {
        calls.push_back(std::string(code) + ":" + std::to_string(sender) + ":" +
                        std::string(content));
    }
};

class RoutingTest : public ::testing::Test {
protected:
    TRouted route(TRole role, std::string_view message, std::uint8_t sender = 1) {
        // waitingForVersion is changed by the call, so the tests read it again afterwards. The
        // queue goes in as a pointer because it may be null while there is no game.
        return routeMessage(role, waitingForVersion, sender, message, handler, &queue);
    }

    RecordingHandler handler;
    std::deque<TIncomingMessage> queue;
    bool waitingForVersion = false;
};

TEST_F(RoutingTest, EachCodeGoesWhereItsSideTakesIt) {
    struct Case {
        TRole role;
        std::string message;
        std::string call; // empty: queued
    };
    // The same code can go either way depending on the role: "rc" is handled at once by the host
    // but queued on the joining side, and "rv" the other way round. Unknown and malformed messages
    // are queued too, so they are refused only when they are applied.
    const std::vector<Case> cases{
        {TRole::hosting, "rc~Dee~2~Eve~0~none~0~none~0~none~",
         "rc:0:Dee~2~Eve~0~none~0~none~0~none~"},
        {TRole::hosting, "ch~Hi there~", "ch:1:Hi there"},
        {TRole::hosting, "gn~~", ""},
        {TRole::hosting, "cv~SK~1.0.2~", ""}, // after the check: the dispatcher refuses it
        {TRole::hosting, "sp~1~", ""},
        {TRole::hosting, "rv~1~1.0.2~Ann~", ""},
        {TRole::joining, "rv~1~1.0.2~Ann~", "rv:0:1~1.0.2~Ann~"},
        {TRole::joining, "ap~Ann~1~0~0~none~0~none~0~none~0~none~",
         "ap:0:Ann~1~0~0~none~0~none~0~none~0~none~"},
        {TRole::joining, "ch~Hello~", "ch:0:Hello"},
        {TRole::joining, "sp~1~", "sp:0:1"},
        {TRole::joining, "sp~0~", "sp:0:0"},
        {TRole::joining, "am~1~0~7~", ""},
        {TRole::joining, "rc~Dee~0~none~0~none~0~none~0~none~", ""},
        {TRole::joining, "zz~~", ""},
        {TRole::joining, "x", ""}, // malformed: the dispatcher refuses it as unknown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The cases share the fixture's handler and queue, so both are emptied to keep one case
        // from passing or failing on what the last one left.
        handler.calls.clear();
        queue.clear();
        const TRouted routed = route(c.role, c.message);
        if (c.call.empty()) {
            EXPECT_EQ(routed, TRouted::queued);
            EXPECT_TRUE(handler.calls.empty());
            ASSERT_EQ(queue.size(), 1u);
            EXPECT_EQ(queue.front().text, c.message);
            // route passes sender 1 for both roles, yet a joining copy stores 0: there the sender
            // is the host whatever number was given. The "ch:0:Hello" case shows the same for
            // chat.
            EXPECT_EQ(queue.front().sender, c.role == TRole::hosting ? 1 : 0);
        } else {
            EXPECT_EQ(routed, TRouted::handledAtOnce);
            EXPECT_EQ(handler.calls, std::vector<std::string>{c.call});
            EXPECT_TRUE(queue.empty());
        }
    }
}

TEST_F(RoutingTest, HostWaitingForVersionTakesOnlyTheVersionCheck) {
    waitingForVersion = true;
    EXPECT_EQ(route(TRole::hosting, "cv~SK~1.0.2~"), TRouted::handledAtOnce);
    // The router itself clears the flag, so the messages that follow take the normal path.
    EXPECT_FALSE(waitingForVersion);
    EXPECT_EQ(handler.calls, std::vector<std::string>{"cv:0:SK~1.0.2~"});
}

TEST_F(RoutingTest, HostWaitingForVersionRefusesAnyOtherFirstMessage) {
    for (const std::string first : {"gn~~", "rc~Dee~0~none~0~none~0~none~0~none~", "ch~hi~", "c"}) {
        SCOPED_TRACE(first);
        // Set again for each message, so that each one is tried as the first to reach a waiting
        // host.
        waitingForVersion = true;
        try {
            route(TRole::hosting, first);
            ADD_FAILURE() << "no error";
        } catch (const TFatalError& error) {
            EXPECT_STREQ(error.what(),
                         "Oops, this client is outdated - please get the latest version.");
            EXPECT_TRUE(error.beep());
        }
        EXPECT_TRUE(handler.calls.empty());
        EXPECT_TRUE(queue.empty());
    }
}

TEST_F(RoutingTest, StartingPlayerOutOfRangeIsRefusedBeforeAnythingHappens) {
    for (const std::string message : {"sp~2~", "sp~-1~", "sp~one~"}) {
        SCOPED_TRACE(message);
        EXPECT_THROW(route(TRole::joining, message), TProtocolError);
    }
    // A missing delimiter is caught while the field is read, before its value is checked, so it
    // gives TFatalError where a bad value gives TProtocolError.
    EXPECT_THROW(route(TRole::joining, "sp~1"), TFatalError); // no closing delimiter
    EXPECT_TRUE(handler.calls.empty());
}

TEST_F(RoutingTest, GameMessageBeforeTheGameExistsIsAProtocolError) {
    // The null queue stands for a game not yet set up: "gn" would have to be queued and is
    // refused, with no attempt to use the pointer.
    EXPECT_THROW(routeMessage(TRole::joining, waitingForVersion, 0, "gn~~", handler, nullptr),
                 TProtocolError);
    // Messages handled at once need no game.
    EXPECT_EQ(
        routeMessage(TRole::joining, waitingForVersion, 0, "rv~1~1.0.2~Ann~", handler, nullptr),
        TRouted::handledAtOnce);
}

TEST_F(RoutingTest, FloodOfQueuedMessagesIsBounded) {
    for (std::size_t i = 0; i < maxQueuedMessages; ++i) {
        route(TRole::joining, "gn~~");
    }
    // The limit is checked before the message is added, so the queue stays at maxQueuedMessages
    // and does not end one over.
    EXPECT_THROW(route(TRole::joining, "gn~~"), TProtocolError);
    EXPECT_EQ(queue.size(), maxQueuedMessages);
}

TEST(DrainOneMessage, DoesNothingWhileBusyOrEmpty) {
    std::deque<TIncomingMessage> queue;
    bool processing = false;
    int applied = 0;
    const auto apply = [&](const TIncomingMessage&) { ++applied; };
    EXPECT_FALSE(drainOneMessage(processing, queue, apply));
    queue.push_back({0, "gn~~"});
    processing = true;
    // A message is waiting, but the set flag alone makes the call return false and leaves the
    // queue as it was.
    EXPECT_FALSE(drainOneMessage(processing, queue, apply));
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(queue.size(), 1u);
}

TEST(DrainOneMessage, AppliesTheOldestOnePerTickWithTheFlagSet) {
    std::deque<TIncomingMessage> queue{{1, "ms~0~1~3~4~5~"}, {1, "gn~~"}};
    bool processing = false;
    std::vector<std::string> applied;
    const auto apply = [&](const TIncomingMessage& message) {
        EXPECT_TRUE(processing);
        EXPECT_EQ(message.sender, 1);
        applied.push_back(message.text);
        // A tick inside the application must not start a second message.
        EXPECT_FALSE(drainOneMessage(processing, queue, [](const TIncomingMessage&) {}));
    };
    EXPECT_TRUE(drainOneMessage(processing, queue, apply));
    EXPECT_FALSE(processing);
    EXPECT_EQ(applied, std::vector<std::string>{"ms~0~1~3~4~5~"});
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(drainOneMessage(processing, queue, apply));
    EXPECT_EQ(applied, (std::vector<std::string>{"ms~0~1~3~4~5~", "gn~~"}));
    EXPECT_TRUE(queue.empty());
}

TEST(DrainOneMessage, FailedMessageIsGoneAndTheFlagCleared) {
    std::deque<TIncomingMessage> queue{{0, "am~1~0~99~"}, {0, "gn~~"}};
    bool processing = false;
    // The message is taken off the queue and the flag is cleared even though apply throws. A flag
    // left set would make the later calls return false, and a message left in front would fail
    // again on the next one.
    EXPECT_THROW(drainOneMessage(processing, queue,
                                 [](const TIncomingMessage&) { throw TProtocolError("bad"); }),
                 TProtocolError);
    EXPECT_FALSE(processing);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front().text, "gn~~");
}

// Reader, router and drain together, as the joining copy's socket and timer use them.
TEST(JoiningCopy, StartingPlayerTakesEffectWhileAQueuedMessageIsApplied) {
    RecordingHandler handler;
    std::deque<TIncomingMessage> queue;
    bool waiting = false;
    bool processing = false;
    TMessageReader reader;
    // Binds the router as the reader's callback, so bytes given to reader.receive end in either
    // the handler or the queue.
    const TMessageReader::TDeliver route = [&](std::string_view message) {
        routeMessage(TRole::joining, waiting, 0, message, handler, &queue);
    };
    reader.receive("gn~~^", route);
    ASSERT_EQ(queue.size(), 1u);

    std::vector<std::string> fields;
    // The first receive has already returned, so the nested read is delivered straight away. "sp"
    // reaches the handler before "gn" is finished, while "am" joins the queue and waits for a
    // later drain; "gn" itself has left the queue by then.
    drainOneMessage(processing, queue, [&](const TIncomingMessage& message) {
        const std::optional<TMessageParts> parts = splitMessage(message.text);
        ASSERT_TRUE(parts);
        EXPECT_EQ(parts->code, "gn");
        TFieldReader body(parts->body, parts->code);
        fields.push_back(body.readText());
        // The next read arrives while "gn" is being applied.
        reader.receive("sp~1~^am~1~0~7~^", route);
    });
    EXPECT_EQ(fields, std::vector<std::string>{""}); // one empty field
    EXPECT_EQ(handler.calls, std::vector<std::string>{"sp:0:1"});
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.front().text, "am~1~0~7~");
}

} // namespace
} // namespace sk
