#pragma once

#include <cstdint>
#include <memory>

// Draws an index with probability proportional to its integer weight.
class WeightedChoice {
  public:
    // Drops the current weights; n > 0 gives n weights of 1.
    void Resize(int n);
    // Negative weights count as 0; an index outside the table changes nothing.
    void SetWeight(int index, int w);
    // Draws once (unless there are no weights) and returns the chosen index; the caller keeps
    // the total weight above 0.
    int Pick() const;

    int32_t weightCount = 0;
    std::unique_ptr<int32_t[]> weights;
};
