#pragma once

#include <functional>
#include <string>

// Shows a modal message box with the buttons of `type` (MB_OK, MB_YESNO, MB_YESNOCANCEL) and
// returns the answer (IDOK, IDYES, IDNO or IDCANCEL). No icon; the help context is not used.
int AfxMessageBox(const std::string& text, unsigned type = 0, unsigned helpContext = 0);

// Every message box goes through this handler when one is set: tests answer boxes with it.
using MessageBoxHandler = std::function<int(const std::string& text, unsigned type)>;
void SetMessageBoxHandlerForTesting(MessageBoxHandler handler);  // empty: real boxes again
