#pragma once

#include <QMessageBox>
#include <functional>
#include <string>

// Asks in a modal message box without an icon, over the active window, with `buttons` (Ok,
// Yes|No or Yes|No|Cancel), and returns the button chosen. A box closed without a button answers
// as its Cancel, No or Ok button.
QMessageBox::StandardButton ShowMessageBox(const std::string& text,
                                           QMessageBox::StandardButtons buttons);

// Every message box goes through this handler while one is set: tests answer boxes with it.
using MessageBoxHandler = std::function<QMessageBox::StandardButton(
    const std::string& text, QMessageBox::StandardButtons buttons)>;
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler);  // empty: real boxes again

// The title of every box: the program's name as the executable gives it, with a capital first
// letter ("tessary" -> "Tessary").
QString MessageBoxTitle();
