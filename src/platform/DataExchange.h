#pragma once

#include <cstdint>

class CDialog;
class CWnd;

// One exchange between a dialog's members and its controls, in either direction. A refused
// value stops the exchange: every later DDX_ call of the same exchange does nothing.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : dialog(dialog), saveAndValidate(saveAndValidate) {}

    void Fail() { failed = true; }
    bool HasFailed() const { return failed; }

    CDialog* const dialog;
    const bool saveAndValidate;  // true: controls to members; false: members to controls

  private:
    bool failed = false;
};

// Binds `control` to the dialog's control `id` (the first time only).
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// A signed integer as the text of an edit. Text that is not a 32-bit integer is refused with
// a message box, the focus goes to the edit, and the exchange stops.
void DDX_Text(CDataExchange* dx, int id, int32_t& value);
// A check box's state as 0 or 1.
void DDX_Check(CDataExchange* dx, int id, int32_t& value);
