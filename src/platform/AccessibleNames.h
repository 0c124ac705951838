#pragma once

#include <vector>

#include "platform/DialogTemplate.h"

class QWidget;

// Edits and combo boxes show no text that says what they hold: each is known to screen readers
// by the text of the label or check box beside it on its left. A label also becomes its buddy,
// the relation through which screen readers on Linux find the name of a combo box. Controls
// with a text of their own are known by it as it changes.
// `widgets` holds the widget of each template control, in template order.
void NameFieldsAfterTheirLabels(const DialogTemplate& dialogTemplate,
                                const std::vector<QWidget*>& widgets);
