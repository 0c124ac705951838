#pragma once

#include <string>

#include "platform/Wnd.h"

class CStatic : public CWnd {};

class CEdit : public CWnd {};

class CButton : public CWnd {
  public:
    void SetState(bool pressed);  // the pressed look, as while held down by the mouse
    bool GetState() const;
    void SetCheck(int check);  // BST_CHECKED or BST_UNCHECKED
    int GetCheck() const;
    // Clicks the button as the mouse does (BM_CLICK): a disabled or hidden button ignores it.
    void Click();
};

class CComboBox : public CWnd {
  public:
    int GetCount() const;
    int GetCurSel() const;  // -1 when nothing is selected
    std::string GetLBText(int index) const;
};

class CListBox : public CWnd {
  public:
    int AddString(const std::string& text);  // returns the index of the new line
    int GetCount() const;
    std::string GetText(int index) const;
};
