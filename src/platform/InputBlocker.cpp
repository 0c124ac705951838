#include "platform/InputBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <utility>
#include <vector>

namespace {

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

class InputFilter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override { return IsUserInput(event->type()); }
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
    due.swap(pending);
    for (Pending& item : due) {
        if (item.context.isNull()) continue;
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
    RunPendingLater();
}

bool InputBlocker::IsActive() {
    return depth > 0;
}

void InputBlocker::WhenInputReturns(QObject* context, std::function<void()> callback) {
    pending.push_back({context, std::move(callback)});
}
