#pragma once

#include <QAccessible>

class QWidget;

// Gives a widget the role screen readers know it by, where Qt's own is not what the widget is.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// Drops the accessible object Qt may already have made for `object` (a text set while screen
// readers listen makes one), so that the next one comes from the factories installed since.
void RenewAccessible(QObject* object);
