#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// Widget tests run without a display: the offscreen platform is chosen before the application
// exists, also when the test runner only lists the tests.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
