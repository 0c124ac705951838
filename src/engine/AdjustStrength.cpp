/*
 * Turns the person's lead in stored stones into a new search time and randomness for the engine.
 * The lead is zero unless one side is the person and the other the computer.
 */
#include "engine/AdjustStrength.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int32_t kMinimumTime = 100;

int PersonsLead(const Board& board, Player bottomPlayer, Player topPlayer) {
    if (bottomPlayer == Player::Human && topPlayer == Player::Computer)
        return board.pits[kBottomStore] - board.pits[kTopStore];
    if (bottomPlayer == Player::Computer && topPlayer == Player::Human)
        return board.pits[kTopStore] - board.pits[kBottomStore];
    return 0;
}

// Truncates toward zero, keeping values beyond the 32-bit range at its ends.
int32_t TruncateToInt32(double value) {
    return static_cast<int32_t>(std::clamp(value, double{INT32_MIN}, double{INT32_MAX}));
}

// A stone of lead is worth 50 seconds spread over the current time per move.
int32_t AdjustedTime(int32_t time, int lead) {
    const int32_t usable = time > 0 ? time : 50;
    // Example: time 1000 and lead 2 give factor 50, and 2 * 50 + 1000 = 1100; the result never
    // drops below 100.
    double factor = 50000.0 / usable;
    if (factor >= 1000.0) factor = 100.0;
    return std::max(kMinimumTime, TruncateToInt32(lead * factor + time));
}

int32_t AdjustedRandomness(int32_t randomness, int lead) {
    if (randomness < 1) randomness = 0;
    // Example: randomness 10 gives 9 with no lead (9.8 truncated), 8 with lead 4, and 11 with lead
    // -4.
    int32_t adjusted = TruncateToInt32(randomness - (1.5 * lead + 1.0) * 0.2);
    if (adjusted < 0) adjusted = 0;
    if (adjusted > 100) adjusted = 99;
    return adjusted;
}

}  // namespace

void AdjustStrength(CSearchEngine& engine, Player bottomPlayer, Player topPlayer) {
    const int lead = PersonsLead(engine.board, bottomPlayer, topPlayer);
    engine.maxSearchTime = AdjustedTime(engine.maxSearchTime, lead);
    engine.randomness = AdjustedRandomness(engine.randomness, lead);
}
