#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DialogTemplate.h"
#include "platform/Icon.h"
#include "platform/MessageMap.h"
#include "platform/Rect.h"
#include "platform/Wnd.h"

class CDataExchange;
class QEventLoop;
class QWidget;
class DialogWidget;
class TemplateControls;

// A dialog made from a template: each control becomes a widget placed in dialog units of the
// template's font, and its notifications reach OnCommand.
class CDialog {
  public:
    explicit CDialog(const DialogTemplate& dialogTemplate, CDialog* parent = nullptr);
    virtual ~CDialog();
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Creates the window, runs OnInitDialog, shows it and runs it modally until EndDialog.
    // Returns the code given to EndDialog. A dialog object runs at most once.
    int DoModal();
    // Creates the window, runs OnInitDialog and shows it, without a modal loop of its own (a
    // test drives the window through the application's event loop).
    void Create();
    void EndDialog(int result);
    // Runs `handler` later from the event loop as a handler of its own, once the running
    // handlers have returned and a close request held meanwhile has been handled; it is
    // dropped when the dialog has ended by then.
    void PostHandler(std::function<void()> handler);
    // A close request of the window waits for the running handler to return.
    bool CloseRequestWaiting() const;
    // The Escape key was pressed while input was dropped during the running handler; the key
    // itself is gone, the handler may still act on it.
    bool EscapeWasDropped() const;

    // The control with this id, or nullptr; valid once the window exists. Buttons, check boxes
    // and radio buttons are CButton, edits CEdit, combo boxes CComboBox, lists CListBox, the
    // rest CStatic; GetDlgItemAs gives nullptr for another class.
    CWnd* GetDlgItem(int id);
    template <class Control>
    Control* GetDlgItemAs(int id) {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    const CWnd* GetDlgItem(int id) const;
    // The control that has the keyboard focus, or nullptr when none of this window's has it.
    CWnd* GetFocus();
    // Takes the keyboard focus from whichever control has it, as SetFocus(NULL) does.
    void ClearFocus();
    // Tells screen readers `text` on behalf of the window, as a notice that needs no focus:
    // it becomes the window's accessible description, and an alert is raised for it.
    void Announce(const std::string& text);
    // Runs DoDataExchange; false when a value was refused. Control notifications caused by the
    // exchange itself are not sent.
    bool UpdateData(bool saveAndValidate = true);

    QWidget* Widget() const;
    const DialogTemplate& Template() const { return template_; }

    bool IsIconic() const;  // the window is minimised
    bool IsWindowVisible() const;
    CRect GetClientRect() const;
    void SetIcon(HICON icon, bool bigIcon);  // the window has one icon for both sizes

    // Tests drive a modal dialog through this hook: it runs for every modal dialog once the
    // dialog is shown and its modal loop is running. Empty: no hook.
    static void SetModalHookForTesting(std::function<void(CDialog&)> hook);

    // Handlers of the window's own events; public so that the widget can reach them.
    virtual bool OnInitDialog();  // base: UpdateData(false); returns true
    virtual void DoDataExchange(CDataExchange* dx);
    virtual bool OnCommand(int id, Notification code);  // base: IDOK -> OnOK, IDCANCEL -> OnCancel
    virtual void OnOK();                   // base: UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel();               // base: EndDialog(IDCANCEL); also the Escape key
    virtual void OnClose();                // the close request; base: OnCancel() (see .cpp)
    virtual void OnShowWindow(bool show);  // base: nothing
    // A key that neither the focused control nor the window's own keys used; true when
    // handled. Base: false. Digits and letters come as their character ('1', 'A'), as virtual
    // key codes do.
    virtual bool OnKeyDown(int key);
    virtual bool OnPaint();  // true when it painted; false: the default painting

  private:
    void MakeWindow();
    void Initialise();

    const DialogTemplate& template_;
    CDialog* parent_;
    std::unique_ptr<DialogWidget> widget_;
    std::unique_ptr<TemplateControls> layout_;
    std::vector<std::unique_ptr<CWnd>> controls_;  // handles for GetDlgItem, by template order
    QEventLoop* modalLoop_ = nullptr;
    bool ended_ = false;
    int result_ = 0;
};
