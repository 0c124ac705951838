#include "platform/TemplateLayout.h"

#include <QLabel>

#include "platform/ControlFactory.h"
#include "platform/DerivedColours.h"
#include "platform/DialogUnits.h"

namespace {

Qt::WindowFlags FlagsOf(bool owned, bool minimizeBox) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

}  // namespace

// Edits and combo boxes show no text that says what they hold: each is known to screen readers
// by the text of the label or check box whose buddy it is. A label is also its buddy in Qt's
// sense, the relation through which screen readers on Linux find the name of a combo box.
void NameBuddy(const ControlTemplate& control, QWidget* widget, QWidget* buddy) {
    buddy->setAccessibleName(QString::fromStdString(control.text).trimmed());
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setBuddy(buddy);
}

void TemplateControls::FocusFirstTabStop() const {
    for (QWidget* widget : widgets_) {
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->isHidden() &&
            widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

std::vector<QWidget*> LayOutTemplate(QWidget* window, const DialogTemplate& dialogTemplate) {
    window->setWindowFlags(FlagsOf(window->parentWidget() != nullptr, dialogTemplate.minimizeBox));
    window->setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    window->setFont(DialogFont(dialogTemplate.fontName.c_str(), dialogTemplate.fontPointSize));
    const DialogBaseUnits units = BaseUnitsOf(window->font());
    window->setFixedSize(
        DialogUnitsToPixels(units, 0, 0, dialogTemplate.width, dialogTemplate.height).size());
    std::vector<QWidget*> widgets = CreateControls(dialogTemplate, units, window);
    new DerivedColours(window);
    return widgets;
}
