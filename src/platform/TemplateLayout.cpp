#include "platform/TemplateLayout.h"

#include <utility>

#include "platform/ControlFactory.h"
#include "platform/DialogUnits.h"
#include "platform/ReadableText.h"

namespace {

Qt::WindowFlags FlagsOf(bool owned, bool minimizeBox) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowCloseButtonHint;
    if (minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

}  // namespace

TemplateControls::TemplateControls(const DialogTemplate& dialogTemplate,
                                   std::vector<QWidget*> widgets)
    : template_(&dialogTemplate), widgets_(std::move(widgets)) {}

QWidget* TemplateControls::Find(int id) const {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        if (template_->controls[i].id == id) return widgets_[i];
    }
    return nullptr;
}

void TemplateControls::FocusFirstTabStop() const {
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
        QWidget* widget = widgets_[i];
        if ((template_->controls[i].style & kTabStop) != 0 && !widget->isHidden() &&
            widget->isEnabled()) {
            widget->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

TemplateControls PlaceTemplate(QWidget* window, const DialogTemplate& dialogTemplate) {
    window->setWindowFlags(FlagsOf(window->parentWidget() != nullptr, dialogTemplate.minimizeBox));
    window->setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    window->setFont(DialogFont(dialogTemplate.fontName.c_str(), dialogTemplate.fontPointSize));
    window->setPalette(WithReadableDisabledText(window->palette()));
    const DialogBaseUnits units = BaseUnitsOf(window->font());
    window->setFixedSize(
        DialogUnitsToPixels(units, 0, 0, dialogTemplate.width, dialogTemplate.height).size());
    return TemplateControls(dialogTemplate, CreateControls(dialogTemplate, units, window));
}
