/*
 * Runs a dialog built from a template. MakeWindow creates the DialogWidget, places the template's
 * controls and pairs each widget with a CWnd handle whose class follows the control's kind.
 * DoModal and Create both build the window, run OnInitDialog through the widget and show it.
 * EndDialog records the result, leaves a running modal loop and hides the window. The ended_ flag
 * links these steps, so a dialog ended during initialisation is never shown.
 */
#include "platform/Dialog.h"

#include <QAccessible>
#include <QEventLoop>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/DialogWidget.h"
#include "platform/TemplateLayout.h"
#include "platform/WindowsConstants.h"

namespace {

// One hook serves every dialog, and each DoModal reads it when its loop starts, so a test sets it
// before DoModal.
std::function<void(CDialog&)> modalHook;

// Picks the class that GetDlgItemAs casts to. Any kind not listed, such as labels and group boxes,
// gets CStatic.
std::unique_ptr<CWnd> HandleFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::FlatPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return std::make_unique<CButton>();
        case ControlKind::Edit:
            return std::make_unique<CEdit>();
        case ControlKind::ComboBox:
            return std::make_unique<CComboBox>();
        case ControlKind::ListBox:
            return std::make_unique<CListBox>();
        default:
            return std::make_unique<CStatic>();
    }
}

}  // namespace

CDialog::CDialog(const DialogTemplate& dialogTemplate, CDialog* parent)
    : template_(dialogTemplate), parent_(parent) {}

CDialog::~CDialog() = default;

void CDialog::MakeWindow() {
    QWidget* owner = parent_ != nullptr ? parent_->Widget() : nullptr;
    widget_ = std::make_unique<DialogWidget>(*this, owner);
    layout_ = std::make_unique<TemplateControls>(PlaceTemplate(widget_.get(), template_));
    const std::vector<QWidget*>& widgets = layout_->Widgets();
    // controls_ is filled in the same order as the widgets, and GetDlgItem relies on that order to
    // match a handle with template_.controls by index.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& control = template_.controls[i];
        // A control with id -1 gets no notifications connected but still gets a handle.
        if (control.id != -1) widget_->Connect(widgets[i], control.id);
        controls_.push_back(HandleFor(control.kind));
        controls_.back()->Attach(widgets[i]);
    }
}

void CDialog::Initialise() {
    bool focusFirst = false;
    // OnInitDialog runs as a widget handler. Only a true result moves the focus to the first tab
    // stop, so an override that sets the focus itself returns false.
    widget_->RunHandler([this, &focusFirst] { focusFirst = OnInitDialog(); });
    if (focusFirst) layout_->FocusFirstTabStop();
}

int CDialog::DoModal() {
    MakeWindow();
    widget_->setWindowModality(Qt::ApplicationModal);
    Initialise();
    // OnInitDialog may already have called EndDialog. In that case the window is never shown, no
    // loop runs, and the result comes back at once.
    if (!ended_) widget_->show();
    if (!ended_) {
        QEventLoop loop;
        // Stored so that EndDialog can exit this loop from any handler. It is cleared after exec
        // so that a later EndDialog does not reach a finished loop.
        modalLoop_ = &loop;
        // The zero-delay timer fires only once exec is running, so the hook sees a shown dialog
        // inside its loop.
        QTimer::singleShot(0, widget_.get(), [this] {
            if (modalHook && !ended_) modalHook(*this);
        });
        loop.exec();
        modalLoop_ = nullptr;
    }
    widget_->hide();
    return result_;
}

void CDialog::Create() {
    MakeWindow();
    Initialise();
    if (!ended_) widget_->show();
}

void CDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
    if (modalLoop_ != nullptr) modalLoop_->exit();
    if (widget_ != nullptr) widget_->hide();
}

void CDialog::PostHandler(std::function<void()> handler) {
    // ended_ is checked when the handler runs, not when it is posted, so ending the dialog in
    // between drops it.
    widget_->PostHandler([this, handler = std::move(handler)] {
        if (!ended_) handler();
    });
}

bool CDialog::CloseRequestWaiting() const {
    return widget_ != nullptr && widget_->CloseHeld();
}

bool CDialog::EscapeWasDropped() const {
    return widget_ != nullptr && widget_->EscapeDropped();
}

CWnd* CDialog::GetDlgItem(int id) {
    return const_cast<CWnd*>(std::as_const(*this).GetDlgItem(id));
}

const CWnd* CDialog::GetDlgItem(int id) const {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        // This is a linear search in template order, so with duplicate ids the first control wins.
        if (template_.controls[i].id == id) return controls_[i].get();
    }
    return nullptr;
}

CWnd* CDialog::GetFocus() {
    const QWidget* focused = widget_ != nullptr ? widget_->focusWidget() : nullptr;
    for (const std::unique_ptr<CWnd>& control : controls_) {
        // A match needs the focused widget to be a handle's own widget.
        if (focused != nullptr && control->Widget() == focused) return control.get();
    }
    return nullptr;
}

void CDialog::ClearFocus() {
    if (QWidget* focused = widget_ != nullptr ? widget_->focusWidget() : nullptr) {
        focused->clearFocus();
    }
}

void CDialog::Announce(const std::string& text) {
    if (widget_ == nullptr) return;
    widget_->setAccessibleDescription(QString::fromStdString(text));
    // The description is set before the alert is raised so that the alert carries the new text.
    QAccessibleEvent alert(widget_.get(), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

bool CDialog::UpdateData(bool saveAndValidate) {
    if (widget_ == nullptr) return false;
    // The earlier lock state is restored afterwards, so a nested UpdateData leaves an outer lock
    // in place.
    const bool wasLocked = widget_->LockNotifications(true);
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    widget_->LockNotifications(wasLocked);
    // A refused value, such as non-integer text, makes this false even though DoDataExchange
    // returned normally.
    return !dx.HasFailed();
}

QWidget* CDialog::Widget() const {
    return widget_.get();
}

bool CDialog::IsWindowVisible() const {
    return widget_ != nullptr && widget_->isVisible();
}

bool CDialog::IsIconic() const {
    return widget_ != nullptr && widget_->isMinimized();
}

CRect CDialog::GetClientRect() const {
    if (widget_ == nullptr) return {};
    // Qt's width and height leave out the window frame.
    return {0, 0, widget_->width(), widget_->height()};
}

void CDialog::SetIcon(HICON icon, bool) {
    if (icon != nullptr) widget_->setWindowIcon(*icon);
}

void CDialog::SetModalHookForTesting(std::function<void(CDialog&)> hook) {
    modalHook = std::move(hook);
}

bool CDialog::OnInitDialog() {
    // Fills the controls from the members before the window is shown.
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

bool CDialog::OnCommand(int id, Notification code) {
    // Any other code or id returns false, so that a subclass can handle it.
    if (code != Notification::Clicked) return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

void CDialog::OnOK() {
    // A refused value keeps the dialog open, because DDX_Text has already shown its message and
    // focused the edit.
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// The default handling of a close request ends the dialog through its cancel command. Called
// directly, with no close request to hand on, it does nothing.
void CDialog::OnClose() {
    if (widget_ != nullptr && widget_->InCloseRequest()) OnCancel();
}

void CDialog::OnShowWindow(bool) {}

bool CDialog::OnKeyDown(int) {
    return false;
}

bool CDialog::OnPaint() {
    return false;
}
