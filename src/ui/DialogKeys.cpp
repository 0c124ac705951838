/*
 * Maps Escape and Enter in a dialog onto rejecting it and pressing a push button.
 */
#include "ui/DialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

namespace {

void PressDefaultButton(QDialog* dialog) {
    if (auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget())) {
        focused->click();
        return;
    }
    // Only the first default button found is considered: if it is hidden or disabled, nothing is
    // pressed.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (!button->isDefault()) continue;
        if (button->isEnabled() && !button->isHidden()) button->click();
        return;
    }
}

}  // namespace

bool HandleDialogKey(QDialog* dialog, QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            dialog->reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            PressDefaultButton(dialog);
            return true;
        // Other keys return false, so the caller goes on to handle them.
        default:
            return false;
    }
}
