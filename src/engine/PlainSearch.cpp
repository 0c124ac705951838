/*
 * Values a node by making each of the side's moves in turn, from the bin beside its store down.
 * Each child is valued with AlphaBeta, and the best child's move and line are kept in pv's row for
 * this ply.
 */
#include "engine/PlainSearch.h"

#include "engine/SearchLimits.h"
#include "rules/SearchEngine.h"

int SearchPlainly(CSearchEngine& engine, int depth, int alpha, int beta) {
    const int side = engine.board.turn;
    const int ply = engine.ply;
    int best = -kInfinity;
    for (int k = 5; k >= 0 && best < beta; --k) {
        const int move = 7 * side + k;
        if (engine.board.pits[move] == 0) continue;
        if (best > alpha) alpha = best;
        engine.DoMove(move);
        // A move that keeps the turn is searched with the same window and value; otherwise the
        // window is negated and swapped, and the value negated.
        const int value = engine.board.turn == side ? engine.AlphaBeta(depth - 1, alpha, beta)
                                                    : -engine.AlphaBeta(depth - 1, -beta, -alpha);
        engine.UndoMove();
        if (value > best) {
            best = value;
            engine.pv[ply][ply] = move;
            // The child's line runs from ply + 1 to pvLength[ply + 1] and follows this move in the
            // row.
            for (int j = ply + 1; j < engine.pvLength[ply + 1]; ++j) {
                engine.pv[ply][j] = engine.pv[ply + 1][j];
            }
            engine.pvLength[ply] = engine.pvLength[ply + 1];
        }
    }
    return best;
}
