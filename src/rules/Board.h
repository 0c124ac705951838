#pragma once

#include <cstdint>
#include <cstdlib>

#include "rules/BoardGeometry.h"
#include "rules/PitVector.h"
#include "rules/SowingTable.h"

// A move of fewer stones than a lap, worked out from the position before anything changes.
struct ShortMove {
    const SowingStep* step;
    int32_t captured;  // stones taken from the bin opposite the last one
    int32_t stealer;   // 1 when takeStealer puts the capturing stone into the store too
};

// The whole position of a game, with the two rule options and the change made by the last move.
struct Board {
    int32_t pits[kPitCount];
    int32_t delta[kPitCount];  // count after minus count before, for the most recent MakeMove
    int32_t turn;              // 0 bottom, 1 top
    bool takeStealer;          // a capture also puts the capturing stone into the store
    bool skipOpponent;         // sowing passes over the opponent's store

    // Sows the stones of `bin` for the side to move and returns how many of them were dropped
    // into the mover's store while sowing (plus the capturing stone when takeStealer moves it).
    // An illegal move ends the process with exit status 1 before anything changes.
    int32_t MakeMove(int32_t bin);

    bool IsLegalMove(int32_t bin) const;

    // True as soon as either row of six bins is empty; stores and turn are not looked at.
    bool IsGameOver() const;

    // Start position, bottom to move, delta cleared; the rule options stay as they are.
    void ResetBoard();

  private:
    // The search makes its own, known-legal moves without the test, and values a move whose
    // position it does not need without making it.
    friend class CSearchEngine;

    // MakeMove without the legality test: `bin` still belongs to the side to move.
    int32_t Sow(int32_t bin);
    bool IsShortMove(int32_t bin) const { return pits[bin] < LapLength(skipOpponent); }
    // For a legal bin that IsShortMove.
    ShortMove PlanShortMove(int32_t bin) const;
    // The same for the position `from`, where `step` is the bin's ShortSowing.
    static ShortMove PlanShortMove(const int32_t (&from)[kPitCount], const SowingStep& step,
                                   bool takeStealer);
    // Sows a move planned on the position `from`, which this board holds or held before another
    // move of the same side was made on it; the move's change goes to `change`, which MakeMove
    // makes delta. `side` is the mover, which the caller has at hand. Returns the move's gain.
    int32_t ApplyShortMove(int32_t side, const ShortMove& move, const int32_t (&from)[kPitCount],
                           int32_t (&change)[kPitCount]);
    // `values` + the capture's change of a move by `side`, for `values` already holding the
    // sowing's change.
    static void AddCapture(int32_t (&values)[kPitCount], int32_t side, const ShortMove& move);
    // Writes the change of a planned move to `out` without making it.
    static void WriteChange(int32_t (&out)[kPitCount], int32_t bin, const ShortMove& move);
    // Moves of a lap or more: every position of the walk gets `laps` stones on top of `step`.
    int32_t SowLaps(int32_t bin, int32_t laps, const SowingStep& step);
    // The last stone fell into the empty bin `last` of the mover: it takes the opposite bin.
    int32_t Capture(int last);
};

// Inline, as are the steps below it: the search makes its moves with those steps.
inline int32_t Board::MakeMove(int32_t bin) {
    if (!IsLegalMove(bin)) std::exit(1);
    return Sow(bin);
}

inline ShortMove Board::PlanShortMove(int32_t bin) const {
    return PlanShortMove(pits, ShortSowing(skipOpponent, bin, pits[bin]), takeStealer);
}

// Without branches: whether a move captures is as hard to foresee as a coin toss.
inline ShortMove Board::PlanShortMove(const int32_t (&from)[kPitCount], const SowingStep& step,
                                      bool takeStealer) {
    // The last stone captures when it falls into an empty bin of the mover's row. A walk short
    // of a lap drops one stone on each position it passes, so that bin was empty before.
    const int32_t captures =
        static_cast<int32_t>(step.endsOnOwnBin) & static_cast<int32_t>(from[step.last] == 0);
    const int32_t opposite = from[step.opposite] + step.oppositeChange;
    return {&step, opposite & -captures, captures & static_cast<int32_t>(takeStealer)};
}

inline void Board::AddCapture(int32_t (&values)[kPitCount], int32_t side, const ShortMove& move) {
    const int last = move.step->last;
    values[StoreOf(side)] += move.captured + move.stealer;
    values[OppositeBin(last)] -= move.captured;
    values[last] -= move.stealer;
}

inline void Board::WriteChange(int32_t (&out)[kPitCount], int32_t bin, const ShortMove& move) {
    PitVector::Load(move.step->delta).Store(out);
    if (move.captured != 0 || move.stealer != 0) AddCapture(out, SideOf(bin), move);
}

inline int32_t Board::Sow(int32_t bin) {
    if (!IsShortMove(bin)) {
        const int lap = LapLength(skipOpponent);
        const SowingStep& step = ShortSowing(skipOpponent, bin, pits[bin] % lap);
        int32_t myGain = SowLaps(bin, pits[bin] / lap, step);
        if (step.freeMove) return myGain;
        if (step.endsOnOwnBin && pits[step.last] == 1) myGain += Capture(step.last);
        turn = 1 - turn;
        return myGain;
    }

    return ApplyShortMove(turn, PlanShortMove(bin), pits, delta);
}

inline int32_t Board::ApplyShortMove(int32_t side, const ShortMove& move,
                                     const int32_t (&from)[kPitCount],
                                     int32_t (&change)[kPitCount]) {
    const SowingStep& step = *move.step;
    const PitVector sown = PitVector::Load(step.delta);
    (PitVector::Load(from) + sown).Store(pits);
    sown.Store(change);
    // Only a capture changes anything after the sowing; a free move never captures.
    if (move.captured != 0 || move.stealer != 0) {
        AddCapture(change, side, move);
        AddCapture(pits, side, move);
    }
    // Set rather than flipped, so that a position's siblings can be made over one another.
    turn = side ^ static_cast<int32_t>(!step.freeMove);
    return step.delta[StoreOf(side)] + move.stealer;
}

inline int32_t Board::Capture(int last) {
    const int ownStore = StoreOf(turn);
    const int opposite = OppositeBin(last);
    const int32_t captured = pits[opposite];
    pits[ownStore] += captured;
    delta[ownStore] += captured;
    delta[opposite] -= captured;
    pits[opposite] = 0;
    if (!takeStealer) return 0;
    ++pits[ownStore];
    ++delta[ownStore];
    --pits[last];
    --delta[last];
    return 1;
}

inline bool Board::IsLegalMove(int32_t bin) const {
    return SideOf(bin) == turn && bin != kBottomStore && bin != kTopStore && pits[bin] != 0;
}

inline bool Board::IsGameOver() const {
    const int32_t bottomRow = pits[0] | pits[1] | pits[2] | pits[3] | pits[4] | pits[5];
    const int32_t topRow = pits[7] | pits[8] | pits[9] | pits[10] | pits[11] | pits[12];
    return bottomRow == 0 || topRow == 0;
}
