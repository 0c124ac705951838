#include "ui/Announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "ui/AccessibleRole.h"

namespace {

constexpr int64_t kLongestWait = 20000;
// What a screen reader says of a window that opens, its name and focus, at its usual pace.
constexpr int64_t kWindowOpeningTime = 2500;

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    SetAccessibleRole(this, QAccessible::StatusBar);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    clock_.start();
    queue_.Hold(kWindowOpeningTime);
    for (QWidget*& notice : notices_) {
        notice = new QWidget(this);
        SetAccessibleRole(notice, QAccessible::Notification);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setGeometry(0, 0, 0, 0);
        notice->hide();
    }
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &Announcer::TellDue);
    connect(&speechWait_, &QTimer::timeout, this, &Announcer::CheckSaid);
    said_.setSingleShot(true);
    connect(&said_, &QTimer::timeout, this, &Announcer::RunWhenSaid);
    qApp->installEventFilter(this);
}

void Announcer::Say(const QString& text) {
    lastText_ = text;
    queue_.Add(text.toStdString());
    TellDue();
}

void Announcer::Clear() {
    queue_.Clear();
    due_.stop();
    lastText_.clear();
    HideNotices();
    for (QWidget* notice : notices_) notice->setAccessibleName(QString());
    RunWhenSaid();
}

QString Announcer::LastText() const {
    return lastText_;
}

bool Announcer::Waiting() const {
    return queue_.NextDue() >= 0;
}

void Announcer::WhenSaid(std::function<void()> then) {
    whenSaid_.push_back(std::move(then));
    RunWhenSaid();
}

void Announcer::SetPace(int64_t millisecondsPerCharacter) {
    queue_.SetPace(millisecondsPerCharacter);
}

// What runs may queue texts and wait again.
void Announcer::RunWhenSaid() {
    if (whenSaid_.empty()) return;
    if (QAccessible::isActive()) {
        if (Waiting()) return;  // told in turn, and looked at again then
        const int64_t rest = queue_.QuietFrom() - clock_.elapsed();
        if (rest > 0) {
            said_.start(static_cast<int>(rest));
            return;
        }
    }
    for (const std::function<void()>& then : std::exchange(whenSaid_, {})) then();
}

void Announcer::AfterSaid(std::function<void()> then) {
    if (!QAccessible::isActive() || afterSaid_) {
        then();
        return;
    }
    afterSaid_ = std::move(then);
    speechWaitEnd_ = clock_.elapsed() + kLongestWait;
    speechWait_.start(50);
}

void Announcer::CheckSaid() {
    const int64_t now = clock_.elapsed();
    if (now >= speechWaitEnd_) queue_.SpeechStopped(now);
    TellDue();
    if (!Waiting() && now >= std::min(speechWaitEnd_, queue_.QuietFrom())) EndSpeechWait();
}

void Announcer::EndSpeechWait() {
    speechWait_.stop();
    if (const std::function<void()> then = std::exchange(afterSaid_, nullptr)) then();
}

// A key the person presses in this window stops the screen reader's speech. While the window
// waits for speech, the person's input is held back, and a key ends the wait.
bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window())
        return false;
    // The screen reader reads the window's name and focus when it becomes active, which may be
    // long after the window was made: what is told meanwhile would come before them.
    if (event->type() == QEvent::WindowActivate && watched == window())
        queue_.Hold(clock_.elapsed() + kWindowOpeningTime);
    if (event->type() == QEvent::KeyPress) {
        queue_.SpeechStopped(clock_.elapsed());
        if (Waiting() || !whenSaid_.empty()) due_.start(0);
        // The key is held back like any other; what waited on the speech goes on afterwards.
        if (afterSaid_) QTimer::singleShot(0, this, &Announcer::EndSpeechWait);
    }
    if (!afterSaid_) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

void Announcer::TellDue() {
    const std::string utterance = queue_.TakeDue(clock_.elapsed());
    if (!utterance.empty()) Tell(QString::fromStdString(utterance));
    const int64_t next = queue_.NextDue();
    if (next >= 0) due_.start(static_cast<int>(std::max<int64_t>(0, next - clock_.elapsed())));
    RunWhenSaid();
}

// The notices are made once and taken in turn: a notice made or destroyed during play would
// tell screen readers of a changed tree each time, and one is renamed only long after Orca
// read it.
void Announcer::Tell(const QString& utterance) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(window(), utterance);
    QAccessible::updateAccessibility(&announcement);
#else
    HideNotices();
    QWidget* notice = notices_[nextNotice_];
    nextNotice_ = (nextNotice_ + 1) % notices_.size();
    notice->setAccessibleName(utterance);
    notice->show();
#endif
}

void Announcer::HideNotices() {
    for (QWidget* notice : notices_) {
        if (!notice->isHidden()) notice->hide();
    }
}
