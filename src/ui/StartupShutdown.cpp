#include "platform/PaintDC.h"
#include "platform/WindowsConstants.h"
#include "ui/GameDlg.h"

// Returns false: the focus is set here.
bool CGameDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    NameTurnLabels();
    SetIcon(icon, true);
    SetIcon(icon, false);
    LoadSettings();
    for (CButton* button : binButtons) {
        button->ShowWindow(SW_SHOW);
        button->UpdateWindow();
    }
    RefreshBoard();
    ComputerTurn();
    aboutButton.SetFocus();
    return false;
}

// A minimised window shows its icon in the middle of its client area.
bool CGameDlg::OnPaint() {
    if (!IsIconic()) return false;
    CPaintDC dc(*this);
    dc.EraseIconBackground();
    const CRect client = GetClientRect();
    const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, icon);
    return true;
}

HICON CGameDlg::OnQueryDragIcon() const {
    return icon;
}

// The window stays open when the settings question is cancelled or the file cannot be
// written and the person keeps the window.
void CGameDlg::OnClose() {
    if (!SaveSettings()) return;
    CDialog::OnClose();
}

void CGameDlg::OnExit() {
    closeConfirmed = true;
    OnClose();
    if (closeConfirmed) EndDialog(0);
}
