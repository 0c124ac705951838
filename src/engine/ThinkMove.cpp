/*
 * Chooses the engine's move. Each root move is made, the position after it is searched with an
 * equal share of the search time, and the move is scored by the stones it gains plus the searched
 * value. With no randomness a best-scoring move is drawn at random; otherwise every score goes to
 * a weighted random choice, which is traced.
 */
#include <algorithm>

#include "engine/Clock.h"
#include "engine/MoveWeights.h"
#include "engine/Random.h"
#include "engine/TraceOutput.h"
#include "engine/WeightedChoice.h"
#include "rules/SearchEngine.h"

namespace {

struct RootMoves {
    int bins[kMaxRootMoves];
    int scores[kMaxRootMoves];
    int count = 0;
};

// The side's bins that hold stones, the one beside its own store first.
RootMoves ListRootMoves(const Board& board) {
    RootMoves root;
    for (int k = 5; k >= 0; --k) {
        const int bin = 7 * board.turn + k;
        if (board.pits[bin] != 0) root.bins[root.count++] = bin;
    }
    return root;
}

int WeightedPick(const RootMoves& root, int smallest, int randomness) {
    const MoveWeights weighed = WeighMoves(root.scores, root.count, smallest, randomness);
    WeightedChoice choice;
    choice.Resize(root.count);
    TraceLine line;
    line.Add("\n");
    for (int j = 0; j < root.count; ++j) {
        choice.SetWeight(j, weighed.weights[j]);
        line.Add("%d:+%d,x%d    ", root.bins[j], weighed.shiftedScores[j], weighed.weights[j]);
    }
    line.Add("\n");
    StandardTrace().Write(line.Text());
    return root.bins[choice.Pick()];
}

}  // namespace

int CSearchEngine::ThinkMove() {
    SeedRandom(ClockSeconds());
    RootMoves root = ListRootMoves(board);
    if (root.count == 0) return 0;

    const int side = board.turn;
    const int32_t fullTime = maxSearchTime;
    // Four root moves and 6000 ms give each search 1500 ms; the full time is restored after the
    // loop.
    maxSearchTime = fullTime / root.count;
    int smallest = 1000;
    int best = -1000;
    int ties[kMaxRootMoves];
    int tieCount = 0;
    for (int i = 0; i < root.count; ++i) {
        const int move = root.bins[i];
        const int myGain = DoMove(move);
        StandardTrace().Write(TraceLine().Add("\n%3d.%30s%d\n", historyCount, "..", move).Text());
        const int value = SearchPosition();
        // A move that keeps the turn is worth a point more than the continued position alone.
        const bool movesAgain = board.turn == side;
        // SearchPosition values the position for the side to move there, so its value is negated
        // when the turn has passed to the opponent.
        const int score = movesAgain ? myGain + value + 1 : myGain - value;
        StandardTrace().Write(
            TraceLine()
                .Add("ThinkMove(%d) = %d, myGain = %d\n", i, movesAgain ? value - 1 : value, myGain)
                .Text());
        UndoMove();

        root.scores[i] = score;
        smallest = std::min(smallest, score);
        // A higher score empties the tie list, so ties holds only the indices of the best score so
        // far.
        if (score > best) {
            best = score;
            tieCount = 0;
        }
        if (score == best) ties[tieCount++] = i;
    }
    maxSearchTime = fullTime;

    if (randomness == 0) return root.bins[ties[DrawRandom() % tieCount]];
    return WeightedPick(root, smallest, randomness);
}
