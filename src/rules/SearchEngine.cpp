#include "rules/SearchEngine.h"

#include <cstring>

CSearchEngine::CSearchEngine() {
    board.takeStealer = false;
    board.skipOpponent = true;
    board.ResetBoard();
    randomness = 0;
    maxSearchTime = 4000;
    maxDepth = 50;
    ResetEngine();
}

// A game longer than the table forgets its first move: game moves are never taken back, and
// the search itself stops pushing one entry short of the end.
void CSearchEngine::DropOldestEntry() {
    std::memmove(&history[0], &history[1], sizeof(HistoryEntry) * (kHistorySize - 1));
    --historyCount;
}

void CSearchEngine::ResetEngine() {
    historyCount = 0;
    board.ResetBoard();
    ply = 0;
}
