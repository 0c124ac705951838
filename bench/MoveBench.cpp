#include <benchmark/benchmark.h>

#include <memory>

#include "FixedGames.h"
#include "rules/SearchEngine.h"

namespace {

// The counter shows the time per move (or per pair of operations): one over the rate.
benchmark::Counter TimePer(int count) {
    return benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

bool EndsAsRecorded(const Board& board, const FixedGame& game) {
    return board.pits[kBottomStore] == game.bottomStore && board.pits[kTopStore] == game.topStore;
}

// Replays a whole game with MakeMove, from a copy of the start position each time.
void BM_MakeMove(benchmark::State& state, const FixedGame& game) {
    Board start;
    start.takeStealer = game.takeStealer;
    start.skipOpponent = game.skipOpponent;
    start.ResetBoard();
    Board board = start;
    for (auto _ : state) {
        board = start;
        for (int i = 0; i < game.moveCount; ++i) {
            benchmark::DoNotOptimize(board.MakeMove(game.moves[i]));
        }
        benchmark::ClobberMemory();
    }
    if (!EndsAsRecorded(board, game)) state.SkipWithError("the game ended differently");
    state.counters["time/move"] = TimePer(game.moveCount);
}
BENCHMARK_CAPTURE(BM_MakeMove, RuleDefaultGame, kRuleDefaultGame);
BENCHMARK_CAPTURE(BM_MakeMove, StealerNoSkipGame, kStealerNoSkipGame);

// Plays a whole game with DoMove and takes it all back with UndoMove.
void BM_DoUndoMove(benchmark::State& state, const FixedGame& game) {
    auto engine = std::make_unique<CSearchEngine>();
    engine->board.takeStealer = game.takeStealer;
    engine->board.skipOpponent = game.skipOpponent;
    bool replayed = true;
    for (auto _ : state) {
        for (int i = 0; i < game.moveCount; ++i) {
            benchmark::DoNotOptimize(engine->DoMove(game.moves[i]));
        }
        replayed = replayed && EndsAsRecorded(engine->board, game);
        for (int i = 0; i < game.moveCount; ++i) engine->UndoMove();
        benchmark::ClobberMemory();
    }
    if (!replayed || engine->historyCount != 0) state.SkipWithError("the replay went wrong");
    state.counters["time/pair"] = TimePer(game.moveCount);
}
BENCHMARK_CAPTURE(BM_DoUndoMove, RuleDefaultGame, kRuleDefaultGame);
BENCHMARK_CAPTURE(BM_DoUndoMove, StealerNoSkipGame, kStealerNoSkipGame);

}  // namespace
