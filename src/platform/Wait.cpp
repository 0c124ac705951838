#include "platform/Wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <utility>

#include "platform/InputBlocker.h"

namespace {

std::function<void(int)> waitHook;

// Input that reached the queue while the loop was finishing is dropped too, not left to act
// once the caller goes on.
void DropQueuedInput() {
    QCoreApplication::processEvents();
}

}  // namespace

void WaitMilliseconds(int milliseconds) {
    milliseconds = std::max(milliseconds, 0);
    if (waitHook) {
        waitHook(milliseconds);
        return;
    }
    InputBlocker blocker;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    DropQueuedInput();
}

void RunWhilePainting(const std::function<void()>& work) {
    InputBlocker blocker;
    QEventLoop loop;
    std::unique_ptr<QThread> worker(QThread::create(work));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    loop.exec();
    worker->wait();
    DropQueuedInput();
}

void SetWaitHookForTesting(std::function<void(int milliseconds)> hook) {
    waitHook = std::move(hook);
}
