#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/WeightedChoice.h"
#include "rules/SearchEngine.h"

namespace {

constexpr int kMaxRootMoves = 6;
constexpr double kWeightLimit = 32767.0;  // the picker draws below the C runtime's RAND_MAX
constexpr double kLargestWeight = 2147483647.0;

struct RootMoves {
    int bins[kMaxRootMoves];
    int scores[kMaxRootMoves];
    int count = 0;
};

// pow(base, sqrt(score)) as a whole weight of at least 1. A weight too large for 32 bits keeps
// the largest value rather than wrapping, so a winning move stays the likeliest.
double MoveWeight(double base, int shiftedScore) {
    const double w = std::pow(base, std::sqrt(static_cast<double>(shiftedScore)));
    if (!(w < kLargestWeight)) return kLargestWeight;
    return std::max(1.0, std::trunc(w));
}

int WeightedPick(const RootMoves& root, int smallest, double base) {
    const int shift = smallest < 1 ? 2 - smallest : 1;

    double weights[kMaxRootMoves];
    double sum = 1.0;
    for (int i = 0; i < root.count; ++i) {
        weights[i] = MoveWeight(base, root.scores[i] + shift);
        sum += weights[i];
    }
    if (sum > kWeightLimit) {
        for (int i = 0; i < root.count; ++i) weights[i] = weights[i] * kWeightLimit / sum;
    }

    WeightedChoice choice;
    choice.Resize(root.count);
    std::printf("\n");
    for (int j = 0; j < root.count; ++j) {
        const int w = static_cast<int>(weights[j]);
        choice.SetWeight(j, w);
        std::printf("%d:+%d,x%d    ", root.bins[j], root.scores[j] + shift, w);
    }
    std::printf("\n");
    return root.bins[choice.Pick()];
}

}  // namespace

int CSearchEngine::ThinkMove() {
    SeedRandom(ClockSeconds());
    const double spare = 100.0 - randomness;
    const double base = spare > 0 ? std::sqrt(spare) : 1.0;

    RootMoves root;
    const int side = board.turn;
    for (int k = 5; k >= 0; --k) {
        if (board.pits[7 * side + k] != 0) root.bins[root.count++] = 7 * side + k;
    }
    if (root.count == 0) return 0;

    const int32_t fullTime = maxSearchTime;
    maxSearchTime = fullTime / root.count;
    int smallest = 1000;
    int best = -1000;
    int ties[kMaxRootMoves];
    int tieCount = 0;
    for (int i = 0; i < root.count; ++i) {
        const int move = root.bins[i];
        const int myGain = DoMove(move);
        std::printf("\n%3d.%30s%d\n", historyCount, "..", move);
        const int value = SearchPosition();
        // A move that keeps the turn is worth a point more than the continued position alone.
        const bool movesAgain = board.turn == side;
        const int score = movesAgain ? myGain + value + 1 : myGain - value;
        std::printf("ThinkMove(%d) = %d, myGain = %d\n", i, movesAgain ? value - 1 : value, myGain);
        UndoMove();

        root.scores[i] = score;
        smallest = std::min(smallest, score);
        if (score > best) {
            best = score;
            tieCount = 0;
        }
        if (score == best) ties[tieCount++] = i;
    }
    maxSearchTime = fullTime;

    if (randomness == 0) return root.bins[ties[DrawRandom() % tieCount]];
    return WeightedPick(root, smallest, base);
}
