/*
 * Routes the Qt events of a dialog window to its CDialog owner, running each handler through
 * RunHandler, which counts how deeply handlers nest in handlerDepth_. When that count drops back
 * to zero, a held close request is delivered first and then posted handlers are scheduled. As a
 * result, anything that arrives during a wait inside a handler runs only after the outermost
 * handler returns. Held closes and posted handlers also wait while an InputBlocker is active: they
 * are queued again through WhenInputReturns, with this widget as the context. Posted handlers run
 * one per zero-delay timer, in the order they were posted.
 */
#include "platform/DialogWidget.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "platform/Dialog.h"
#include "platform/InputBlocker.h"
#include "platform/WindowsConstants.h"

DialogWidget::DialogWidget(CDialog& owner, QWidget* parent) : QDialog(parent), owner_(owner) {}

void DialogWidget::RunHandler(const std::function<void()>& handler) {
    // escapeDropped_ is cleared when the outermost handler starts and again when it ends, so
    // EscapeDropped only reports an Escape dropped during the current outermost handler.
    if (handlerDepth_++ == 0) escapeDropped_ = false;
    handler();
    if (--handlerDepth_ == 0) escapeDropped_ = false;
    // The held close is handed over before any posted handler is scheduled, as PostHandler
    // promises.
    if (handlerDepth_ == 0 && closeHeld_) DeliverHeldClose();
    if (handlerDepth_ == 0) SchedulePosted();
}

void DialogWidget::PostHandler(std::function<void()> handler) {
    posted_.push_back(std::move(handler));
    // While a handler runs, the handler is only queued; the outermost RunHandler schedules it when
    // it returns.
    if (handlerDepth_ == 0) SchedulePosted();
}

void DialogWidget::SchedulePosted() {
    // At most one timer is pending. It runs one posted handler, and that handler's own RunHandler
    // schedules the next one.
    if (posted_.empty() || postedScheduled_) return;
    postedScheduled_ = true;
    QTimer::singleShot(0, this, [this] { RunPosted(); });
}

// A handler that runs now (a message box of it waits for its answer) schedules the posted ones
// again when it returns.
void DialogWidget::RunPosted() {
    postedScheduled_ = false;
    // If a handler is already running, this returns; its RunHandler schedules the posted ones
    // again when it returns.
    if (handlerDepth_ > 0 || posted_.empty()) return;
    if (InputBlocker::IsActive()) {
        InputBlocker::WhenInputReturns(this, [this] { SchedulePosted(); });
        return;
    }
    // The handler is taken off the queue before it runs, so a handler that posts more work or runs
    // posted work again does not see itself in the queue.
    const std::function<void()> handler = std::move(posted_.front());
    posted_.erase(posted_.begin());
    RunHandler(handler);
}

void DialogWidget::Connect(QWidget* control, int id) {
    // Only buttons, combo boxes and line edits are wired; any other control sends no
    // notifications.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, id] { Notify(id, Notification::Clicked); });
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        connect(combo, &QComboBox::activated, this,
                [this, id] { Notify(id, Notification::SelEndOk); });
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, id] { Notify(id, Notification::EditChange); });
    }
}

// Returns the previous state, so that a caller can restore it when locks nest.
bool DialogWidget::LockNotifications(bool locked) {
    const bool previous = notificationsLocked_;
    notificationsLocked_ = locked;
    return previous;
}

void DialogWidget::Notify(int id, Notification code) {
    // A notification that arrives while locked is dropped, not queued.
    if (notificationsLocked_) return;
    RunHandler([this, id, code] { owner_.OnCommand(id, code); });
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // QDialog would reject the dialog on Escape and press its own default button on Enter;
        // here both go to the owner's handlers instead.
        case Qt::Key_Escape:
            RunHandler([this] { owner_.OnCancel(); });
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            RunHandler([this] { PressDefaultButton(); });
            return;
        default: {
            bool handled = false;
            // handled is captured by reference; RunHandler calls the handler before it returns, so
            // the reference is still valid.
            RunHandler([this, event, &handled] { handled = owner_.OnKeyDown(event->key()); });
            if (!handled) QWidget::keyPressEvent(event);  // not QDialog's: see Escape and Enter
        }
    }
}

// As on Windows: Enter presses the focused push button, else the default push button, else
// sends OK when the dialog has no default push button.
void DialogWidget::PressDefaultButton() {
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
        return;
    }
    // Only the first DefaultPushButton in the template counts. If it is disabled or hidden,
    // nothing is sent at all, not even OK.
    for (const ControlTemplate& control : owner_.Template().controls) {
        if (control.kind != ControlKind::DefaultPushButton) continue;
        const CWnd* button = owner_.GetDlgItem(control.id);
        if (button != nullptr && button->IsWindowEnabled() && button->IsWindowVisible()) {
            owner_.OnCommand(control.id, Notification::Clicked);
        }
        return;
    }
    // Reached only when the template holds no DefaultPushButton.
    owner_.OnCommand(IDOK, Notification::Clicked);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();  // the dialog ends itself, through OnClose
    // The close request is held while a handler runs or while input is blocked.
    if (handlerDepth_ > 0 || InputBlocker::IsActive()) {
        HoldClose();
        return;
    }
    RunHandler([this] { HandleCloseRequest(); });
}

void DialogWidget::HoldClose() {
    closeHeld_ = true;
    // While a handler runs, the outermost RunHandler delivers the close, so a callback is queued
    // only when the hold is due to the blocker alone.
    if (handlerDepth_ == 0) InputBlocker::WhenInputReturns(this, [this] { DeliverHeldClose(); });
}

void DialogWidget::DeliverHeldClose() {
    // Both RunHandler and a queued callback can reach this point; the first one clears closeHeld_,
    // so the close is handled once.
    if (!closeHeld_ || handlerDepth_ > 0) return;  // the outermost handler delivers it
    if (InputBlocker::IsActive()) {
        InputBlocker::WhenInputReturns(this, [this] { DeliverHeldClose(); });
        return;
    }
    closeHeld_ = false;
    // A window that was hidden in the meantime gets no OnClose.
    if (isVisible()) RunHandler([this] { HandleCloseRequest(); });
}

void DialogWidget::HandleCloseRequest() {
    // Saves and restores the outer value, so a close request nested inside OnClose leaves
    // InCloseRequest correct for the outer one.
    const bool outer = inCloseRequest_;
    inCloseRequest_ = true;
    owner_.OnClose();
    inCloseRequest_ = outer;
}

void DialogWidget::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows requested by the program reach OnShowWindow; spontaneous ones, which come from
    // the window system, do not.
    if (!event->spontaneous()) RunHandler([this] { owner_.OnShowWindow(true); });
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    // A true result from OnPaint means the owner painted the window itself.
    if (!owner_.OnPaint()) QDialog::paintEvent(event);
}
