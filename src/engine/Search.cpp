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

// Counts a node; true when it is one on which the clock is read and the deadline has come.
inline bool CSearchEngine::CountNode() {
    nodeCount = static_cast<int32_t>(static_cast<uint32_t>(nodeCount) + 1u);
    return nodeCount % kClockInterval == 0 && ClockMilliseconds() >= deadline;
}

// The frames between here and SearchPosition hold nothing that needs releasing.
void CSearchEngine::Abandon() {
    aborted = true;
    std::longjmp(abortJump, 1);
}

inline void CSearchEngine::EnterNode() {
    pvLength[ply] = ply;
    if (CountNode()) Abandon();
}

inline bool CSearchEngine::ChildrenAreLeaves(int depth) const {
    return depth == 1 || ply + 1 >= kMaxPly || historyCount + 1 >= kHistorySize - 1;
}

int CSearchEngine::AlphaBeta(int depth, int alpha, int beta) {
    EnterNode();
    if (depth == 0 || ply >= kMaxPly || historyCount >= kHistorySize - 1 || board.IsGameOver()) {
        return Evaluate();
    }
    return SearchMoves(depth, alpha, beta);
}

// AlphaBeta for a child of a node whose children are not all leaves by depth or table limits.
inline int CSearchEngine::VisitChild(int depth, int alpha, int beta) {
    EnterNode();
    if (board.IsGameOver()) return Evaluate();
    return SearchMoves(depth, alpha, beta);
}

inline void CSearchEngine::PushMove(int32_t bin) {
    board.Sow(bin);
    HistoryEntry& entry = history[historyCount];
    entry.move = bin;
    std::memcpy(entry.delta, board.delta, sizeof entry.delta);
    ++historyCount;
    ++ply;
}

// The same as UndoMove: the pits after a move minus its delta are the pits before it.
inline void CSearchEngine::RestoreMove(const int32_t (&before)[kPitCount], int side) {
    --historyCount;
    --ply;
    board.turn = side;
    std::memcpy(board.pits, before, sizeof board.pits);
}

// Leaves what DoMove and UndoMove of `bin` leave behind: its record above the history in use
// and its change in board.delta.
void CSearchEngine::RecordMove(int32_t bin) {
    if (!board.IsShortMove(bin)) {
        PushMove(bin);
        UndoMove();
        return;
    }
    HistoryEntry& entry = history[historyCount];
    entry.move = bin;
    Board::WriteChange(board.delta, bin, board.PlanShortMove(bin));
    std::memcpy(entry.delta, board.delta, sizeof entry.delta);
}

// The inner node of AlphaBeta: tries the side's moves and keeps the best line below them.
int CSearchEngine::SearchMoves(int depth, int alpha, int beta) {
    if (ChildrenAreLeaves(depth)) return SearchLeafMoves(beta);
    int best = -kInfinity;
    const int side = board.turn;
    int32_t before[kPitCount];
    std::memcpy(before, board.pits, sizeof before);
    for (unsigned moves = MovesOf(side); moves != 0 && best < beta;) {
        const int move = TakeNextMove(moves, side);
        if (best > alpha) alpha = best;
        PushMove(move);
        // A free move continues the same side's turn: same window, no change of sign.
        const int value = board.turn == side ? VisitChild(depth - 1, alpha, beta)
                                             : -VisitChild(depth - 1, -beta, -alpha);
        RestoreMove(before, side);
        if (value > best) {
            best = value;
            pv[ply][ply] = move;
            for (int j = ply + 1; j < pvLength[ply + 1]; ++j) pv[ply][j] = pv[ply + 1][j];
            pvLength[ply] = pvLength[ply + 1];
        }
    }
    return best;
}

// SearchMoves where every child is a leaf: a child is valued from what its move would do, and
// only the last one tried is recorded, as if each had been made and taken back in turn.
int CSearchEngine::SearchLeafMoves(int beta) {
    int best = -kInfinity;
    const int side = board.turn;
    const int ownStore = StoreOf(side);
    const int opponentStore = StoreOf(1 - side);
    const int32_t ownRow = RowSum(board.pits, side);
    const int32_t opponentRow = RowSum(board.pits, 1 - side);
    pvLength[ply + 1] = ply + 1;
    int move = 0;
    for (unsigned moves = MovesOf(side); moves != 0 && best < beta;) {
        move = TakeNextMove(moves, side);
        int value;
        if (board.IsShortMove(move)) {
            const ShortMove plan = board.PlanShortMove(move);
            const SowingStep& step = *plan.step;
            if (CountNode()) {
                PushMove(move);
                Abandon();
            }
            const int32_t lead = board.pits[ownStore] + step.delta[ownStore] + plan.captured +
                                 plan.stealer -
                                 (board.pits[opponentStore] + step.delta[opponentStore]);
            const bool gameOver = ownRow + step.ownRowChange - plan.stealer == 0 ||
                                  opponentRow + step.opponentRowChange - plan.captured == 0;
            value = step.freeMove ? LeafValue(lead, gameOver) : -LeafValue(-lead, gameOver);
        } else {
            PushMove(move);
            EnterNode();
            value = board.turn == side ? Evaluate() : -Evaluate();
            UndoMove();
        }
        if (value > best) {
            best = value;
            pv[ply][ply] = move;
            pvLength[ply] = ply + 1;
        }
    }
    RecordMove(move);
    return best;
}

// Bit k stands for the side's bin k when it holds stones. The side's bins are the same again
// after each of its moves is taken back, so one reading serves the whole node.
inline unsigned CSearchEngine::MovesOf(int side) const {
    unsigned moves = 0;
    for (int k = 0; k < 6; ++k) moves |= (board.pits[7 * side + k] != 0 ? 1u : 0u) << k;
    return moves;
}

// Bins are tried from the one beside the side's own store to the farthest.
inline int CSearchEngine::TakeNextMove(unsigned& moves, int side) {
    const int k = std::bit_width(moves) - 1;
    moves &= ~(1u << k);
    return 7 * side + k;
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
