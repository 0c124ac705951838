/*
 * Checks how waits behave toward the rest of the program. WaitMilliseconds reports each requested
 * length to a test hook, with negative lengths reported as zero. Mouse clicks and key presses that
 * reach a ProbeDialog while WaitMilliseconds or RunWhilePainting runs are thrown away, not queued
 * for later. A close request that arrives during such work is held until the wait ends, or until
 * the command handler that started the work returns.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <vector>

#include "ProbeDialog.h"
#include "platform/Wait.h"

namespace {

TEST(WaitHookTest, IsToldTheLengthWithNegativeAsZero) {
    std::vector<int> waits;
    // The hook refers to the local vector, so it is removed again before the check and no later
    // test writes into it.
    SetWaitHookForTesting([&](int milliseconds) { waits.push_back(milliseconds); });
    WaitMilliseconds(300);
    WaitMilliseconds(0);
    WaitMilliseconds(-40);
    SetWaitHookForTesting(nullptr);
    EXPECT_EQ((std::vector<int>{300, 0, 0}), waits);
}

class InputDuringWorkTest : public testing::Test {
  protected:
    void SetUp() override {
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.Widget()));
    }

    // Clicks the push button and presses Escape as soon as the event loop runs.
    void ActSoon() {
        // A zero-length single shot fires only once an event loop runs, which here is the loop
        // inside the wait, so the input arrives during the work.
        QTimer::singleShot(0, [this] {
            QTest::mouseClick(dialog.GetDlgItem(kPush)->Widget(), Qt::LeftButton);
            QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
            acted = true;
        });
    }

    ProbeDialog dialog;
    // Atomic because the work in RunWhilePainting polls it from another thread while the main
    // thread sets it.
    std::atomic<bool> acted = false;
};

TEST_F(InputDuringWorkTest, ClicksAndKeysDuringAWaitAreDroppedForGood) {
    ActSoon();
    WaitMilliseconds(50);
    // Without this, an empty command list could just mean the input was never sent.
    ASSERT_TRUE(acted);
    // Flushes anything still queued, so input that was put off rather than dropped would show up
    // here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_EQ(0, dialog.cancels);

    QTest::mouseClick(dialog.GetDlgItem(kPush)->Widget(), Qt::LeftButton);
    EXPECT_EQ(1u, dialog.commands.size()) << "input counts again after the wait";
}

TEST_F(InputDuringWorkTest, WorkRunsOnAnotherThreadWhileInputIsDropped) {
    ActSoon();
    const QThread* worker = nullptr;
    RunWhilePainting([&] {
        worker = QThread::currentThread();
        while (!acted) QThread::yieldCurrentThread();
    });
    EXPECT_NE(QThread::currentThread(), worker);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.commands.empty());
    EXPECT_EQ(0, dialog.cancels);
}

// The close request comes during work started by a click; it acts once that click's handler
// has returned, not in the middle of it.
TEST_F(InputDuringWorkTest, CloseRequestWaitsForTheHandlerThatStartedTheWork) {
    int closesDuringHandler = -1;
    dialog.onCommand = [&](int) {
        QTimer::singleShot(0, [this] { dialog.Widget()->close(); });
        WaitMilliseconds(20);
        // Both kinds of waiting inside the handler must leave the close request pending.
        RunWhilePainting([] {});
        closesDuringHandler = dialog.closes;
    };
    QTest::mouseClick(dialog.GetDlgItem(kPush)->Widget(), Qt::LeftButton);
    EXPECT_EQ(0, closesDuringHandler);
    EXPECT_EQ(1, dialog.closes);
    EXPECT_EQ(1, dialog.cancels) << "the request's default handling ran";
    EXPECT_FALSE(dialog.Widget()->isVisible());
}

TEST_F(InputDuringWorkTest, CloseRequestDuringWorkOutsideAHandlerActsAfterIt) {
    // The close fires inside the wait but must act only on the event processing after it.
    QTimer::singleShot(0, [this] { dialog.Widget()->close(); });
    WaitMilliseconds(20);
    EXPECT_EQ(0, dialog.closes);
    QCoreApplication::processEvents();
    EXPECT_EQ(1, dialog.closes);
}

}  // namespace
