#include "platform/WindowsConstants.h"
#include "settings/AboutDlg.h"
#include "settings/OptionsDlg.h"
#include "ui/GameDlg.h"

namespace {

void FillOptions(COptionsDlg& options, const CGameDlg& window) {
    options.topIsComputer = window.topPlayer;
    options.bottomIsComputer = window.bottomPlayer;
    options.randomness = window.enginePtr->randomness;
    options.switchFirstOnNew = window.switchFirstOnNew;
    options.maxSearchTime = window.enginePtr->maxSearchTime;
    options.animate = window.animate;
    options.animationDelay = window.animationDelay;
    options.autoAdjust = window.autoAdjust ? 1 : 0;
    options.takeStealer = window.boardPtr->takeStealer ? 1 : 0;
    options.skipOpponent = window.boardPtr->skipOpponent ? 1 : 0;
}

void TakeOptions(const COptionsDlg& options, CGameDlg& window) {
    window.topPlayer = options.topIsComputer;
    window.bottomPlayer = options.bottomIsComputer;
    window.enginePtr->randomness = options.randomness;
    window.switchFirstOnNew = options.switchFirstOnNew;
    window.enginePtr->maxSearchTime = options.maxSearchTime;
    window.animate = options.animate;
    window.animationDelay = options.animationDelay;
    window.autoAdjust = options.autoAdjust != 0;
    window.boardPtr->takeStealer = options.takeStealer != 0;
    window.boardPtr->skipOpponent = options.skipOpponent != 0;
}

}  // namespace

// The window works on copies, taken back only on OK. Whichever way it closed, a computer that
// is to move then moves at once, without the thinking note of ComputerTurn.
void CGameDlg::OnOptions() {
    COptionsDlg options(this);
    FillOptions(options, *this);
    if (options.DoModal() == IDOK) TakeOptions(options, *this);

    if (PlayerOfSide(boardPtr->turn) != 1) return;
    RefreshBoard();
    Play(ChooseComputerMove());
}

void CGameDlg::OnAbout() {
    CAboutDlg about(this);
    about.DoModal();
}
