/*
 * Chooses the move at the root. Each legal bin is played, searched with SearchPosition on an equal
 * share of the time, scored from the mover's view, and undone. With randomness 0, one of the
 * best-scoring moves is drawn uniformly. Otherwise each move gets the weight pow(sqrt(100 -
 * randomness), sqrt(shifted score)), and one move is drawn by weight, so lower randomness favours
 * higher scores more strongly.
 */
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "support/ReferenceEngine.h"

// The move choice written out step by step, with its own weighted picker; it shares only the
// clock and the random generator with the program.

namespace {

struct ReferenceWeightedChoice {
    int32_t weightCount = 0;
    int32_t weights[6];

    void Resize(int n) {
        weightCount = n;
        for (int i = 0; i < n; ++i) weights[i] = 1;
    }
    void SetWeight(int index, int w) {
        if (weightCount > 0 && index >= 0 && index <= weightCount - 1) {
            weights[index] = w > 0 ? w : 0;
        }
    }
    int Pick() const {
        if (weightCount <= 0) return 0;
        int64_t total = 0;
        for (int i = 0; i < weightCount; ++i) total = total + weights[i];
        // The draw comes before the single-move check, so the generator advances once per Pick
        // even when there is only one choice.
        const int64_t r = DrawRandom() % total;
        if (weightCount == 1) return 0;
        int64_t partial = 0;
        for (int j = 0; j < weightCount; ++j) {
            partial = partial + weights[j];
            // Returns the first index whose running total exceeds r: with weights 3 and 1, r from
            // 0 to 2 picks 0 and r equal to 3 picks 1.
            if (partial > r) return j;
        }
        return weightCount - 1;
    }
};

// pow(base, sqrt(score)) truncated toward zero; a power beyond the 32-bit range keeps the
// largest 32-bit value, and a weight below 1 becomes 1.
int32_t ReferenceWeight(double base, int32_t shiftedScore) {
    // For example, randomness 25 gives a base of sqrt(75); with a shifted score of 4 the power is
    // 75.
    const double power = std::pow(base, std::sqrt(static_cast<double>(shiftedScore)));
    int32_t w;
    if (power >= 2147483647.0 || std::isnan(power)) {
        w = 2147483647;
    } else {
        w = static_cast<int32_t>(power);
    }
    if (w < 1) w = 1;
    return w;
}

}  // namespace

int ReferenceEngine::ThinkMove() {
    // The generator is reseeded from the clock's seconds on every call.
    SeedRandom(ClockSeconds());
    double base = 1.0;
    // A randomness of 100 or more leaves the base at 1, so every weight becomes 1.
    if (100.0 - randomness > 0) base = std::sqrt(100.0 - randomness);

    int32_t rootMoves[6];
    int32_t count = 0;
    for (int32_t k = 5; k >= 0; --k) {
        const int32_t bin = 7 * board.turn + k;
        if (board.pits[bin] != 0) {
            rootMoves[count] = bin;
            count = count + 1;
        }
    }
    if (count == 0) return 0;

    const int32_t keptTime = maxSearchTime;
    // Each root move gets an equal share: 4000 ms over 5 moves gives 800 ms each.
    maxSearchTime = keptTime / count;
    int32_t scores[6];
    int32_t smallest = 1000;
    int32_t best = -1000;
    int32_t ties[6];
    int32_t tieCount = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t m = rootMoves[i];
        const int32_t mover = board.turn;
        const int32_t myGain = DoMove(m);
        std::printf("\n%3d.%30s%d\n", historyCount, "..", m);
        const int value = SearchPosition();
        int32_t score;
        int shown;
        // When the opponent moves next, the value is from the opponent's view and is subtracted;
        // after a free move it is the mover's own value and is added, plus 1.
        if (board.turn != mover) {
            score = myGain - value;
            shown = value;
        } else {
            score = myGain + value + 1;
            shown = value - 1;
        }
        std::printf("ThinkMove(%d) = %d, myGain = %d\n", i, shown, myGain);
        UndoMove();
        scores[i] = score;
        if (score < smallest) smallest = score;
        if (score > best) {
            best = score;
            ties[0] = i;
            tieCount = 1;
        } else if (score == best) {
            ties[tieCount] = i;
            tieCount = tieCount + 1;
        }
    }
    maxSearchTime = keptTime;

    // Ties among the best scores are broken uniformly by the generator.
    if (randomness == 0) return rootMoves[ties[DrawRandom() % tieCount]];

    // The shift lifts every score to at least 2 before the square root: a smallest score of -3
    // gives a shift of 5, so -3 becomes 2.
    const int32_t shift = smallest < 1 ? 2 - smallest : 1;
    double weights[6];
    double sum = 1.0;
    for (int32_t i = 0; i < count; ++i) {
        scores[i] = scores[i] + shift;
        weights[i] = ReferenceWeight(base, scores[i]);
        sum = sum + weights[i];
    }
    // Weights are scaled so their total stays under 32767. A scaled weight below 1 truncates to 0,
    // and that move can then never be picked.
    if (sum > 32767.0) {
        for (int32_t i = 0; i < count; ++i) weights[i] = weights[i] * 32767.0 / sum;
    }
    ReferenceWeightedChoice choice;
    choice.Resize(count);
    std::printf("\n");
    for (int32_t j = 0; j < count; ++j) {
        const int32_t wj = static_cast<int32_t>(weights[j]);
        choice.SetWeight(j, wj);
        std::printf("%d:+%d,x%d    ", rootMoves[j], scores[j], wj);
    }
    std::printf("\n");
    return rootMoves[choice.Pick()];
}
