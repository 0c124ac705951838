#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

// Plays `steps` on every modal dialog of class Dialog once it is up, as a person would, and
// counts the openings. A dialog that the steps leave open, or a modal dialog of another class,
// fails the test and is rejected, so that no test waits for a person.
template <class Dialog>
class ModalSteps {
  public:
    explicit ModalSteps(std::function<void(Dialog&)> steps)
        : steps_(std::move(steps)), outer_(QApplication::activeModalWidget()) {
        ++live_;
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    ~ModalSteps() { --live_; }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    int Openings() const { return openings_; }
    // Processes events until `openings` dialogs have been handled and closed; false after
    // `milliseconds` instead of hanging.
    bool WaitForOpenings(int openings, int milliseconds = 5000) {
        return QTest::qWaitFor(
            [&] {
                return openings_ >= openings && !running_ &&
                       QApplication::activeModalWidget() == outer_;
            },
            milliseconds);
    }
    // How many live now: a test leaves none behind.
    static int Live() { return live_; }

  private:
    void Poll() {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (shown == nullptr || shown == outer_ || shown == handled_ || running_) return;
        handled_ = shown;
        running_ = true;
        ++openings_;
        if (auto* dialog = dynamic_cast<Dialog*>(shown)) {
            steps_(*dialog);
        } else {
            ADD_FAILURE() << "unexpected dialog: " << shown->windowTitle().toStdString();
        }
        if (shown->isVisible()) {
            ADD_FAILURE() << "the steps left " << shown->windowTitle().toStdString() << " open";
            shown->reject();
        }
        running_ = false;
    }

    std::function<void(Dialog&)> steps_;
    QPointer<QWidget> outer_;
    QPointer<QDialog> handled_;
    QTimer timer_;
    bool running_ = false;
    int openings_ = 0;
    static inline int live_ = 0;
};
