#pragma once

#include "platform/WinApp.h"

// The program: runs the main window as a modal dialog until it ends.
class CGameApp : public CWinApp {
  public:
    // Always false: the program ends when the main window has ended.
    bool InitInstance() override;
};
