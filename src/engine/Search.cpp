#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

#include "engine/Clock.h"
#include "rules/SearchEngine.h"

namespace {

constexpr int kInfinity = 1000;
constexpr int kWinValue = 50;
constexpr int32_t kClockInterval = 1024;  // nodes between two readings of the clock

// Value for the side to move that leads by `lead` stones in the stores.
int LeafValue(int32_t lead, bool gameOver) {
    if (gameOver) return lead > 0 ? kWinValue : -kWinValue;
    return lead;
}

// The value, for the side making it, of the leaf after `move` from a position where that side
// leads by `lead` stones in the stores and has `ownRow` and the opponent `opponentRow` stones
// in their bins.
int ShortLeafValue(const ShortMove& move, int32_t lead, int32_t ownRow, int32_t opponentRow) {
    const SowingStep& step = *move.step;
    const int32_t newLead = lead + step.storeLeadChange + move.captured + move.stealer;
    const bool gameOver = ownRow + step.ownRowChange - move.stealer == 0 ||
                          opponentRow + step.opponentRowChange - move.captured == 0;
    // Before the end, the lead is worth the same whichever side is to move at the leaf.
    if (!gameOver) return newLead;
    // A free move leaves the same side to move; otherwise the leaf is the opponent's.
    return step.freeMove ? LeafValue(newLead, true) : -LeafValue(-newLead, true);
}

// Bit k is set when the side's bin k holds stones.
unsigned NonEmptyBins(const PitVector& pits, int side) {
    return (pits.NonZeroPositions() >> (7 * side)) & 0x3fu;
}

// Takes the highest bin out of `bins`: a side's bins are tried from the one beside its own
// store to the farthest.
int TakeHighestBin(unsigned& bins) {
    const int k = std::bit_width(bins) - 1;
    bins &= ~(1u << k);
    return k;
}

int32_t RowSum(const int32_t (&pits)[kPitCount], int side) {
    int32_t sum = 0;
    for (int k = 0; k < 6; ++k) sum += pits[7 * side + k];
    return sum;
}

}  // namespace

int CSearchEngine::Evaluate() const {
    const int32_t bottomLead = board.pits[kBottomStore] - board.pits[kTopStore];
    return LeafValue(board.turn == 0 ? bottomLead : -bottomLead, board.IsGameOver());
}

int CSearchEngine::AlphaBeta(int depth, int alpha, int beta) {
    pvLength[ply] = ply;
    if (CountNode()) Abandon(ply);
    if (depth == 0 || ply >= kMaxPly || historyCount >= kHistorySize - 1 || board.IsGameOver()) {
        return Evaluate();
    }
    // Below the root, each node leaves the board to whichever move was made last: the next move
    // is made over it from a copy. So the position is taken back here, once.
    const PitVector root = PitVector::Load(board.pits);
    const int32_t side = board.turn;
    // The depth left falls by one a ply, and the pv and history fill by one a ply.
    leafParentPly = std::min({ply + depth - 1, kMaxPly - 1, kHistorySize - 2 - historyCount + ply});
    const int value = SearchBelow(alpha, beta, ply, {RowSum(board.pits, 0), RowSum(board.pits, 1)});
    root.Store(board.pits);
    board.turn = side;
    return value;
}

// Counts a node; true when it is one on which the clock is read and the deadline has come.
inline bool CSearchEngine::CountNode() {
    nodeCount = static_cast<int32_t>(static_cast<uint32_t>(nodeCount) + 1u);
    return nodeCount % kClockInterval == 0 && ClockMilliseconds() >= deadline;
}

// True when the clock is to be read at one of the next `count` nodes counted.
inline bool CSearchEngine::ClockReadWithin(uint32_t count) const {
    return static_cast<uint32_t>(nodeCount) % kClockInterval + count >= kClockInterval;
}

// The frames between here and SearchPosition hold nothing that needs releasing.
void CSearchEngine::Abandon(int atPly) {
    historyCount = HistoryIndex(atPly);
    ply = atPly;
    aborted = true;
    std::longjmp(abortJump, 1);
}

inline CSearchEngine::RowCounts CSearchEngine::RowCounts::After(int side,
                                                                const ShortMove& move) const {
    const int32_t own = move.step->ownRowChange - move.stealer;
    const int32_t opponent = move.step->opponentRowChange - move.captured;
    // The side changes from node to node, too often for a branch on it to be foreseen.
    const int32_t swap = (own ^ opponent) & -side;
    return {bottom + (own ^ swap), top + (opponent ^ swap)};
}

