#pragma once

class QAbstractButton;

// The pressed look a program gives a button (CButton::SetState). Qt releases a button when it
// is disabled; the look given here outlasts that, as a pushed state does on Windows.
//
// A style's own pressed shade is too faint to see a move pass from bin to bin (about 1.3:1
// against a button that is not pressed), so a pressed button also trades its face and text
// colours, which keeps it as readable as any button in every palette.
void SetPressedLook(QAbstractButton* button, bool pressed);
bool HasPressedLook(const QAbstractButton* button);
// Gives the look back after the button was enabled or disabled.
void KeepPressedLook(QAbstractButton* button);
// Works the pressed colours out again from the window's palette, after that palette changed.
void RenewPressedLook(QAbstractButton* button);
