#include "rules/SearchEngine.h"

#include <cstring>

CSearchEngine::CSearchEngine() {
    board.takeStealer = kDefaultTakeStealer;
    board.skipOpponent = kDefaultSkipOpponent;
    board.ResetBoard();
    randomness = kDefaultRandomness;
    maxSearchTime = kDefaultMaxSearchTime;
    maxDepth = 50;
    ResetEngine();
}

int32_t CSearchEngine::DoMove(int32_t bin) {
    const int32_t myGain = board.MakeMove(bin);
    if (historyCount == kHistorySize) DropOldestEntry();
    HistoryEntry& entry = history[historyCount];
    entry.move = bin;
    std::memcpy(entry.delta, board.delta, sizeof entry.delta);
    ++historyCount;
    ++ply;
    return myGain;
}

// A game longer than the table forgets its first move: game moves are never taken back, and
// the search itself stops pushing one entry short of the end.
void CSearchEngine::DropOldestEntry() {
    std::memmove(&history[0], &history[1], sizeof(HistoryEntry) * (kHistorySize - 1));
    --historyCount;
}

void CSearchEngine::UndoMove() {
    if (historyCount == 0) return;
    --historyCount;
    --ply;
    const HistoryEntry& entry = history[historyCount];
    board.turn = SideOf(entry.move);
    for (int i = 0; i < kPitCount; ++i) board.pits[i] -= entry.delta[i];
}

void CSearchEngine::ResetEngine() {
    historyCount = 0;
    board.ResetBoard();
    ply = 0;
}