// A node's children are all leaves when the depth or the tables leave no room below them.
inline bool CSearchEngine::ChildrenAreLeaves(int atPly) const {
    return atPly >= leafParentPly;
}

// DoMove for the search of `move` by `side` from the position `before`, which the board holds or
// held until a sibling of this move was made on it: the move is legal and its record, which goes to
// `entry`, fits the history.
inline CSearchEngine::RowCounts CSearchEngine::MakeSearchMove(int32_t move, int32_t side,
                                                              const int32_t (&before)[kPitCount],
                                                              HistoryEntry& entry, RowCounts rows) {
    entry.move = move;
    const int32_t stones = before[move];
    if (stones >= LapLength(board.skipOpponent)) {
        // Sow works on the board, which may still hold a sibling of this move.
        board.turn = side;
        PitVector::Load(before).Store(board.pits);
        board.Sow(move);
        PitVector::Load(board.delta).Store(entry.delta);
        return {RowSum(board.pits, 0), RowSum(board.pits, 1)};
    }
    const ShortMove plan = Board::PlanShortMove(
        before, ShortSowing(board.skipOpponent, move, stones), board.takeStealer);
    // board.delta is left to the caller: below this move, the next move made overwrites it.
    board.ApplyShortMove(side, plan, before, entry.delta);
    return rows.After(side, plan);
}

// The moves of a node that is not a leaf itself.
inline int CSearchEngine::SearchBelow(int alpha, int beta, int atPly, RowCounts rows) {
    if (ChildrenAreLeaves(atPly)) return SearchLeafMoves(beta, atPly, rows);
    return SearchMoves(alpha, beta, atPly, rows);
}

// The inner node of AlphaBeta: tries the side's moves and keeps the best line below them.
int CSearchEngine::SearchMoves(int alpha, int beta, int atPly, RowCounts rows) {
    int best = -kInfinity;
    const int side = board.turn;
    const int childPly = atPly + 1;
    HistoryEntry& entry = history[HistoryIndex(atPly)];
    // Each move is made from this copy, straight over the one tried before it.
    int32_t before[kPitCount];
    const PitVector position = PitVector::Load(board.pits);
    position.Store(before);
    for (unsigned bins = NonEmptyBins(position, side); bins != 0 && best < beta;) {
        const int move = 7 * side + TakeHighestBin(bins);
        if (best > alpha) alpha = best;
        const RowCounts childRows = MakeSearchMove(move, side, before, entry, rows);
        pvLength[childPly] = childPly;
        if (CountNode()) {
            PitVector::Load(entry.delta).Store(board.delta);
            Abandon(childPly);
        }
        // A free move continues the same side's turn: same window, no change of sign.
        const bool sameSide = board.turn == side;
        int value;
        if (childRows.AnyEmpty()) {
            PitVector::Load(entry.delta).Store(board.delta);
            value = sameSide ? Evaluate() : -Evaluate();
        } else if (sameSide) {
            value = SearchBelow(alpha, beta, childPly, childRows);
        } else {
            value = -SearchBelow(-beta, -alpha, childPly, childRows);
        }
        if (value > best) {
            best = value;
            pv[atPly][atPly] = move;
            const int32_t end = pvLength[childPly];
            for (int j = childPly; j < end; ++j) pv[atPly][j] = pv[childPly][j];
            pvLength[atPly] = end;
        }
    }
    return best;
}

// SearchMoves where every child is a leaf. A child of fewer stones than a lap is valued from
// what its move would do, without making it; the records and delta that making and taking back
// each child would leave behind are written all the same.
int CSearchEngine::SearchLeafMoves(int beta, int atPly, RowCounts rows) {
    // A node has at most six children. Unless the clock is to be read at one of them, they are
    // counted all at once when the loop ends, which spares each leaf its own count and test.
    if (ClockReadWithin(6)) return ValueLeaves<true>(beta, atPly, rows);
    return ValueLeaves<false>(beta, atPly, rows);
}

