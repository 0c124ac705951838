#include <string>
#include <utility>

#include "platform/WindowsConstants.h"
#include "ui/GameDlg.h"
#include "ui/PitName.h"
#include "ui/TurnLabel.h"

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
// once, since the computer's search keeps the thread from painting it later.
void CGameDlg::ShowTurnLabels() {
    const TurnLabel turnLabel = TurnLabelFor(boardPtr->turn, PlayerOfSide(boardPtr->turn));
    if (turnLabel == TurnLabel::kNone) return;
    const std::pair<CStatic*, TurnLabel> labels[] = {
        {&bottomYourMoveText, TurnLabel::kBottomYourMove},
        {&topWaitText, TurnLabel::kTopWait},
        {&bottomWaitText, TurnLabel::kBottomWait},
        {&topYourMoveText, TurnLabel::kTopYourMove},
    };
    const bool computer = turnLabel == TurnLabel::kTopWait || turnLabel == TurnLabel::kBottomWait;
    for (const auto& [label, which] : labels) {
        label->ShowWindow(which == turnLabel ? SW_SHOW : SW_HIDE);
        if (computer && (label == &topWaitText || label == &bottomWaitText)) label->UpdateWindow();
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
