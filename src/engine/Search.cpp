#include <algorithm>
#include <cstdio>

#include "engine/Clock.h"
#include "rules/SearchEngine.h"

namespace {

constexpr int kInfinity = 1000;
constexpr int kWinValue = 50;
constexpr int32_t kClockInterval = 1024;  // nodes between two readings of the clock

}  // namespace

int CSearchEngine::Evaluate() const {
    const int side = board.turn;
    const int32_t difference = board.pits[StoreOf(side)] - board.pits[StoreOf(1 - side)];
    if (board.IsGameOver()) return difference > 0 ? kWinValue : -kWinValue;
    return difference;
}

// Counts the node and, every kClockInterval nodes, abandons the search once the deadline is
// reached. The frames between here and SearchPosition hold nothing that needs releasing.
void CSearchEngine::CountNode() {
    nodeCount = static_cast<int32_t>(static_cast<uint32_t>(nodeCount) + 1u);
    if (nodeCount % kClockInterval == 0 && ClockMilliseconds() >= deadline) {
        aborted = true;
        std::longjmp(abortJump, 1);
    }
}

int CSearchEngine::AlphaBeta(int depth, int alpha, int beta) {
    int best = -kInfinity;
    const int side = board.turn;
    pvLength[ply] = ply;
    CountNode();
    if (depth == 0 || ply >= kMaxPly || historyCount >= kHistorySize - 1 || board.IsGameOver()) {
        return Evaluate();
    }
    // Bins from the one beside the side's own store to the farthest.
    for (int k = 5; k >= 0 && best < beta; --k) {
        const int move = 7 * side + k;
        if (board.pits[move] == 0) continue;
        if (best > alpha) alpha = best;
        DoMove(move);
        // A free move continues the same side's turn: same window, no change of sign.
        const int value = board.turn == side ? AlphaBeta(depth - 1, alpha, beta)
                                             : -AlphaBeta(depth - 1, -beta, -alpha);
        UndoMove();
        if (value > best) {
            best = value;
            pv[ply][ply] = move;
            for (int j = ply + 1; j < pvLength[ply + 1]; ++j) pv[ply][j] = pv[ply + 1][j];
            pvLength[ply] = pvLength[ply + 1];
        }
    }
    return best;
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
    deadline = static_cast<int32_t>(
        std::min<int64_t>(int64_t{searchStart} + maxSearchTime, INT32_MAX));
    std::fill(&pv[0][0], &pv[0][0] + sizeof pv / sizeof pv[0][0], -1);

    for (int depth = 1; depth <= maxDepth; ++depth) {
        const int value = AlphaBeta(depth, -kInfinity, kInfinity);
        result = value;
        TraceIteration(depth, value);
        if (pvLength[0] == previousLength) break;
        previousLength = pvLength[0];
    }
    return result;
}

void CSearchEngine::TraceIteration(int depth, int value) const {
    const int32_t elapsed = ClockMilliseconds() - searchStart;
    const int32_t hundredths = elapsed / 10 > 0 ? (elapsed / 10) % 100 : 1;
    std::printf("%3d.  %9d %4d:%2.2d %6d   ...", historyCount + depth, nodeCount, elapsed / 1000,
                hundredths, value);
    for (int j = 0; j < pvLength[0]; ++j) std::printf(" %d", pv[0][j]);
    std::printf("\n");
}
