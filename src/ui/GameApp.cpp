/*
 * Runs the main dialog modally, with mainWindow pointing at it meanwhile.
 */
#include "ui/GameApp.h"

#include "ui/GameDlg.h"

bool CGameApp::InitInstance() {
    CGameDlg dialog;
    mainWindow = &dialog;
    dialog.DoModal();
    mainWindow = nullptr;
    return false;
}
