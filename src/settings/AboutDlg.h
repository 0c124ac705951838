#pragma once

#include "platform/Controls.h"
#include "platform/Dialog.h"

// The help window: the rules of the game and notes on the program, one line per list entry.
class CAboutDlg : public CDialog {
  public:
    explicit CAboutDlg(CDialog* parent = nullptr);

    CListBox helpList;

    // Binds the list, names it for screen readers and fills it; run once, towards the controls,
    // as the window initialises.
    void DoDataExchange(CDataExchange* dx) override;
};
