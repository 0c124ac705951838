#pragma once

#include "rules/Board.h"
#include "rules/SearchEngine.h"

// Sets a differential case's position and limits on an engine, the plain reference or the one
// under test, with junk in the deltas that a search must set before it reads them and game records
// that it must leave alone. `Case` has a board, a history count, a depth and a time limit.
template <class Engine, class Case>
void PrepareCase(Engine& engine, const Case& c) {
    for (int i = 0; i < kPitCount; ++i) {
        engine.board.pits[i] = c.board.pits[i];
        engine.board.delta[i] = 1000 + i;
    }
    engine.board.turn = c.board.turn;
    engine.board.takeStealer = c.board.takeStealer;
    engine.board.skipOpponent = c.board.skipOpponent;
    for (int e = 0; e < kHistorySize; ++e) {
        engine.history[e].move = e % 13;
        for (int i = 0; i < kPitCount; ++i) engine.history[e].delta[i] = e * kPitCount + i;
    }
    engine.historyCount = c.historyCount;
    engine.maxDepth = c.maxDepth;
    engine.maxSearchTime = c.maxSearchTime;
}
