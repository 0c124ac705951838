#include <cstdint>

#include "engine/AdjustStrength.h"
#include "platform/MessageBox.h"
#include "platform/Wait.h"
#include "platform/WindowsConstants.h"
#include "ui/GameDlg.h"
#include "ui/PitName.h"

namespace {

constexpr const char* kFinishedQuestion =
    "The game is finished.\n Would you like to play another one?";
constexpr const char* kTopPlayersTurn =
    "You are trying to use the wrong bin.\nIt's top-player's turn.";
constexpr const char* kBottomPlayersTurn =
    "You are trying to use the wrong bin.\nIt's bottom-player's turn.";
constexpr const char* kDraw = "It's a draw.\n\nPlay again?";

// The result message by the winning side (0 bottom, 1 top) and the pairing of the players.
enum Pairing { kPersonBelowComputer, kComputerBelowPerson, kOtherPairing };

constexpr const char* kWinMessages[2][3] = {
    {
        "Congratulations. You win!\n\nWant to play another one?\nI'll get you this time.",
        "Hahaa.. you lose!\n\nWould you like to try your luck again?   ",
        "Player <bottom> won!    \n\nPlay again?",
    },
    {
        "Hahahaa.. you lost to my blind alpha-beta search!\n\nMaybe you should go and play "
        "with \nweaker players, and not waste my time  here. ;)\n\nPlay again?",
        "Congratulations. You are the great winner.!\n\nLet's play again, and see how I crush "
        "you this time.?",
        "Player <top> won!    \n\nAnother game?",
    },
};

Pairing PairingOf(int32_t bottomPlayer, int32_t topPlayer) {
    if (bottomPlayer == 0 && topPlayer == 1) return kPersonBelowComputer;
    if (bottomPlayer == 1 && topPlayer == 0) return kComputerBelowPerson;
    return kOtherPairing;
}

// Totals read from a hand-edited file may sit at the edge of 32 bits: they wrap around as
// the counters of two's-complement machines do, instead of overflowing.
void AddTo(int32_t& total, int32_t amount) {
    total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(amount));
}

}  // namespace

// After a finished game a click asks for a new one; on No it does nothing more, on Yes the
// bin is tried in the new game.
void CGameDlg::Play(int32_t bin) {
    if (gameOver) {
        if (AfxMessageBox(kFinishedQuestion, MB_YESNO, 0) != IDYES) return;
        NewGame();
    }
    if (SideOf(bin) != boardPtr->turn) {
        AfxMessageBox(bin < 7 ? kTopPlayersTurn : kBottomPlayersTurn, MB_OK, 0);
        return;
    }
    RefreshBoard();
    if (busy) return;
    // A bin chosen before a new game began (the options window's choice after the end of a
    // game) may hold no stones now; it cannot be played.
    if (!boardPtr->IsLegalMove(bin)) return;
    const int32_t mover = boardPtr->turn;
    if (animate != 0) {
        busy = true;
        AnimateMove(bin);
        busy = false;
    } else {
        enginePtr->DoMove(bin);
        RefreshBoard();
    }
    if (PlayerOfSide(mover) == 1) Announce(PitPlaceName(bin));
    if (autoAdjust) AdjustStrength();
    if (!boardPtr->IsGameOver()) {
        ComputerTurn();
        return;
    }
    EndOfGame();
}

// The stones left in a row are not counted anywhere.
void CGameDlg::EndOfGame() {
    AddTo(leftScore, boardPtr->pits[kTopStore]);
    AddTo(rightScore, boardPtr->pits[kBottomStore]);
    gameOver = true;
    if (AfxMessageBox(CountResult(), MB_YESNO, 0) == IDYES) NewGame();
    RefreshBoard();
}

// Counts the win of the side with more stones stored and gives the message for it.
const char* CGameDlg::CountResult() {
    const int32_t bottom = boardPtr->pits[kBottomStore];
    const int32_t top = boardPtr->pits[kTopStore];
    if (bottom == top) return kDraw;
    const int winner = bottom > top ? 0 : 1;
    AddTo(winner == 0 ? rightWins : leftWins, 1);
    return kWinMessages[winner][PairingOf(bottomPlayer, topPlayer)];
}

// The search runs on a worker thread so that the window keeps painting; the person's clicks
// and keys are dropped meanwhile.
int32_t CGameDlg::ChooseComputerMove() {
    int32_t bin = 0;
    RunWhilePainting([this, &bin] { bin = enginePtr->ThinkMove(); });
    return bin;
}

void CGameDlg::ComputerTurn() {
    if (PlayerOfSide(boardPtr->turn) != 1) return;
    ShowCommandButtons(SW_HIDE);
    thinkingText.ShowWindow(SW_SHOW);
    thinkingText.UpdateWindow();
    Play(ChooseComputerMove());
    ShowCommandButtons(SW_SHOW);
    thinkingText.ShowWindow(SW_HIDE);
}

// Hiding the focused button would hand the focus along to the next one, and so on to Exit,
// where a Space would end the program and a screen reader would say "Exit": the focus is put
// aside while the buttons are hidden, and comes back with them.
void CGameDlg::ShowCommandButtons(int showCommand) {
    if (showCommand == SW_HIDE && newButton.IsWindowVisible()) {
        focusBeforeThinking = GetFocus();
        ClearFocus();
    }
    newButton.ShowWindow(showCommand);
    optionsButton.ShowWindow(showCommand);
    aboutButton.ShowWindow(showCommand);
    exitButton.ShowWindow(showCommand);
    if (showCommand == SW_SHOW) RestoreFocus();
}

// A bin that the move emptied can no longer hold the focus; the first command button takes it.
void CGameDlg::RestoreFocus() {
    CWnd* control = focusBeforeThinking;
    focusBeforeThinking = nullptr;
    if (control == nullptr) return;
    if (control->IsWindowVisible() && control->IsWindowEnabled()) {
        control->SetFocus();
    } else {
        newButton.SetFocus();
    }
}

void CGameDlg::NewGame() {
    if (busy) return;
    gameOver = false;
    enginePtr->ResetEngine();
    if (switchFirstOnNew != 0) {
        whoGoesFirst = 1 - whoGoesFirst;
        boardPtr->turn = whoGoesFirst;
    }
    RefreshBoard();
    ComputerTurn();
    RefreshBoard();
}

void CGameDlg::AdjustStrength() {
    ::AdjustStrength(*enginePtr, bottomPlayer, topPlayer);
}
