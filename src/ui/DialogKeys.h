#pragma once

class QDialog;
class QKeyEvent;

// The keys of a dialog as on Windows, whatever modifiers are held: Enter presses the focused
// push button, else the default push button when it is shown and enabled; Escape rejects the
// dialog. True when the key was one of them.
bool HandleDialogKey(QDialog* dialog, QKeyEvent* event);
