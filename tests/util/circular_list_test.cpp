#include "util/circular_list.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "util/wait.h"

namespace sk {
namespace {

TEST(CircularList, WalksForwardAndBackWithWrapAround) {
    int a = 1, b = 2, c = 3, stranger = 4;
    TCircularList<int> list;
    EXPECT_EQ(list.nextAfter(&a), nullptr);
    EXPECT_FALSE(list.holds(&a));
    list.add(&a);
    list.add(&b);
    list.add(&c);

    EXPECT_EQ(list.nextAfter(&a), &b);
    EXPECT_EQ(list.nextAfter(&c), &a);        // last wraps to first
    EXPECT_EQ(list.nextAfter(nullptr), &a);   // none gives the first
    EXPECT_EQ(list.nextAfter(&stranger), &a); // absent gives the first
    EXPECT_EQ(list.previousBefore(&b), &a);
    EXPECT_EQ(list.previousBefore(&a), &c);      // first wraps to last
    EXPECT_EQ(list.previousBefore(nullptr), &c); // none gives the last
    EXPECT_TRUE(list.holds(&b));
    EXPECT_FALSE(list.holds(&stranger));

    list.remove(&b);
    EXPECT_EQ(list.nextAfter(&a), &c);
    EXPECT_EQ(list.size(), 2u);
}

// A clock that advances a little at every event pump.
class TStepClock : public TEventPump {
public:
    std::uint64_t tickCount() override { return now; }
    void processPendingEvents() override {
        now += 7;
        ++pumps;
    }
    void setBusyCursor(bool busy) override { cursorChanges.push_back(busy); }
    std::uint64_t now = 1000;
    int pumps = 0;
    std::vector<bool> cursorChanges;
};

TEST(WaitMs, PumpsEventsUntilTheTimeHasPassedUnderTheBusyCursor) {
    TStepClock clock;
    waitMs(clock, 50);
    EXPECT_GE(clock.now - 1000, 50u);
    EXPECT_EQ(clock.pumps, 8); // 7 pumps reach 49 ms, the eighth passes 50
    EXPECT_EQ(clock.cursorChanges, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace sk
