// What every fast path in this file keeps, measured against AlphaBeta written plainly, with
// DoMove and UndoMove at every node:
// - the same nodes, in the same order and number: a child is counted and valued where the plain
//   search calls AlphaBeta for it, and nowhere else;
// - the clock (and the stop request) read at every node whose count is a multiple of 1024, and
//   at no other; nodes are counted in bulk only where no such count falls among them;
// - the same line, and with it the same trace: the root's row of pv and its pvLength as the
//   plain search leaves them, also when it is abandoned;
// - the position and turn as found on return: the search works on packed copies and never
//   writes the board;
// - on abandon, exactly what UndoMove needs to take the line back: the moves from the root to
//   the node being entered are made and recorded once more with DoMove, so that board, history,
//   ply and historyCount are what the plain search holds there.
// Everything else is scratch: history records above historyCount, board.delta, and the rows of
// pv below the root.
#include "engine/TreeSearch.h"

#include <algorithm>
#include <cassert>
#include <csetjmp>
#include <cstring>

#include "engine/PackedSide.h"
#include "engine/SearchLimits.h"
#include "engine/SowingPlans.h"
#include "rules/SearchEngine.h"

namespace {

using namespace packed_side;

constexpr int kMostChildren = 6;

// A position just after a move, seen from the side to move there. Sixteen bytes, so that it
// comes back from a call in two registers.
struct Child {
    uint64_t mover;
    uint64_t opponent;

    // The side that moved, whose word before the move was `moved`, is to move again.
    bool IsFreeMoveOf(uint64_t moved) const { return FirstPosition(mover) == FirstPosition(moved); }
    bool Ends() const { return RowIsEmpty(mover) || RowIsEmpty(opponent); }
    // The leaf's value for the side that made the move.
    int LeafValue(uint64_t moved) const {
        const int lead = StoreCount(mover) - StoreCount(opponent);
        const int value = Ends() ? (lead > 0 ? kWinValue : -kWinValue) : lead;
        return IsFreeMoveOf(moved) ? value : -value;
    }
};

// Stones on the board, for the checks of the debug build.
[[maybe_unused]] int Stones(uint64_t mover, uint64_t opponent) {
    int stones = 0;
    for (int byte = 0; byte <= kStoreByte; ++byte)
        stones += Count(mover, byte) + Count(opponent, byte);
    return stones;
}

// No child of a side with stones in two bins or more can end the game: the move empties one of
// its bins and a capture one of the opponent's, and every other bin keeps its stones.
bool ChildMayEnd(uint64_t mover, uint64_t opponent) {
    return !TwoOrMore(NonEmptyBins(mover)) || !TwoOrMore(NonEmptyBins(opponent));
}

template <bool kStealer, bool kSkip>
class TreeSearch {
  public:
    TreeSearch(CSearchEngine& engine, int depth);
    int Run(int alpha, int beta);

  private:
    static constexpr int kLap = LapLength(kSkip);
    static constexpr const ShortSowingPlans& kPlans = SowingPlansFor(kSkip);

    int Below(uint64_t mover, uint64_t opponent, int atPly, int alpha, int beta);
    int Moves(uint64_t mover, uint64_t opponent, int atPly, int alpha, int beta);
    template <bool kCountEach>
    int Leaves(uint64_t mover, uint64_t opponent, int atPly, int beta);
    Child MakeChild(uint64_t mover, uint64_t opponent, int bin) const;
    Child MakeLapChild(uint64_t mover, uint64_t opponent, int bin) const;
    void CountNode(int atPly);
    [[noreturn]] void Abandon(int atPly);
    void PublishLine() const;

