/*
 * An application-wide event filter, counted by depth: the first InputBlocker installs it, nested
 * blockers only raise the count, and the last one to go removes it and hands the queued callbacks
 * to the event loop. The filter swallows user input and tells a DialogWidget of each Escape key
 * press it swallowed. Callbacks keep their context in a QPointer, so a callback whose context was
 * destroyed is dropped.
 */
#include "platform/InputBlocker.h"

#include "platform/DialogWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// Only these event types are swallowed; paint, show, timer and close events still pass, which is
// why DialogWidget holds close requests itself.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
            return true;
        default:
            return false;
    }
}

// An Escape dropped on a dialog is noted there: the dialog's own handler may act on it once it
// is no longer busy.
void NoteDroppedEscape(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return;
    if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) return;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr) return;
    // The receiver may be a child control; it is the top-level window that gets the note.
    if (auto* dialog = dynamic_cast<DialogWidget*>(widget->window())) dialog->NoteDroppedEscape();
}

class InputFilter : public QObject {
  public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!IsUserInput(event->type())) return false;
        NoteDroppedEscape(receiver, event);
        // Returning true stops delivery, so the event is lost rather than postponed.
        return true;
    }
};

struct Pending {
    QPointer<QObject> context;
    std::function<void()> callback;
};

int depth = 0;
InputFilter* filter = nullptr;
std::vector<Pending> pending;

void RunPendingLater() {
    std::vector<Pending> due;
    // The list is swapped out first, so callbacks queued from now on wait for the end of the next
    // blocker.
    due.swap(pending);
    for (Pending& item : due) {
        if (item.context.isNull()) continue;
        // These callbacks run from the timer even if a new blocker has begun by then;
        // DeliverHeldClose and RunPosted check IsActive again and queue themselves once more.
        QTimer::singleShot(0, item.context.data(), std::move(item.callback));
    }
}

}  // namespace

InputBlocker::InputBlocker() {
    if (depth++ > 0) return;
    filter = new InputFilter;
    QCoreApplication::instance()->installEventFilter(filter);
}

InputBlocker::~InputBlocker() {
    if (--depth > 0) return;
    QCoreApplication::instance()->removeEventFilter(filter);
    delete filter;
    filter = nullptr;
    // Runs after the filter is gone, so the callbacks run with input back.
    RunPendingLater();
}

bool InputBlocker::IsActive() {
    return depth > 0;
}

void InputBlocker::WhenInputReturns(QObject* context, std::function<void()> callback) {
    pending.push_back({context, std::move(callback)});
}
