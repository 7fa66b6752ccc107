#include "util/circular_list.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sk