    CSearchEngine& engine;
    uint32_t nodes;
    const int rootPly;
    // From this ply on, a node's children are all leaves: the depth, pv or history runs out.
    const int leafParentPly;
    int8_t line[kMaxPly + 1];  // the move made at each ply of the node being searched
    int8_t lengths[kMaxPly + 1];
    // Row p holds from column p on the best line below the node at ply p, as pv does; rows are
    // copied whole, whatever their length.
    alignas(16) int8_t rows[kMaxPly + 1][kMaxPly];
};

template <bool kStealer, bool kSkip>
TreeSearch<kStealer, kSkip>::TreeSearch(CSearchEngine& engine, int depth)
    : engine(engine),
      nodes(static_cast<uint32_t>(engine.nodeCount)),
      rootPly(engine.ply),
      leafParentPly(std::min({engine.ply + depth - 1, kMaxPly - 1,
                              kHistorySize - 2 - engine.historyCount + engine.ply})) {}

template <bool kStealer, bool kSkip>
int TreeSearch<kStealer, kSkip>::Run(int alpha, int beta) {
    const Board& board = engine.board;
    lengths[rootPly] = static_cast<int8_t>(rootPly);
    const int value =
        Below(Pack(board.pits, board.turn), Pack(board.pits, 1 - board.turn), rootPly, alpha, beta);
    engine.nodeCount = static_cast<int32_t>(nodes);
    PublishLine();
    return value;
}

template <bool kStealer, bool kSkip>
inline int TreeSearch<kStealer, kSkip>::Below(uint64_t mover, uint64_t opponent, int atPly,
                                              int alpha, int beta) {
    if (atPly < leafParentPly) return Moves(mover, opponent, atPly, alpha, beta);
    // Unless the clock is to be read at one of the children, they are counted all at once.
    if (nodes % kClockInterval + kMostChildren >= kClockInterval) {
        return Leaves<true>(mover, opponent, atPly, beta);
    }
    return Leaves<false>(mover, opponent, atPly, beta);
}

// A node whose children are not all leaves.
template <bool kStealer, bool kSkip>
int TreeSearch<kStealer, kSkip>::Moves(uint64_t mover, uint64_t opponent, int atPly, int alpha,
                                       int beta) {
    const int childPly = atPly + 1;
    const bool mayEnd = ChildMayEnd(mover, opponent);
    int best = -kInfinity;
    for (uint64_t bins = NonEmptyBins(mover); bins != 0 && best < beta;) {
        const int bin = TakeHighestBin(bins);
        if (best > alpha) alpha = best;
        const int move = FirstPosition(mover) + bin;
        line[atPly] = static_cast<int8_t>(move);
        const Child child = MakeChild(mover, opponent, bin);
        lengths[childPly] = static_cast<int8_t>(childPly);
        CountNode(childPly);
        int value;
        if (mayEnd && child.Ends()) {
            value = child.LeafValue(mover);
        } else if (child.IsFreeMoveOf(mover)) {
            value = Below(child.mover, child.opponent, childPly, alpha, beta);
        } else {
            value = -Below(child.mover, child.opponent, childPly, -beta, -alpha);
        }
        if (value > best) {
            best = value;
            std::memcpy(rows[atPly], rows[childPly], sizeof rows[atPly]);
            rows[atPly][atPly] = static_cast<int8_t>(move);
            lengths[atPly] = lengths[childPly];
        }
    }
    return best;
}

// A node whose children are all leaves: a short move's child is valued from its plan without
// being made. kCountEach counts each child as it is entered, so that the search can be
// abandoned there; otherwise they are counted at the end.
template <bool kStealer, bool kSkip>
template <bool kCountEach>
int TreeSearch<kStealer, kSkip>::Leaves(uint64_t mover, uint64_t opponent, int atPly, int beta) {
    const int childPly = atPly + 1;
    const bool mayEnd = ChildMayEnd(mover, opponent);
    const int lead = StoreCount(mover) - StoreCount(opponent);
    int best = -kInfinity;
    uint32_t children = 0;
    for (uint64_t bins = NonEmptyBins(mover); bins != 0 && best < beta; ++children) {
        const int bin = TakeHighestBin(bins);
        const int move = FirstPosition(mover) + bin;
        if (kCountEach) {
            line[atPly] = static_cast<int8_t>(move);
            CountNode(childPly);
        }
        const int stones = Count(mover, bin);
        int value;
        if (mayEnd || stones >= kLap) {
            value = MakeChild(mover, opponent, bin).LeafValue(mover);
        } else {
            // Before the end, a leaf is worth the lead in the stores, whoever moves there.
            const SowingPlan& plan = kPlans[bin][stones];
            const int taken = Count(opponent, plan.oppositeShift / 8) + plan.oppositeAdd + kStealer;
            value = lead + plan.storeLeadChange + (plan.Captures(mover) ? taken : 0);
            assert(value == MakeChild(mover, opponent, bin).LeafValue(mover));
        }
        if (value > best) {
            best = value;
            rows[atPly][atPly] = static_cast<int8_t>(move);
            lengths[atPly] = static_cast<int8_t>(childPly);
        }
    }
    if (!kCountEach) nodes += children;
    return best;
}

template <bool kStealer, bool kSkip>
inline Child TreeSearch<kStealer, kSkip>::MakeChild(uint64_t mover, uint64_t opponent,
                                                    int bin) const {
    const int stones = Count(mover, bin);
    if (stones >= kLap) return MakeLapChild(mover, opponent, bin);
    const SowingPlan& plan = kPlans[bin][stones];
    uint64_t own = (mover & plan.keep) + plan.moverAdd;
    uint64_t other = opponent + plan.opponentAdd;
    if (plan.Captures(mover)) {
        const uint64_t taken = other & uint64_t{0xff} << plan.oppositeShift;
        other -= taken;
        own += ((taken >> plan.oppositeShift) + kStealer) << (8 * kStoreByte);
        // The capturing stone leaves its bin for the store.
        if (kStealer) own -= plan.captureMask & 0x0101'0101'0101'0101;
    }
    assert(Stones(own, other) == Stones(mover, opponent));
    if (plan.freeMove) return {own, other};
    return {other, own};
}

// A move of a lap or more is rare: the board's own MakeMove makes it on an unpacked copy.
template <bool kStealer, bool kSkip>
Child TreeSearch<kStealer, kSkip>::MakeLapChild(uint64_t mover, uint64_t opponent, int bin) const {
    Board board{};
    board.takeStealer = kStealer;
    board.skipOpponent = kSkip;
    Unpack(mover, board.pits);
    Unpack(opponent, board.pits);
    board.turn = FirstPosition(mover) == 0 ? 0 : 1;
    board.MakeMove(FirstPosition(mover) + bin);
    return {Pack(board.pits, board.turn), Pack(board.pits, 1 - board.turn)};
}

template <bool kStealer, bool kSkip>
inline void TreeSearch<kStealer, kSkip>::CountNode(int atPly) {
    ++nodes;
    if (nodes % kClockInterval == 0 && SearchMustStop(engine)) Abandon(atPly);
}

template <bool kStealer, bool kSkip>
void TreeSearch<kStealer, kSkip>::Abandon(int atPly) {
    engine.nodeCount = static_cast<int32_t>(nodes);
    PublishLine();
    for (int p = rootPly; p < atPly; ++p) engine.DoMove(line[p]);
    assert(engine.ply == atPly && engine.historyCount < kHistorySize);
    engine.aborted = true;
    std::longjmp(engine.abortJump, 1);
}

template <bool kStealer, bool kSkip>
void TreeSearch<kStealer, kSkip>::PublishLine() const {
    const int length = lengths[rootPly];
    for (int j = rootPly; j < length; ++j) engine.pv[rootPly][j] = rows[rootPly][j];
    engine.pvLength[rootPly] = length;
}

template <bool kStealer, bool kSkip>
int Search(CSearchEngine& engine, int depth, int alpha, int beta) {
    return TreeSearch<kStealer, kSkip>(engine, depth).Run(alpha, beta);
}

}  // namespace

int SearchTree(CSearchEngine& engine, int depth, int alpha, int beta) {
    if (engine.board.takeStealer) {
        return engine.board.skipOpponent ? Search<true, true>(engine, depth, alpha, beta)
                                         : Search<true, false>(engine, depth, alpha, beta);
    }
    return engine.board.skipOpponent ? Search<false, true>(engine, depth, alpha, beta)
                                     : Search<false, false>(engine, depth, alpha, beta);
}
