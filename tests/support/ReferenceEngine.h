#pragma once

#include <csetjmp>
#include <cstdint>

#include "support/ReferenceBoard.h"

struct ReferenceHistoryEntry {
    int32_t move;
    int32_t delta[14];
};

// The move history, the search and the move choice written out plainly: every node makes its
// moves with DoMove and takes them back with UndoMove on its own history, and the deadline
// abandons the search with a jump. Fields keep the names of the program's engine, so the two can be
// compared.
struct ReferenceEngine {
    ReferenceHistoryEntry history[200];
    int32_t maxDepth = 50;
    int32_t maxSearchTime = 4000;
    int32_t ply = 0;
    int32_t pv[33][33];
    int32_t pvLength[33];
    int32_t randomness = 0;
    int32_t historyCount = 0;
    int32_t searchStart;
    int32_t deadline;
    int32_t nodeCount;
    std::jmp_buf abortJump;
    bool aborted;
    ReferenceBoard board;
    // Not in the program: the ply of the node that found the deadline passed, so that a test
    // knows how many records above historyCount the abandoned line had written.
    int32_t abandonedAtPly = 0;

    int32_t DoMove(int32_t bin);
    void UndoMove();
    int Evaluate() const;
    int AlphaBeta(int depth, int alpha, int beta);
    int SearchPosition();
    // The move choice, in ReferenceThinkMove.cpp.
    int ThinkMove();

  private:
    void TraceIteration(int depth, int value) const;
};
