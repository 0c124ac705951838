#pragma once

#include <QAccessible>

class QWidget;

// Gives a widget the role screen readers know it by, where Qt's own is not what the widget is.
// Must be called before anything asks for the widget's accessible object (before it is shown).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);
