// The session's tests run sockets and timers, so they need an application object and its
// event loop; each test spins the loop until what it waits for has happened.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
