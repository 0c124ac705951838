#pragma once

#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

class QWidget;

// Makes the widgets of the template's controls as children of `dialog`, but for the radio
// buttons inside a group box's frame, which are the box's, and returns them in template order,
// each placed in dialog units and styled as the template says. Signals are connected by the
// dialog.
std::vector<QWidget*> CreateControls(const DialogTemplate& dialogTemplate,
                                     const DialogBaseUnits& units, QWidget* dialog);