// The loop of SearchLeafMoves; kCountEach counts each child as it is entered, so that the
// search can be abandoned there. Built into SearchLeafMoves: a call of its own would cost one more
// call and return for each of the many nodes whose children are leaves.
template <bool kCountEach>
[[gnu::always_inline]] inline int CSearchEngine::ValueLeaves(int beta, int atPly, RowCounts rows) {
    int best = -kInfinity;
    const int side = board.turn;
    const int childPly = atPly + 1;
    const int lap = LapLength(board.skipOpponent);
    const ShortSowings& sowings = ShortSowingsFor(board.skipOpponent);
    const int32_t lead = board.pits[StoreOf(side)] - board.pits[StoreOf(1 - side)];
    const int32_t ownRow = side == 0 ? rows.bottom : rows.top;
    const int32_t opponentRow = side == 0 ? rows.top : rows.bottom;
    HistoryEntry& entry = history[HistoryIndex(atPly)];
    pvLength[childPly] = childPly;
    // Only the last child tried leaves its record and delta behind; a short move's are written
    // once, when the loop ends or the search is abandoned.
    int lastShortMove = -1;
    ShortMove lastPlan{};
    uint32_t children = 0;
    for (unsigned bins = NonEmptyBins(PitVector::Load(board.pits), side); bins != 0 && best < beta;
         ++children) {
        const int move = 7 * side + TakeHighestBin(bins);
        const int32_t stones = board.pits[move];
        int value;
        if (stones < lap) {
            lastShortMove = move;
            lastPlan = Board::PlanShortMove(board.pits, sowings[move][stones], board.takeStealer);
            if (kCountEach && CountNode()) {
                RecordShortMove(entry, move, lastPlan);
                board.ApplyShortMove(side, lastPlan, board.pits, board.delta);
                Abandon(childPly);
            }
            value = ShortLeafValue(lastPlan, lead, ownRow, opponentRow);
        } else {
            lastShortMove = -1;
            value = ValueLapLeaf(move, entry, childPly, kCountEach);
        }
        if (value > best) {
            best = value;
            pv[atPly][atPly] = move;
            pvLength[atPly] = childPly;
        }
    }
    if (!kCountEach) nodeCount = static_cast<int32_t>(static_cast<uint32_t>(nodeCount) + children);
    if (lastShortMove >= 0) {
        RecordShortMove(entry, lastShortMove, lastPlan);
        PitVector::Load(entry.delta).Store(board.delta);
    }
    return best;
}

inline void CSearchEngine::RecordShortMove(HistoryEntry& entry, int32_t move,
                                           const ShortMove& plan) {
    entry.move = move;
    Board::WriteChange(entry.delta, move, plan);
}

// A leaf after a move of a lap or more is rare: it is made and taken back.
int CSearchEngine::ValueLapLeaf(int32_t move, HistoryEntry& entry, int childPly, bool countNode) {
    const int side = board.turn;
    entry.move = move;
    board.Sow(move);
    PitVector::Load(board.delta).Store(entry.delta);
    if (countNode && CountNode()) Abandon(childPly);
    const int value = board.turn == side ? Evaluate() : -Evaluate();
    board.turn = side;
    for (int i = 0; i < kPitCount; ++i) board.pits[i] -= board.delta[i];
    return value;
}

int CSearchEngine::SearchPosition() {
    ply = 0;
    nodeCount = 0;
    aborted = false;
    // Read back after a longjmp, so they must live in memory rather than in registers.
    volatile int result = -kInfinity;
    volatile int previousLength = 0;
    if (board.IsGameOver()) return -kInfinity;

    if (setjmp(abortJump) != 0) {
        while (ply > 0 && historyCount > 0) UndoMove();
        return result;
    }
    searchStart = ClockMilliseconds();
    deadline =
        static_cast<int32_t>(std::min<int64_t>(int64_t{searchStart} + maxSearchTime, INT32_MAX));
    std::fill(&pv[0][0], &pv[0][0] + sizeof pv / sizeof pv[0][0], -1);

    for (int depth = 1; depth <= maxDepth; ++depth) {
        const int value = AlphaBeta(depth, -kInfinity, kInfinity);
        result = value;
        TraceIteration(depth, value);
        if (pvLength[0] == previousLength) break;
        previousLength = pvLength[0];
    }
    return result;
}

void CSearchEngine::TraceIteration(int depth, int value) const {
    const int32_t elapsed = ClockMilliseconds() - searchStart;
    const int32_t hundredths = elapsed / 10 > 0 ? (elapsed / 10) % 100 : 1;
    std::printf("%3d.  %9d %4d:%2.2d %6d   ...", historyCount + depth, nodeCount, elapsed / 1000,
                hundredths, value);
    for (int j = 0; j < pvLength[0]; ++j) std::printf(" %d", pv[0][j]);
    std::printf("\n");
}
