#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/Clock.h"
#include "engine/PackedSide.h"
#include "engine/PlainSearch.h"
#include "engine/SearchLimits.h"
#include "engine/TraceOutput.h"
#include "engine/TreeSearch.h"
#include "rules/SearchEngine.h"

namespace {

// Value for the side to move that leads by `lead` stones in the stores.
int LeafValue(int32_t lead, bool gameOver) {
    if (gameOver) return lead > 0 ? kWinValue : -kWinValue;
    return lead;
}

void TraceIteration(const CSearchEngine& engine, int depth, int value) {
    const int32_t elapsed = ClockMilliseconds() - engine.searchStart;
    const int32_t hundredths = elapsed / 10 > 0 ? (elapsed / 10) % 100 : 1;
    TraceLine line;
    line.Add("%3d.  %9d %4d:%2.2d %6d   ...", engine.historyCount + depth, engine.nodeCount,
             elapsed / 1000, hundredths, value);
    for (int j = 0; j < engine.pvLength[0]; ++j) line.Add(" %d", engine.pv[0][j]);
    line.Add("\n");
    StandardTrace().Write(line.Text());
}

}  // namespace

int CSearchEngine::Evaluate() const {
    const int32_t bottomLead = board.pits[kBottomStore] - board.pits[kTopStore];
    return LeafValue(board.turn == 0 ? bottomLead : -bottomLead, board.IsGameOver());
}

int CSearchEngine::AlphaBeta(int depth, int alpha, int beta) {
    pvLength[ply] = ply;
    const uint32_t nodes = static_cast<uint32_t>(nodeCount) + 1u;
    nodeCount = static_cast<int32_t>(nodes);
    if (nodes % kClockInterval == 0 && SearchMustStop(*this)) {
        aborted = true;
        std::longjmp(abortJump, 1);
    }
    if (depth == 0 || ply >= kMaxPly || historyCount >= kHistorySize - 1 || board.IsGameOver()) {
        return Evaluate();
    }
    // The packed search passes here once per call of a search or a caller, never at its own
    // nodes, so the tests cost it nothing. It takes for granted that a node's first child is
    // searched and becomes its best so far, which a window that no value can enter denies.
    if (!packed_side::Fits(board.pits) || alpha >= kInfinity || beta <= -kInfinity) {
        return SearchPlainly(*this, depth, alpha, beta);
    }
    return SearchTree(*this, depth, alpha, beta);
}

int CSearchEngine::SearchPosition() {
    ply = 0;
    nodeCount = 0;
    aborted = false;
    // Read back after a longjmp, so they must live in memory rather than in registers.
    volatile int result = -kInfinity;
    volatile int previousLength = 0;
    if (board.IsGameOver()) return -kInfinity;

    if (setjmp(abortJump) != 0) {
        while (ply > 0 && historyCount > 0) UndoMove();
        return result;
    }
    searchStart = ClockMilliseconds();
    deadline =
        static_cast<int32_t>(std::min<int64_t>(int64_t{searchStart} + maxSearchTime, INT32_MAX));
    std::fill(&pv[0][0], &pv[0][0] + sizeof pv / sizeof pv[0][0], -1);

    for (int depth = 1; depth <= maxDepth; ++depth) {
        const int value = AlphaBeta(depth, -kInfinity, kInfinity);
        result = value;
        TraceIteration(*this, depth, value);
        if (pvLength[0] == previousLength) break;
        previousLength = pvLength[0];
    }
    return result;
}
