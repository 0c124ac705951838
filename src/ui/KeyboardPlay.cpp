#include "ui/GameDlg.h"
#include "ui/PitName.h"

// A digit key does what a click on that bin's button does: nothing when the bin is empty (its
// button is disabled), and the game flow's own answer on the computer's turn.
bool CGameDlg::OnKeyDown(int key) {
    if (key < '1' || key > '6') return false;
    binButtons[BinOfNumber(boardPtr->turn, key - '0')]->Click();
    return true;
}
