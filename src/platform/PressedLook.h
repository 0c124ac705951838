#pragma once

class QAbstractButton;

// The pressed look a program gives a button (CButton::SetState). Qt releases a button when it
// is disabled; the look given here outlasts that, as a pushed state does on Windows.
void SetPressedLook(QAbstractButton* button, bool pressed);
bool HasPressedLook(const QAbstractButton* button);
// Gives the look back after the button was enabled or disabled.
void KeepPressedLook(QAbstractButton* button);
