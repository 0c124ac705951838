#include "platform/WindowsConstants.h"
#include "settings/AboutDlg.h"
#include "settings/OptionsDlg.h"
#include "ui/GameDlg.h"

// The window works on copies, taken back only on OK. Whichever way it closed, a computer that
// is to move then moves at once, without the thinking note of ComputerTurn.
void CGameDlg::OnOptions() {
    COptionsDlg options(this);
    Settings settings = CurrentSettings();
    options.LoadSettings(settings);
    if (options.DoModal() == IDOK) {
        options.StoreSettings(settings);
        ApplySettings(settings);
    }

    if (PlayerOfSide(boardPtr->turn) != 1) return;
    RefreshBoard();
    Play(ChooseComputerMove());
}

void CGameDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}
