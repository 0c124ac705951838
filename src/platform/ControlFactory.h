#pragma once

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

class QWidget;

// Makes the widget of one template control as a child of `dialog`, placed in dialog units and
// styled as the template says. Notifications are connected by the dialog.
QWidget* CreateControl(const ControlTemplate& control, const DialogBaseUnits& units,
                       QWidget* dialog);
