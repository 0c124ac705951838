#pragma once

#include <QWidget>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "platform/DialogTemplate.h"

// Every control made from a template, in template order, which is also the Tab order. A
// window's struct of controls derives from it and adds a typed member for each control that the
// window reaches; the template's rows name those members.
class TemplateControls {
  public:
    const std::vector<QWidget*>& Widgets() const { return widgets_; }

    // Gives the keyboard focus to the first control that Tab reaches and that is shown and
    // enabled, as a window does when it opens.
    void FocusFirstTabStop() const;

  private:
    template <class Controls>
    friend Controls PlaceTemplate(QWidget* window, const DialogTemplate& dialogTemplate);

    std::vector<QWidget*> widgets_;
};

// Lays `window` out as the template says: its caption and frame, its dialog font with greyed
// text that stays readable in every palette it is given, and its fixed size. Returns every
// control, made as a child (a radio button inside a group box's frame as the box's) and placed in
// dialog units, in template order.
std::vector<QWidget*> LayOutTemplate(QWidget* window, const DialogTemplate& dialogTemplate);

// The label or check box `control` names `buddy` for screen readers; a label also becomes its
// buddy in Qt's sense.
void NameBuddy(const ControlTemplate& control, QWidget* widget, QWidget* buddy);

// Lays `window` out as LayOutTemplate does and returns its controls, each control that the
// template gives a member stored there. `window` must not be shown yet.
template <class Controls>
Controls PlaceTemplate(QWidget* window, const DialogTemplate& dialogTemplate) {
    static_assert(std::is_base_of_v<TemplateControls, Controls>);
    Controls controls;
    controls.widgets_ = LayOutTemplate(window, dialogTemplate);
    const std::vector<ControlTemplate>& rows = dialogTemplate.controls;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].slot) rows[i].slot.Store(controls, controls.widgets_[i]);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].buddy) NameBuddy(rows[i], controls.widgets_[i], rows[i].buddy.Read(controls));
    }
    return controls;
}
