#pragma once

#include <cstddef>

// Notifications a control sends to its dialog.
enum class Notification {
    Clicked,     // a button was clicked
    SelEndOk,    // an item of a combo box's list was chosen
    EditChange,  // the text of an edit changed
};

// One row of a dialog's message map: which handler a control's notification calls.
template <class Dialog>
struct MessageMapEntry {
    int id;
    Notification code;
    void (*handler)(Dialog&);
};

// Calls the handler of the first row that matches; false when no row does.
template <class Dialog, std::size_t N>
bool DispatchCommand(Dialog& dialog, const MessageMapEntry<Dialog> (&map)[N], int id,
                     Notification code) {
    for (const MessageMapEntry<Dialog>& entry : map) {
        if (entry.id == id && entry.code == code) {
            entry.handler(dialog);
            return true;
        }
    }
    return false;
}
