#include <string>

#include "platform/WindowsConstants.h"
#include "ui/GameDlg.h"
#include "ui/PitName.h"

void CGameDlg::RefreshBoard() {
    ShowPitCounts();
    ShowTurnLabels();
    if (busy && highlightActive) binButtons[highlightPit]->EnableWindow(false);
    ShowTotals();
    UpdateData(false);
}

// An empty bin or store is greyed; an enabled button is left alone.
void CGameDlg::ShowPitCounts() {
    for (int pit = 0; pit < kPitCount; ++pit) {
        CButton& button = *binButtons[pit];
        const int32_t count = boardPtr->pits[pit];
        button.SetWindowText(std::to_string(count));
        button.SetAccessibleName(PitAccessibleName(pit, count));
        if (count == 0) {
            button.EnableWindow(false);
        } else if (!button.IsWindowEnabled()) {
            button.EnableWindow(true);
        }
    }
}

// One label of the four shows whose move it is. The waiting label of a computer is painted at
// once, since the computer's search keeps the thread from painting it later. A player kind
// other than a person or the computer leaves the labels as they were.
void CGameDlg::ShowTurnLabels() {
    const int32_t side = boardPtr->turn;
    const int32_t kind = PlayerOfSide(side);
    if (kind != 0 && kind != 1) return;
    const CStatic* shown = kind == 0 ? (side == 0 ? &bottomYourMoveText : &topYourMoveText)
                                     : (side == 0 ? &bottomWaitText : &topWaitText);
    for (CStatic* label : {&bottomYourMoveText, &topWaitText, &bottomWaitText, &topYourMoveText}) {
        label->ShowWindow(label == shown ? SW_SHOW : SW_HIDE);
        if (kind == 1 && (label == &topWaitText || label == &bottomWaitText)) label->UpdateWindow();
    }
}

// The labels draw arrows; screen readers hear whose move it is in words.
void CGameDlg::NameTurnLabels() {
    topYourMoveText.SetAccessibleName("Top player to move");
    bottomYourMoveText.SetAccessibleName("Bottom player to move");
    topWaitText.SetAccessibleName("Top player to move: the computer");
    bottomWaitText.SetAccessibleName("Bottom player to move: the computer");
}

namespace {

// A bare number tells a screen reader nothing: its name says what it counts.
void ShowTotal(CStatic& label, const char* counts, int32_t total) {
    label.SetWindowText(std::to_string(total));
    label.SetAccessibleName(counts + std::to_string(total));
}

}  // namespace

void CGameDlg::ShowTotals() {
    ShowTotal(leftScoreText, "Top player's stones stored: ", leftScore);
    ShowTotal(rightScoreText, "Bottom player's stones stored: ", rightScore);
    ShowTotal(rightWinsText, "Bottom player's wins: ", rightWins);
    ShowTotal(leftWinsText, "Top player's wins: ", leftWins);
}
