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
    // The leaf's value for the side to move there.
    int Value() const {
        const int lead = StoreCount(mover) - StoreCount(opponent);
        return Ends() ? (lead > 0 ? kWinValue : -kWinValue) : lead;
    }
    // The leaf's value for the side that made the move.
    int LeafValue(uint64_t moved) const { return IsFreeMoveOf(moved) ? Value() : -Value(); }
};

// A leaf parent's value for its mover, and the line below it: its best move, and pv's length
// after it (one less where the leaf parent ends the game and has no move).
struct Scored {
    int value;
    int8_t move;
    int8_t length;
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

// Whether the clock is to be read at one of the next `count` nodes.
bool ClockDueWithin(uint32_t nodes, uint32_t count) {
    return (nodes + count) % kClockInterval < count;
}

template <bool kStealer, bool kSkip>
class TreeSearch {
  public:
    TreeSearch(CSearchEngine& engine, int depth);
    int Run(int alpha, int beta);

  private:
    static constexpr int kLap = LapLength(kSkip);
    static constexpr const ShortSowingPlans& kPlans = SowingPlansFor(kSkip);

    int Interior(uint64_t mover, uint64_t opponent, int atPly, int alpha, int beta,
                 bool aboveLeafParents);
    // Inlined into the loop above the leaf parents, so that loop calls nothing on its usual path.
    // `move` led to the leaf parent: it is recorded only where the clock may be read below.
    [[gnu::always_inline]] Scored LeafParent(const Child& child, int atPly, int beta, int move);
    template <bool kAboveLeafParents>
    int Moves(uint64_t mover, uint64_t opponent, int atPly, int alpha, int beta);
    [[gnu::noinline]] Scored RareLeafParent(Child child, int atPly, int beta, int move);
    Scored RareLeaves(uint64_t mover, uint64_t opponent, int atPly, int beta);
    template <bool kCountEach>
    [[gnu::always_inline]] Scored Leaves(uint64_t mover, uint64_t opponent, int atPly, int beta,
                                         bool mayEnd, uint32_t uncounted);
    static const SowingPlan& PlanAt(int flag, int stones);
    Child MakeChild(uint64_t mover, uint64_t opponent, int flag) const;
    [[gnu::noinline]] Child MakeLapChild(uint64_t mover, uint64_t opponent, int bin) const;
    void CountNode(int atPly);
    // Out of line, so that the loops that count nodes carry nothing of the clock but a call.
    [[gnu::noinline]] void ReadClock(int atPly);
    [[noreturn]] void Abandon(int atPly);
    void PublishLine() const;

