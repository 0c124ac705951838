#pragma once

#include <QMessageBox>
#include <functional>
#include <string>

using MessageBoxAnswer = std::function<void(QMessageBox::StandardButton)>;

// Opens a message box without an icon, modal to `owner`'s window, with `buttons` (Ok, Yes|No or
// Yes|No|Cancel), and returns at once. When the box closes, `answered` gets the button chosen,
// from the event loop; a box closed without a button answers as its Cancel, No or Ok button.
// Nothing is answered once `owner` is gone.
void OpenMessageBox(QWidget* owner, const std::string& text, QMessageBox::StandardButtons buttons,
                    MessageBoxAnswer answered);

// Every message box goes through this handler while one is set: tests answer boxes with it. It
// is asked when the box would open; its answer comes from the event loop, as a person's would.
using MessageBoxHandler = std::function<QMessageBox::StandardButton(
    const std::string& text, QMessageBox::StandardButtons buttons)>;
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler);  // empty: real boxes again

// The title of every box: the program's name as the executable gives it, with a capital first
// letter ("tessary" -> "Tessary").
QString MessageBoxTitle();
