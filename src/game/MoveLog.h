#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/Player.h"
#include "rules/SearchEngine.h"

// Who plays each side: bottom, top.
using Players = std::array<Player, 2>;

// The moves of a game that a person may take back, and those taken back that may be made again.
// The positions are the engine's own: a move is taken back by its UndoMove and made again by its
// DoMove. One step back goes to the position before the last move of a person, with every
// computer move made after it; one step forward makes that person's move again and the computer's
// moves that followed it. Only moves made since the last Clear count, and as far back as the
// engine's history reaches.
class MoveLog {
  public:
    // Nothing made so far can be taken back or made again.
    void Clear();
    // A move was made in play: it can be taken back, and what was taken back is gone.
    void Made();
    // A person's move cut short before it was made: a step forward makes it, and nothing taken
    // back before it.
    void CutShort(int32_t bin);

    bool CanTakeBack(const CSearchEngine& engine, const Players& players) const;
    bool CanForward() const { return !takenBack_.empty(); }
    // Each does nothing when it cannot.
    void TakeBack(CSearchEngine& engine, const Players& players);
    void Forward(CSearchEngine& engine, const Players& players);

  private:
    int32_t made_ = 0;                // moves at the end of the engine's history that count
    std::vector<int32_t> takenBack_;  // the bins, the one taken back last at the end
};