    CSearchEngine& engine;
    uint32_t nodes;
    const int rootPly;
    // From this ply on, a node's children are all leaves: the depth, pv or history runs out.
    const int leafParentPly;
    // What the search keeps for one ply, in 64 bytes, so that a node reaches its own ply and its
    // children's from one address:
    //
    //   byte   0 ........ 31 | 32   | 33     | 34 .. 63
    //         | row          | line | length | unused
    //
    // The row holds from column p on the best line below the node at ply p, as pv's row p does,
    // and is copied whole, whatever its length; length is one past its end, as pvLength. line is
    // the move made at the ply on the way to the node being searched. The leaf parents keep
    // theirs in registers and never write their ply.
    struct alignas(64) Ply {
        int8_t row[kMaxPly];
        int8_t line;
        int8_t length;
    };
    Ply plies[kMaxPly + 1];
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
    plies[rootPly].length = static_cast<int8_t>(rootPly);
    const uint64_t mover = Pack(board.pits, board.turn);
    const uint64_t opponent = Pack(board.pits, 1 - board.turn);
    int value;
    if (rootPly < leafParentPly) {
        value = Interior(mover, opponent, rootPly, alpha, beta, rootPly + 1 >= leafParentPly);
    } else {
        const Scored leaves = RareLeaves(mover, opponent, rootPly, beta);
        plies[rootPly].row[rootPly] = leaves.move;
        plies[rootPly].length = leaves.length;
        value = leaves.value;
    }
    engine.nodeCount = static_cast<int32_t>(nodes);
    PublishLine();
    return value;
}

// The nodes just above the leaf parents get a loop of their own: it calls nothing, so what it
// keeps from child to child stays in registers instead of going to the stack around a call.
template <bool kStealer, bool kSkip>
inline int TreeSearch<kStealer, kSkip>::Interior(uint64_t mover, uint64_t opponent, int atPly,
                                                 int alpha, int beta, bool aboveLeafParents) {
    if (aboveLeafParents) return Moves<true>(mover, opponent, atPly, alpha, beta);
    return Moves<false>(mover, opponent, atPly, alpha, beta);
}

// Counted together with its children, unless the clock is due among them.
template <bool kStealer, bool kSkip>
inline Scored TreeSearch<kStealer, kSkip>::LeafParent(const Child& child, int atPly, int beta,
                                                      int move) {
    if (ClockDueWithin(nodes, 1 + kMostChildren) || ChildMayEnd(child.mover, child.opponent)) {
        return RareLeafParent(child, atPly, beta, move);
    }
    return Leaves<false>(child.mover, child.opponent, atPly, beta, false, 1);
}

// Leaf parents kept out of the loop above them: the clock is to be read at the node or one of
// its children, or a child may end the game, or the node itself does.
template <bool kStealer, bool kSkip>
Scored TreeSearch<kStealer, kSkip>::RareLeafParent(Child child, int atPly, int beta, int move) {
    plies[atPly - 1].line = static_cast<int8_t>(move);
    CountNode(atPly);
    if (child.Ends()) return {child.Value(), 0, static_cast<int8_t>(atPly)};
    return RareLeaves(child.mover, child.opponent, atPly, beta);
}

// The clock is to be read at one of the children, so each is counted as it is entered; or a
// child may end the game, so each is made to see whether it does.
template <bool kStealer, bool kSkip>
Scored TreeSearch<kStealer, kSkip>::RareLeaves(uint64_t mover, uint64_t opponent, int atPly,
                                               int beta) {
    const bool mayEnd = ChildMayEnd(mover, opponent);
    if (ClockDueWithin(nodes, kMostChildren)) {
        return Leaves<true>(mover, opponent, atPly, beta, mayEnd, 0);
    }
    return Leaves<false>(mover, opponent, atPly, beta, mayEnd, 0);
}

// A node whose children are not all leaves; with kAboveLeafParents, all of them are leaf
// parents. The node does not end the game and its window admits a value, so its first child is
// searched and becomes its best so far: alpha and beta need a look only when the best rises.
template <bool kStealer, bool kSkip>
template <bool kAboveLeafParents>
int TreeSearch<kStealer, kSkip>::Moves(uint64_t mover, uint64_t opponent, int atPly, int alpha,
                                       int beta) {
    const int childPly = atPly + 1;
    Ply& ply = plies[atPly];
    int best = -kInfinity;
    uint64_t bins = NonEmptyBins(mover);
    assert(bins != 0 && alpha < kInfinity && beta > -kInfinity);
    // The same for every child, so found once.
    [[maybe_unused]] const bool childrenAboveLeafParents = childPly + 1 >= leafParentPly;
    do {
        const int flag = TakeHighestFlag(bins);
        const int move = FirstPosition(mover) + BinOfFlag(flag);
        const Child child = MakeChild(mover, opponent, flag);
        if constexpr (kAboveLeafParents) {
            const bool freeMove = child.IsFreeMoveOf(mover);
            const Scored below = LeafParent(child, childPly, freeMove ? beta : -alpha, move);
            const int value = freeMove ? below.value : -below.value;
            if (value > best) {
                best = value;
                ply.row[atPly] = static_cast<int8_t>(move);
                ply.row[childPly] = below.move;
                ply.length = below.length;
                if (best >= beta) break;
                alpha = std::max(alpha, best);
            }
        } else {
            ply.line = static_cast<int8_t>(move);
            CountNode(childPly);
            int value;
            if (child.Ends()) {
                value = child.LeafValue(mover);
                plies[childPly].length = static_cast<int8_t>(childPly);
            } else if (child.IsFreeMoveOf(mover)) {
                value = Interior(child.mover, child.opponent, childPly, alpha, beta,
                                 childrenAboveLeafParents);
            } else {
                value = -Interior(child.mover, child.opponent, childPly, -beta, -alpha,
                                  childrenAboveLeafParents);
            }
            if (value > best) {
                best = value;
                std::memcpy(ply.row, plies[childPly].row, sizeof ply.row);
                ply.row[atPly] = static_cast<int8_t>(move);
                ply.length = plies[childPly].length;
                if (best >= beta) break;
                alpha = std::max(alpha, best);
            }
        }
    } while (bins != 0);
    return best;
}

// A node whose children are all leaves: a short move's child is valued from its plan without
// being made. kCountEach counts each child as it is entered, so that the search can be
// abandoned there; otherwise they are counted at the end, with `uncounted` nodes more (the leaf
// parent itself, where it has not been counted). No value is as low as -kInfinity, so the first
// child becomes the best so far, as the window admits a value.
template <bool kStealer, bool kSkip>
template <bool kCountEach>
inline Scored TreeSearch<kStealer, kSkip>::Leaves(uint64_t mover, uint64_t opponent, int atPly,
                                                  int beta, bool mayEnd, uint32_t uncounted) {
    const int lead = StoreCount(mover) - StoreCount(opponent);
    const uint64_t occupied = OccupiedBits(mover);
    const uint64_t counts = CountsBelowFlags(mover);
    int best = -kInfinity;
    int bestFlag = 0;
    uint32_t children = uncounted;
    for (uint64_t bins = occupied & kBinHigh; bins != 0;) {
        const int flag = TakeHighestFlag(bins);
        ++children;
        if constexpr (kCountEach) {
            plies[atPly].line = static_cast<int8_t>(FirstPosition(mover) + BinOfFlag(flag));
            CountNode(atPly + 1);
        }
        const int stones = CountAtFlag(counts, flag);
        int value;
        if (mayEnd || stones >= kLap) {
            value = MakeChild(mover, opponent, flag).LeafValue(mover);
        } else {
            // Before the end, a leaf is worth the lead in the stores, whoever moves there.
            const SowingPlan& plan = PlanAt(flag, stones);
            value = lead + plan.storeLeadChange;
            if (plan.Captures(occupied)) {
                value += Count(opponent, plan.oppositeShift / 8) + plan.oppositeAdd + kStealer;
            }
            assert(value == MakeChild(mover, opponent, flag).LeafValue(mover));
        }
        if (value > best) {
            best = value;
            bestFlag = flag;
            if (best >= beta) break;
        }
    }
    if (!kCountEach) nodes += children;
    return {best, static_cast<int8_t>(FirstPosition(mover) + BinOfFlag(bestFlag)),
            static_cast<int8_t>(atPly + 1)};
}

// Plans lie kStoneSlots to a bin, and a bin's flag is 8 * bin + 7: two plans to a bit.
template <bool kStealer, bool kSkip>
inline const SowingPlan& TreeSearch<kStealer, kSkip>::PlanAt(int flag, int stones) {
    static_assert(kStoneSlots == 16);
    // Unsigned, so that the index needs no sign extension.
    return kPlans[static_cast<unsigned>(2 * flag + stones) - 2 * 7];
}

template <bool kStealer, bool kSkip>
inline Child TreeSearch<kStealer, kSkip>::MakeChild(uint64_t mover, uint64_t opponent,
                                                    int flag) const {
    const int stones = CountAtFlag(CountsBelowFlags(mover), flag);
    if (stones >= kLap) return MakeLapChild(mover, opponent, BinOfFlag(flag));
    const SowingPlan& plan = PlanAt(flag, stones);
    // Read before the capture, whose work would otherwise make the plan's address be found again.
    const bool freeMove = plan.freeMove;
    uint64_t own = (mover & plan.keep) + plan.moverAdd;
    uint64_t other = opponent + plan.opponentAdd;
    if (plan.Captures(OccupiedBits(mover))) {
        const uint64_t taken = other & uint64_t{0xff} << plan.oppositeShift;
        other -= taken;
        own += ((taken >> plan.oppositeShift) + kStealer) << (8 * kStoreByte);
        // The capturing stone leaves its bin for the store.
        if (kStealer) own -= plan.landingFlag >> 7;
    }
    assert(Stones(own, other) == Stones(mover, opponent));
    if (freeMove) return {own, other};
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
    if (nodes % kClockInterval == 0) ReadClock(atPly);
}

template <bool kStealer, bool kSkip>
void TreeSearch<kStealer, kSkip>::ReadClock(int atPly) {
    if (SearchMustStop(engine)) Abandon(atPly);
}

template <bool kStealer, bool kSkip>
void TreeSearch<kStealer, kSkip>::Abandon(int atPly) {
    engine.nodeCount = static_cast<int32_t>(nodes);
    PublishLine();
    for (int p = rootPly; p < atPly; ++p) engine.DoMove(plies[p].line);
    assert(engine.ply == atPly && engine.historyCount < kHistorySize);
    engine.aborted = true;
    std::longjmp(engine.abortJump, 1);
}

template <bool kStealer, bool kSkip>
void TreeSearch<kStealer, kSkip>::PublishLine() const {
    const int length = plies[rootPly].length;
    for (int j = rootPly; j < length; ++j) engine.pv[rootPly][j] = plies[rootPly].row[j];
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
