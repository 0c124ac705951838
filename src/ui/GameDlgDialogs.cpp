#include "ui/AboutDialog.h"
#include "ui/GameDlg.h"
#include "ui/OptionsDialog.h"

// The window works on copies, taken back only on OK. Whichever way it closed, a computer that
// is to move then moves at once, without the thinking note of ComputerTurn.
void CGameDlg::OnOptions() {
    OptionsDialog options(CurrentSettings(), Widget());
    if (options.exec() == QDialog::Accepted) ApplySettings(options.settings());

    if (PlayerOfSide(boardPtr->turn) != 1) return;
    RefreshBoard();
    Play(ChooseComputerMove());
}

void CGameDlg::OnAbout() {
    AboutDialog about(Widget());
    about.exec();
}
