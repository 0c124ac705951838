#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "platform/MessageMap.h"

class CDialog;

// The window of a CDialog. It turns Qt's events into the dialog's handlers: a control's
// notification into OnCommand, Escape into OnCancel, Enter into the default push button, other
// keys that no control used into OnKeyDown, the close request into OnClose, showing into
// OnShowWindow and painting into OnPaint.
//
// A close request that comes while one of the dialog's handlers runs (during a wait inside
// it) is held back and handed to OnClose once the outermost handler has returned.
class DialogWidget : public QDialog {
  public:
    DialogWidget(CDialog& owner, QWidget* parent);

    // Runs one of the dialog's handlers.
    void RunHandler(const std::function<void()>& handler);
    // Runs `handler` as a handler of its own from the event loop, once no other handler runs
    // and input is no longer dropped; a close request held meanwhile is handled first.
    void PostHandler(std::function<void()> handler);
    // A close request waits for the running handler to return.
    bool CloseHeld() const { return closeHeld_; }
    // An Escape was dropped while input was blocked during the outermost running handler.
    void NoteDroppedEscape() { escapeDropped_ = true; }
    bool EscapeDropped() const { return escapeDropped_; }
    // Sends the control's notifications to the dialog's OnCommand.
    void Connect(QWidget* control, int id);
    // While locked, notifications are dropped (the data exchange sets texts and checks).
    bool LockNotifications(bool locked);
    // True while OnClose runs for a close request of the window itself.
    bool InCloseRequest() const { return inCloseRequest_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void Notify(int id, Notification code);
    void PressDefaultButton();
    void HoldClose();
    void DeliverHeldClose();
    void HandleCloseRequest();
    void SchedulePosted();
    void RunPosted();

    CDialog& owner_;
    int handlerDepth_ = 0;
    bool closeHeld_ = false;
    bool inCloseRequest_ = false;
    bool notificationsLocked_ = false;
    std::vector<std::function<void()>> posted_;
    bool postedScheduled_ = false;
    bool escapeDropped_ = false;
};
