#pragma once

class CDialog;

// The application object: a program defines exactly one, global, and runs itself from
// InitInstance once the QApplication exists.
class CWinApp {
  public:
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Runs the program; true would ask for a message loop of the application's own.
    virtual bool InitInstance() = 0;

    CDialog* mainWindow = nullptr;  // the main window while the program runs
};

CWinApp* AfxGetApp();  // the application object, or nullptr in a program without one
