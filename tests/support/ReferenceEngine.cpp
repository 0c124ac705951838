/*
 * Searches with negamax alpha-beta over DoMove and UndoMove, deepening one ply at a time until
 * maxDepth, until the principal variation stops growing, or until the deadline passes. Every 1024
 * nodes the clock is checked, and a passed deadline jumps back into SearchPosition. There the
 * abandoned line is undone and the value of the last finished iteration is returned. When a side
 * moves again its window and sign are kept; otherwise they are negated.
 */
#include "support/ReferenceEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Clock.h"

int32_t ReferenceEngine::DoMove(int32_t bin) {
    // The search pushes at most up to entry 198; nothing here may write past the table.
    if (historyCount >= 200) std::abort();
    const int32_t myGain = board.MakeMove(bin);
    history[historyCount].move = bin;
    for (int32_t i = 0; i < 14; ++i) history[historyCount].delta[i] = board.delta[i];
    historyCount += 1;
    ply += 1;
    return myGain;
}

void ReferenceEngine::UndoMove() {
    // With an empty history there is nothing to undo, and the call does nothing.
    if (historyCount == 0) return;
    historyCount -= 1;
    ply -= 1;
    const ReferenceHistoryEntry& entry = history[historyCount];
    // The turn comes back from the bin played: bins 7 and up belong to top.
    board.turn = entry.move >= 7 ? 1 : 0;
    // Subtracting the stored delta, which is the count after minus the count before, restores
    // every pit.
    for (int32_t i = 0; i < 14; ++i) board.pits[i] -= entry.delta[i];
}

int ReferenceEngine::Evaluate() const {
    const int32_t own = board.pits[ReferenceBoard::StoreOf(board.turn)];
    const int32_t opponent = board.pits[ReferenceBoard::StoreOf(1 - board.turn)];
    // Scores are from the side to move's view, and an ended game with equal stores scores -50.
    if (board.IsGameOver()) return own > opponent ? 50 : -50;
    return own - opponent;
}

int ReferenceEngine::AlphaBeta(int depth, int alpha, int beta) {
    int best = -1000;
    const int32_t side = board.turn;
    pvLength[ply] = ply;

    nodeCount += 1;
    if (nodeCount % 1024 == 0 && ClockMilliseconds() >= deadline) {
        aborted = true;
        abandonedAtPly = ply;
        std::longjmp(abortJump, 1);
    }

    // The cap at 199 keeps the index DoMove writes below 200.
    if (depth == 0 || ply >= 32 || historyCount >= 199 || board.IsGameOver()) return Evaluate();

    // Bins are tried from 5 down to 0, and the loop stops once best reaches beta.
    for (int k = 5; k >= 0 && best < beta; --k) {
        const int32_t m = 7 * side + k;
        if (board.pits[m] == 0) continue;
        if (best > alpha) alpha = best;
        DoMove(m);
        int v;
        // After a free move the same side moves again, so the child is searched with the same
        // window and without negation.
        if (board.turn == side) {
            v = AlphaBeta(depth - 1, alpha, beta);
        } else {
            v = -AlphaBeta(depth - 1, -beta, -alpha);
        }
        UndoMove();
        if (v > best) {
            best = v;
            // The row for this ply takes the move and then copies the child's line below it.
            pv[ply][ply] = m;
            for (int j = ply + 1; j < pvLength[ply + 1]; ++j) pv[ply][j] = pv[ply + 1][j];
            pvLength[ply] = pvLength[ply + 1];
        }
    }
    return best;
}

int ReferenceEngine::SearchPosition() {
    ply = 0;
    nodeCount = 0;
    aborted = false;
    // Written between setjmp and longjmp, read after the jump: they must not live in registers.
    volatile int result = -1000;
    volatile int previousLength = 0;
    if (board.IsGameOver()) return -1000;

    if (setjmp(abortJump) != 0) {
        while (ply > 0) UndoMove();
        return result;
    }
    searchStart = ClockMilliseconds();
    // A deadline beyond the clock's range never comes.
    deadline = static_cast<int32_t>(
        std::min<int64_t>(int64_t{searchStart} + maxSearchTime, int64_t{INT32_MAX}));
    for (int32_t p = 0; p < 33; ++p) {
        for (int32_t j = 0; j < 33; ++j) pv[p][j] = -1;
    }

    for (int depth = 1; depth <= maxDepth; ++depth) {
        const int value = AlphaBeta(depth, -1000, 1000);
        result = value;
        TraceIteration(depth, value);
        // The deepening stops when an iteration leaves the principal variation's length unchanged.
        if (pvLength[0] == previousLength) break;
        previousLength = pvLength[0];
    }
    return result;
}

void ReferenceEngine::TraceIteration(int depth, int value) const {
    const int32_t elapsed = ClockMilliseconds() - searchStart;
    // With 2345 ms elapsed this prints 2:34; under 10 ms it prints 1 hundredth.
    const int32_t hundredths = elapsed / 10 > 0 ? (elapsed / 10) % 100 : 1;
    std::printf("%3d.  %9d %4d:%2.2d %6d   ...", historyCount + depth, nodeCount, elapsed / 1000,
                hundredths, value);
    for (int32_t j = 0; j < pvLength[0]; ++j) std::printf(" %d", pv[0][j]);
    std::printf("\n");
}
