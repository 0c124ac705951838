#include <cstdint>

#include "engine/AdjustStrength.h"
#include "platform/MessageBox.h"
#include "platform/Wait.h"
#include "platform/WindowsConstants.h"
#include "ui/GameDlg.h"
#include "ui/GameResult.h"
#include "ui/PitName.h"

namespace {

constexpr const char* kFinishedQuestion =
    "The game is finished.\n Would you like to play another one?";
constexpr const char* kTopPlayersTurn =
    "You are trying to use the wrong bin.\nIt's top-player's turn.";
constexpr const char* kBottomPlayersTurn =
    "You are trying to use the wrong bin.\nIt's bottom-player's turn.";
// Totals read from a hand-edited file may sit at the edge of 32 bits: they wrap around as
// the counters of two's-complement machines do, instead of overflowing.
void AddTo(int32_t& total, int32_t amount) {
    total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(amount));
}

}  // namespace

// After a finished game a click asks for a new one; on No it does nothing more, on Yes the
// bin is tried in the new game.
void CGameDlg::Play(int32_t bin) {
    // A click that slips in while the computer's next turn waits in the event loop is dropped,
    // as it is while the computer thinks.
    if (computerTurnPosted_) return;
    if (gameOver) {
        if (ShowMessageBox(kFinishedQuestion, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
            return;
        // The computer's opening moves come before the bin is tried, whatever happens.
        const bool wasKeptInPlace = turnsKeptInPlace_;
        turnsKeptInPlace_ = true;
        NewGame();
        turnsKeptInPlace_ = wasKeptInPlace;
    }
    if (SideOf(bin) != boardPtr->turn) {
        ShowMessageBox(bin < 7 ? kTopPlayersTurn : kBottomPlayersTurn, QMessageBox::Ok);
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
    if (ShowMessageBox(CountResult(), QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
        NewGame();
    RefreshBoard();
}

// Counts the win of the side with more stones stored and gives the message for it.
const char* CGameDlg::CountResult() {
    const GameResult result = ResultOfGame(boardPtr->pits[kBottomStore], boardPtr->pits[kTopStore],
                                           bottomPlayer, topPlayer);
    if (result.winner >= 0) AddTo(result.winner == 0 ? rightWins : leftWins, 1);
    return result.message;
}

// The search runs on a worker thread so that the window keeps painting; the person's clicks
// and keys are dropped meanwhile.
int32_t CGameDlg::ChooseComputerMove() {
    int32_t bin = 0;
    RunWhilePainting([this, &bin] { bin = enginePtr->ThinkMove(); });
    return bin;
}

// A turn asked for while the computer's turns are running is played by their loop once the
// current move has returned, so that a run of computer moves, and the games that follow one
// another after a Yes, never nest.
void CGameDlg::ComputerTurn() {
    if (PlayerOfSide(boardPtr->turn) != 1) return;
    if (computerTurnsRunning_) {
        computerTurnDue_ = true;
        return;
    }
    RunComputerTurns();
}

// The command buttons stay hidden and the thinking note shown from the first turn to the last,
// also while the next turn waits in the event loop.
void CGameDlg::RunComputerTurns() {
    computerTurnsRunning_ = true;
    do {
        computerTurnDue_ = false;
        ShowCommandButtons(SW_HIDE);
        thinkingText.ShowWindow(SW_SHOW);
        thinkingText.UpdateWindow();
        Play(ChooseComputerMove());
    } while (computerTurnDue_ && !StopsBeforeNextComputerTurn());
    computerTurnsRunning_ = false;
    if (computerTurnPosted_) return;
    ShowCommandButtons(SW_SHOW);
    thinkingText.ShowWindow(SW_HIDE);
}

// Between two turns the program is not thinking. A close request or an Escape that came while
// it thought acts there when the computers play on without end: at every turn between two
// computers, else before a new game; a run that a person's move ends keeps the request until
// then, and drops the Escape as it drops every key. A run of games begun while the window
// initialises goes on once the window shows, after its first game. True when the loop of turns
// stops here.
bool CGameDlg::StopsBeforeNextComputerTurn() {
    if (turnsKeptInPlace_) return false;
    const bool newGame = enginePtr->historyCount == 0;
    const bool endless = newGame || (bottomPlayer == 1 && topPlayer == 1);
    if (endless && EscapeWasDropped()) {
        OnCancel();
        return true;
    }
    const bool closeWaiting = endless && CloseRequestWaiting();
    if (!closeWaiting && !(newGame && !IsWindowVisible())) return false;
    computerTurnPosted_ = true;
    PostHandler([this] {
        computerTurnPosted_ = false;
        if (PlayerOfSide(boardPtr->turn) == 1) {
            RunComputerTurns();
            return;
        }
        ShowCommandButtons(SW_SHOW);
        thinkingText.ShowWindow(SW_HIDE);
    });
    return true;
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
