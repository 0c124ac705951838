#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "platform/DialogTemplate.h"

// The widgets made from a template's controls, found by their template ids.
class TemplateControls {
  public:
    TemplateControls(const DialogTemplate& dialogTemplate, std::vector<QWidget*> widgets)
        : template_(&dialogTemplate), widgets_(std::move(widgets)) {}

    // The control with this id, or nullptr: none has it, or it is not a Widget.
    template <class Widget = QWidget>
    Widget* Get(int id) const {
        return qobject_cast<Widget*>(Find(id));
    }
    // Every control, in template order, which is also the Tab order.
    const std::vector<QWidget*>& Widgets() const { return widgets_; }

    // Gives the keyboard focus to the first control that Tab reaches and that is shown and
    // enabled, as a window does when it opens.
    void FocusFirstTabStop() const;

  private:
    QWidget* Find(int id) const;

    const DialogTemplate* template_;
    std::vector<QWidget*> widgets_;
};

// Lays `window` out as the template says: its caption and frame, its dialog font with greyed
// text that stays readable in every palette it is given, its fixed size, and every control as a
// child (a radio button inside a group box's frame as the box's), placed in dialog units.
// `window` must not be shown yet.
TemplateControls PlaceTemplate(QWidget* window, const DialogTemplate& dialogTemplate);
