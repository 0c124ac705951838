#pragma once

#include <string>

class QWidget;

// A control or window of a dialog: a thin handle on the widget made from its template.
class CWnd {
  public:
    CWnd() = default;
    virtual ~CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    void Attach(QWidget* widget) { widget_ = widget; }
    QWidget* Widget() const { return widget_; }
    bool IsBound() const { return widget_ != nullptr; }

    void ShowWindow(int showCommand);  // SW_SHOW or SW_HIDE
    bool IsWindowVisible() const;      // shown by its own state, whether or not its window is
    void EnableWindow(bool enable);
    bool IsWindowEnabled() const;
    void SetWindowText(const std::string& text);
    std::string GetWindowText() const;
    void SetFocus();
    void UpdateWindow();  // paints now, before the thread goes on to long work
    // What screen readers call the control, for controls whose text alone does not say it.
    void SetAccessibleName(const std::string& name);

  private:
    QWidget* widget_ = nullptr;
};
