#pragma once

#include <csetjmp>
#include <cstdint>

#include "rules/Board.h"
#include "rules/HistoryEntry.h"

constexpr int kHistorySize = 200;
constexpr int kMaxPly = 32;  // a node at this ply is a leaf; pv has one row more

// The rule options and search settings a new engine plays with, which are also the settings
// file's defaults for them.
constexpr bool kDefaultTakeStealer = false;
constexpr bool kDefaultSkipOpponent = true;
constexpr int32_t kDefaultRandomness = 0;        // percent
constexpr int32_t kDefaultMaxSearchTime = 4000;  // milliseconds

// What the game and the computer player share: the position, the move history that makes and
// takes back moves for both, the search settings and the state of a running search.
class CSearchEngine {
  public:
    CSearchEngine();

    // Makes a legal move and records it; returns the move's gain as MakeMove reports it.
    int32_t DoMove(int32_t bin);
    // Takes back the most recent recorded move: afterwards pits and turn are exactly as before
    // that move was made. Does nothing when the history is empty. delta is left alone.
    void UndoMove();
    // Empty history, start position, bottom to move; options and search settings stay.
    void ResetEngine();

    // Value of the current position for the side to move, by iterative deepening under the
    // deadline. Board and history are as on entry when it returns; ply is 0.
    int SearchPosition();
    // Fail-soft negamax: when the true value v is <= alpha the result r satisfies v <= r <= alpha,
    // when v >= beta then beta <= r <= v, otherwise r == v. Never returns once the deadline
    // abandons the search: control goes back to SearchPosition through abortJump, with the moves
    // of the line being searched made and recorded for UndoMove to take back.
    int AlphaBeta(int depth, int alpha, int beta);
    // Leaf value for the side to move: +-50 when the game is over, else the store difference.
    int Evaluate() const;

    // The bin the computer plays for the side to move, or 0 when that side has no stones.
    int ThinkMove();

    HistoryEntry history[kHistorySize];
    int32_t maxDepth;
    int32_t maxSearchTime;  // milliseconds
    int32_t ply;
    int32_t pv[kMaxPly + 1][kMaxPly + 1];
    int32_t pvLength[kMaxPly + 1];
    int32_t randomness;  // percent
    int32_t historyCount;
    int32_t searchStart;
    int32_t deadline;
    int32_t nodeCount;
    std::jmp_buf abortJump;
    bool aborted;
    Board board;

  private:
    void DropOldestEntry();
};
