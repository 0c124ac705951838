#include "platform/DataExchange.h"

#include <QLineEdit>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/MessageBox.h"
#include "platform/WindowsConstants.h"

namespace {

constexpr const char* kNotAnInteger = "Please enter an integer.";

// A signed decimal integer with blanks allowed around it, within 32 bits.
std::optional<int32_t> ParseInteger(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return {};
    while (std::isspace(static_cast<unsigned char>(*end))) ++end;
    if (*end != '\0') return {};
    return static_cast<int32_t>(value);
}

CWnd* ControlOf(CDataExchange* dx, int id) {
    return dx->HasFailed() ? nullptr : dx->dialog->GetDlgItem(id);
}

// The refused edit gets the focus with its text selected, ready to be typed over.
void Refuse(CDataExchange* dx, CWnd& edit) {
    ShowMessageBox(kNotAnInteger, QMessageBox::Ok);
    edit.SetFocus();
    if (auto* line = qobject_cast<QLineEdit*>(edit.Widget())) line->selectAll();
    dx->Fail();
}

}  // namespace

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.IsBound()) return;
    if (CWnd* item = ControlOf(dx, id)) control.Attach(item->Widget());
}

void DDX_Text(CDataExchange* dx, int id, int32_t& value) {
    CWnd* edit = ControlOf(dx, id);
    if (edit == nullptr) return;
    if (!dx->saveAndValidate) {
        edit->SetWindowText(std::to_string(value));
        return;
    }
    const std::optional<int32_t> parsed = ParseInteger(edit->GetWindowText());
    if (parsed) {
        value = *parsed;
    } else {
        Refuse(dx, *edit);
    }
}

// Any non-zero value shows as checked: the flags it carries count every non-zero as on.
void DDX_Check(CDataExchange* dx, int id, int32_t& value) {
    auto* box = dynamic_cast<CButton*>(ControlOf(dx, id));
    if (box == nullptr) return;
    if (dx->saveAndValidate) {
        value = box->GetCheck();
    } else {
        box->SetCheck(value != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
}
