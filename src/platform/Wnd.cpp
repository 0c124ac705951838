/*
 * CWnd forwards each call to the widget it was attached to. While none is attached, it does
 * nothing, or reports false or empty text. Text goes to whatever the widget's type shows, checked
 * in this order: a button's or label's text, an edit's contents, a combo box's edit text, a group
 * box's title, and otherwise the window title. GetWindowText reads the combo box's current text
 * rather than its edit text.
 */
#include "platform/Wnd.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "platform/PressedLook.h"
#include "platform/WindowsConstants.h"

namespace {

// Reads the std::string as UTF-8, and toStdString writes UTF-8 back.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

void CWnd::ShowWindow(int showCommand) {
    // Any command but SW_HIDE shows the control, so SW_SHOW (5) and any other show command act
    // alike.
    if (widget_ != nullptr) widget_->setVisible(showCommand != SW_HIDE);
}

bool CWnd::IsWindowVisible() const {
    return widget_ != nullptr && !widget_->isHidden();
}

void CWnd::EnableWindow(bool enable) {
    if (widget_ == nullptr) return;
    widget_->setEnabled(enable);
    // Buttons also go through KeepPressedLook, after the new enabled state is set.
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) KeepPressedLook(button);
}

bool CWnd::IsWindowEnabled() const {
    return widget_ != nullptr && widget_->isEnabled();
}

void CWnd::SetWindowText(const std::string& text) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        button->setText(Q(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
        label->setText(Q(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        edit->setText(Q(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        combo->setEditText(Q(text));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        group->setTitle(Q(text));
    } else if (widget_ != nullptr) {
        widget_->setWindowTitle(Q(text));
    }
}

std::string CWnd::GetWindowText() const {
    // With no widget attached, no branch matches and the result is an empty string.
    QString text;
    if (auto* button = qobject_cast<QAbstractButton*>(widget_)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget_)) {
        text = label->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget_)) {
        text = edit->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget_)) {
        text = combo->currentText();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget_)) {
        text = group->title();
    } else if (widget_ != nullptr) {
        text = widget_->windowTitle();
    }
    return text.toStdString();
}

void CWnd::SetFocus() {
    if (widget_ != nullptr) widget_->setFocus(Qt::OtherFocusReason);
}

void CWnd::UpdateWindow() {
    if (widget_ != nullptr) widget_->repaint();
}

// Every change is announced to screen readers, so an unchanged name is not set again.
void CWnd::SetAccessibleName(const std::string& name) {
    if (widget_ != nullptr && widget_->accessibleName() != Q(name)) {
        widget_->setAccessibleName(Q(name));
    }
}
