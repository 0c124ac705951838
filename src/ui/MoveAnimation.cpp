#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/Wait.h"
#include "rules/Sowing.h"
#include "ui/GameDlg.h"

namespace {

// The capture frame lasts two frames. A negative delay, possible from a hand-edited file,
// waits nothing; a delay near the 32-bit limit stays at the limit.
int Doubled(int32_t milliseconds) {
    const int64_t doubled = 2 * static_cast<int64_t>(milliseconds);
    return static_cast<int>(std::clamp<int64_t>(doubled, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The frames are drawn on the game's own counts, which a copy puts back before the real move;
// the frames never touch turn or delta.
void CGameDlg::AnimateMove(int32_t bin) {
    if (!boardPtr->IsLegalMove(bin)) return;
    int32_t counts[kPitCount];
    std::copy(std::begin(boardPtr->pits), std::end(boardPtr->pits), counts);
    BlinkSource(bin);
    highlightPit = bin;
    highlightActive = true;
    CaptureFrame(SowFrames(bin));
    binButtons[bin]->SetState(false);
    highlightActive = false;
    std::copy(std::begin(counts), std::end(counts), boardPtr->pits);
    enginePtr->DoMove(bin);
    RefreshBoard();
}

void CGameDlg::ShowFrame(int milliseconds) {
    RefreshBoard();
    WaitMilliseconds(milliseconds);
}

// Leaves the source pressed.
void CGameDlg::BlinkSource(int32_t bin) {
    for (const bool pressed : {true, false, true}) {
        binButtons[bin]->SetState(pressed);
        ShowFrame(animationDelay);
    }
}

// Drops the stones one frame each along the sowing walk; returns where the last one fell.
int CGameDlg::SowFrames(int32_t bin) {
    int32_t* pits = boardPtr->pits;
    int position = bin;
    for (int32_t left = pits[bin]; left > 0; --left) {
        position = NextSowingPosition(position, boardPtr->turn, boardPtr->skipOpponent);
        binButtons[position]->SetState(true);
        ++pits[position];
        --pits[bin];
        ShowFrame(animationDelay);
        binButtons[position]->SetState(false);
    }
    return position;
}

// A last stone alone in a bin of the mover's row takes the opposite bin, with the same test
// as the real move makes; the counts take the capture without a further frame.
void CGameDlg::CaptureFrame(int last) {
    int32_t* pits = boardPtr->pits;
    const int side = boardPtr->turn;
    const int store = StoreOf(side);
    if (!Captures(last, side, pits[last])) return;
    const int opposite = OppositeBin(last);
    binButtons[opposite]->SetState(true);
    if (boardPtr->takeStealer) binButtons[last]->SetState(true);
    ShowFrame(Doubled(animationDelay));
    pits[store] += pits[opposite];
    pits[opposite] = 0;
    if (boardPtr->takeStealer) {
        ++pits[store];
        --pits[last];
    }
    binButtons[last]->SetState(false);
    binButtons[opposite]->SetState(false);
}
