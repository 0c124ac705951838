#include "ui/GameDlg.h"

// The options and help windows are opened from here once they exist.
void CGameDlg::OnOptions() {}

void CGameDlg::OnAbout() {}
