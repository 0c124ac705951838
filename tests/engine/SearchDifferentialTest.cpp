#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "rules/SearchEngine.h"
#include "support/CapturedOutput.h"
#include "support/CasePreparation.h"
#include "support/RandomPositions.h"
#include "support/ReferenceEngine.h"
#include "support/ScriptedClock.h"

// The program's board and search against the plain ones, on thousands of random positions: the
// same values, node counts, trace lines, lines and clock readings, and the same state left behind.

namespace {

using Values = std::vector<int32_t>;

struct OptionPair {
    const char* name;
    bool takeStealer;
    bool skipOpponent;
    uint32_t firstSeed;  // of its cases
};

void PrintTo(const OptionPair& options, std::ostream* out) {
    *out << options.name;
}

const OptionPair kOptionPairs[] = {
    {"Default", false, true, 1},
    {"NoSkip", false, false, 100001},
    {"Stealer", true, true, 200001},
    {"StealerNoSkip", true, false, 300001},
};

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
constexpr int kCasesPerPair = 3000;
#else
// The sanitizer build runs some fifteen times slower: it checks the first third of the same cases.
constexpr int kCasesPerPair = 1000;
#endif
constexpr int32_t kNoDeadline = 1 << 30;

// One search to run on both engines: the position, the game's history below it, the settings,
// and the scripted clock both will read.
struct SearchCase {
    uint32_t seed;
    ReferenceBoard board;
    int32_t historyCount;
    int32_t ply;  // where AlphaBeta starts when it is called on its own
    int32_t maxDepth;
    int32_t maxSearchTime;
    int32_t clockStart;
    int32_t clockStep;
};

std::string Describe(const SearchCase& c) {
    std::ostringstream text;
    text << "seed " << c.seed << ", pits";
    for (int32_t count : c.board.pits) text << ' ' << count;
    text << ", turn " << c.board.turn << ", takeStealer " << c.board.takeStealer
         << ", skipOpponent " << c.board.skipOpponent << ", historyCount " << c.historyCount
         << ", ply " << c.ply << ", maxDepth " << c.maxDepth << ", maxSearchTime "
         << c.maxSearchTime << ", clock " << c.clockStart << " + " << c.clockStep << " a reading";
    return text.str();
}

// Depths 1 to 9 with a history near its bound; now and then a search that runs until the
// deadline abandons it, at node 1024 (no time at all) or at a later reading of the clock.
SearchCase RandomCase(uint32_t seed, const OptionPair& options) {
    CaseRandom random(seed);
    SearchCase c{};
    c.seed = seed;
    c.board.takeStealer = options.takeStealer;
    c.board.skipOpponent = options.skipOpponent;
    RandomPosition(random, c.board);
    c.historyCount = random.Pick(170, 199);
    c.ply = random.OneIn(3) ? random.Pick(20, 31) : 0;
    c.maxDepth = random.Pick(1, 9);
    c.maxSearchTime = kNoDeadline;
    c.clockStart = random.Pick(0, 1000000);
    c.clockStep = random.Pick(0, 400);
    if (random.OneIn(4)) {
        c.maxSearchTime = 0;
        c.maxDepth = random.Pick(5, 9);
    } else if (random.OneIn(4)) {
        // Searched as the game does, to any depth until the clock runs out, now and then with
        // the short history of an early move.
        c.clockStep = random.Pick(1, 20);
        c.maxSearchTime = c.clockStep * random.Pick(1, 30);
        c.maxDepth = random.OneIn(2) ? 50 : 9;
        if (random.OneIn(2)) c.historyCount = random.Pick(0, 169);
    }
    // The largest time the settings accept: its deadline lies beyond the clock's range.
    if (c.maxSearchTime == kNoDeadline && random.OneIn(2)) c.maxSearchTime = INT32_MAX;
    return c;
}

// Sets the case up on an engine, with junk in every field the search must set before it reads
// it, and game records that it must leave alone.
template <class Engine>
void Prepare(Engine& engine, const SearchCase& c) {
    PrepareCase(engine, c);
    engine.ply = 77;
    engine.nodeCount = 12345;
    engine.aborted = true;
    for (int p = 0; p <= kMaxPly; ++p) {
        engine.pvLength[p] = 5;
        for (int j = 0; j <= kMaxPly; ++j) engine.pv[p][j] = 99;
    }
}

// What a caller can see after a search or an AlphaBeta.
struct Outcome {
    int evaluation;
    int value;
    int32_t nodeCount;
    bool aborted;
    int32_t clockReadings;
    std::vector<std::string> trace;
    Values line;  // pv row `row` from column `row` to pvLength[row]
    Values pits;
    int32_t turn;
    int32_t ply;
    int32_t historyCount;
    std::vector<Values> records;  // filled by RecordsOf
};

template <class Engine>
Values LineOf(const Engine& engine, int32_t row) {
    Values line;
    for (int32_t j = row; j < engine.pvLength[row] && j <= kMaxPly; ++j) {
        line.push_back(engine.pv[row][j]);
    }
    return line;
}

Values Of(const int32_t (&counts)[kPitCount]) {
    return Values(std::begin(counts), std::end(counts));
}

template <class Engine>
void Look(const Engine& engine, int32_t row, Outcome& outcome) {
    outcome.nodeCount = engine.nodeCount;
    outcome.aborted = engine.aborted;
    outcome.line = LineOf(engine, row);
    outcome.pits = Of(engine.board.pits);
    outcome.turn = engine.board.turn;
    outcome.ply = engine.ply;
    outcome.historyCount = engine.historyCount;
}

template <class Engine>
Outcome Search(Engine& engine, const SearchCase& c) {
    Prepare(engine, c);
    Outcome outcome{};
    outcome.evaluation = engine.Evaluate();
    {
        ScriptedClock clock(c.clockStart, c.clockStep);
        outcome.trace = CapturedLines([&] { outcome.value = engine.SearchPosition(); });
        outcome.clockReadings = ScriptedClock::Readings();
    }
    Look(engine, 0, outcome);
    return outcome;
}

// AlphaBeta on its own, from ply c.ply, with a window that cuts and a node count already under
// way, so that the clock falls due at other nodes; the deadline never comes.
template <class Engine>
Outcome SearchWindow(Engine& engine, const SearchCase& c, int alpha, int beta) {
    Prepare(engine, c);
    engine.ply = c.ply;
    engine.nodeCount = static_cast<int32_t>(c.seed % 5000);
    engine.aborted = false;
    engine.deadline = INT32_MAX;
    Outcome outcome{};
    {
        ScriptedClock clock(c.clockStart, c.clockStep);
        outcome.value = engine.AlphaBeta(std::min(c.maxDepth, 9), alpha, beta);
        outcome.clockReadings = ScriptedClock::Readings();
    }
    Look(engine, c.ply, outcome);
    return outcome;
}

template <class Engine>
std::vector<Values> RecordsOf(const Engine& engine, int32_t end) {
    std::vector<Values> records;
    for (int32_t e = 0; e < end; ++e) {
        Values record{engine.history[e].move};
        record.insert(record.end(), std::begin(engine.history[e].delta),
                      std::end(engine.history[e].delta));
        records.push_back(record);
    }
    return records;
}

void ExpectSame(const Outcome& fast, const Outcome& reference) {
    EXPECT_EQ(fast.evaluation, reference.evaluation) << "Evaluate";
    EXPECT_EQ(fast.value, reference.value) << "value";
    EXPECT_EQ(fast.nodeCount, reference.nodeCount) << "nodeCount";
    EXPECT_EQ(fast.aborted, reference.aborted) << "aborted";
    EXPECT_EQ(fast.clockReadings, reference.clockReadings) << "readings of the clock";
    EXPECT_EQ(fast.trace, reference.trace) << "trace";
    EXPECT_EQ(fast.line, reference.line) << "line";
    EXPECT_EQ(fast.pits, reference.pits) << "pits";
    EXPECT_EQ(fast.turn, reference.turn) << "turn";
    EXPECT_EQ(fast.ply, reference.ply) << "ply";
    EXPECT_EQ(fast.historyCount, reference.historyCount) << "historyCount";
    for (size_t e = 0; e < reference.records.size(); ++e) {
        EXPECT_EQ(fast.records[e], reference.records[e]) << "history record " << e;
        if (fast.records[e] != reference.records[e]) break;
    }
}

class SearchDifferentialTest : public testing::TestWithParam<OptionPair> {
  protected:
    // Runs every case of this option pair through `compare`, and stops at the first one that
    // differs, which the failure names.
    template <class Compare>
    void ForEachCase(uint32_t firstSeed, Compare compare) {
        for (int i = 0; i < kCasesPerPair && !HasFailure(); ++i) {
            const SearchCase c = RandomCase(firstSeed + static_cast<uint32_t>(i), GetParam());
            SCOPED_TRACE(Describe(c));
            compare(c);
        }
    }

    // Searches the case on both engines and compares what they leave; tells whether the
    // reference's search was abandoned. After a finished search the records above historyCount
    // are scratch; after an abandoned one, those of the line it took back must still be there
    // for the UndoMove calls that took it back.
    bool ExpectSameSearch(const SearchCase& c) {
        Outcome fast = Search(*fast_, c);
        Outcome reference = Search(*reference_, c);
        const int32_t lineRecords = reference.aborted ? reference_->abandonedAtPly : 0;
        fast.records = RecordsOf(*fast_, c.historyCount + lineRecords);
        reference.records = RecordsOf(*reference_, c.historyCount + lineRecords);
        ExpectSame(fast, reference);
        return reference.aborted;
    }

    std::unique_ptr<CSearchEngine> fast_ = std::make_unique<CSearchEngine>();
    std::unique_ptr<ReferenceEngine> reference_ = std::make_unique<ReferenceEngine>();
};

TEST_P(SearchDifferentialTest, SearchPositionMatchesReference) {
    int abandoned = 0;
    ForEachCase(GetParam().firstSeed,
                [&](const SearchCase& c) { abandoned += ExpectSameSearch(c) ? 1 : 0; });
    if (!HasFailure()) {
        EXPECT_GT(abandoned, kCasesPerPair / 10) << "the cases must abandon searches often enough";
    }
}

// A caller may set up any counts, far beyond the 48 stones of a game or below zero; the search
// must then answer as the plain one does, to the last node and trace line.
TEST_P(SearchDifferentialTest, SearchBeyondAGamesStonesMatchesReference) {
    struct Position {
        const char* name;
        int32_t pits[kPitCount];
        int32_t turn;
    };
    const Position positions[] = {
        {"a bin of 130", {4, 4, 130, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0}, 0},
        {"a store of 200", {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 200}, 0},
        {"300 spread out", {20, 25, 15, 30, 20, 10, 30, 25, 20, 15, 20, 25, 15, 30}, 1},
        {"a store below zero", {3, 0, 5, 2, 0, 6, -5, 1, 4, 0, 2, 7, 3, 10}, 0},
        {"a bin below zero", {3, 1, 5, -2, 0, 6, 5, 1, 4, 0, 2, 7, 3, 10}, 0},
    };
    struct Run {
        int32_t maxDepth;
        int32_t maxSearchTime;
        int32_t historyCount;
        bool abandons;
    };
    const Run runs[] = {
        {3, kNoDeadline, 12, false}, {7, kNoDeadline, 190, false}, {50, 0, 40, true}};
    for (const Position& position : positions) {
        for (const Run& run : runs) {
            SearchCase c{};
            std::copy(std::begin(position.pits), std::end(position.pits), c.board.pits);
            c.board.turn = position.turn;
            c.board.takeStealer = GetParam().takeStealer;
            c.board.skipOpponent = GetParam().skipOpponent;
            c.historyCount = run.historyCount;
            c.maxDepth = run.maxDepth;
            c.maxSearchTime = run.maxSearchTime;
            c.clockStart = 5000;
            c.clockStep = 3;
            SCOPED_TRACE(std::string(position.name) + ": " + Describe(c));
            EXPECT_EQ(ExpectSameSearch(c), run.abandons) << "abandoned";
        }
    }
}

// Times over the whole 32-bit range, with a clock that starts high enough for a deadline past
// its end and moves a second a reading: the short times run out at node 1024, the long ones
// never.
TEST_P(SearchDifferentialTest, TimesOverTheWholeRange) {
    const struct {
        int32_t maxSearchTime;
        bool abandons;
    } times[] = {{0, true}, {1, true}, {1024, true}, {1 << 30, false}, {INT32_MAX, false}};
    for (const auto& time : times) {
        SearchCase c{};
        c.board.ResetBoard();
        c.board.takeStealer = GetParam().takeStealer;
        c.board.skipOpponent = GetParam().skipOpponent;
        c.maxDepth = 11;
        c.maxSearchTime = time.maxSearchTime;
        c.clockStart = 2000000000;
        c.clockStep = 1000;
        SCOPED_TRACE(Describe(c));
        EXPECT_EQ(ExpectSameSearch(c), time.abandons) << "abandoned";
        EXPECT_EQ(fast_->nodeCount == 1024, time.abandons) << fast_->nodeCount << " nodes";
    }
}

TEST_P(SearchDifferentialTest, AlphaBetaMatchesReferenceInAnyWindow) {
    ForEachCase(GetParam().firstSeed + 50000, [&](const SearchCase& c) {
        CaseRandom windows(c.seed ^ 0x9e3779b9u);
        const int alpha = windows.OneIn(4) ? -1000 : windows.Pick(-55, 50);
        const int beta = windows.OneIn(4) ? 1000 : alpha + windows.Pick(1, 12);
        SCOPED_TRACE(testing::Message() << "window " << alpha << " to " << beta);
        Outcome fast = SearchWindow(*fast_, c, alpha, beta);
        Outcome reference = SearchWindow(*reference_, c, alpha, beta);
        fast.records = RecordsOf(*fast_, c.historyCount);
        reference.records = RecordsOf(*reference_, c.historyCount);
        ExpectSame(fast, reference);
    });
}

// Windows no value can enter: a node searches no child, or its first child sees such a window.
TEST_P(SearchDifferentialTest, AlphaBetaMatchesReferenceInWindowsThatShutOutEveryValue) {
    const std::pair<int, int> kWindows[] = {{-1000, -1000}, {-1200, -1001}, {-5, -1000},
                                            {1000, 1000},   {1000, 1001},   {1500, 2500}};
    ForEachCase(GetParam().firstSeed + 60000, [&](const SearchCase& c) {
        const auto [alpha, beta] = kWindows[c.seed % std::size(kWindows)];
        SCOPED_TRACE(testing::Message() << "window " << alpha << " to " << beta);
        Outcome fast = SearchWindow(*fast_, c, alpha, beta);
        Outcome reference = SearchWindow(*reference_, c, alpha, beta);
        fast.records = RecordsOf(*fast_, c.historyCount);
        reference.records = RecordsOf(*reference_, c.historyCount);
        ExpectSame(fast, reference);
    });
}

// Every legal move of the random positions, made by the rules and by the plain walk, recorded by
// DoMove and taken back by UndoMove.
TEST_P(SearchDifferentialTest, MovesMatchReference) {
    ForEachCase(GetParam().firstSeed + 70000, [&](const SearchCase& c) {
        for (int32_t bin = 7 * c.board.turn; bin < 7 * c.board.turn + 6; ++bin) {
            if (c.board.pits[bin] == 0) continue;
            SCOPED_TRACE("bin " + std::to_string(bin));
            Prepare(*fast_, c);
            ReferenceBoard reference = c.board;
            const int32_t gain = reference.MakeMove(bin);
            EXPECT_EQ(fast_->DoMove(bin), gain);
            EXPECT_EQ(Of(fast_->board.pits), Of(reference.pits));
            EXPECT_EQ(Of(fast_->board.delta), Of(reference.delta));
            EXPECT_EQ(fast_->board.turn, reference.turn);
            EXPECT_EQ(fast_->history[c.historyCount].move, bin);
            EXPECT_EQ(Of(fast_->history[c.historyCount].delta), Of(reference.delta));
            EXPECT_EQ(fast_->historyCount, c.historyCount + 1);

            fast_->UndoMove();
            EXPECT_EQ(Of(fast_->board.pits), Of(c.board.pits));
            EXPECT_EQ(fast_->board.turn, c.board.turn);
            EXPECT_EQ(Of(fast_->board.delta), Of(reference.delta)) << "UndoMove leaves delta";
            EXPECT_EQ(fast_->historyCount, c.historyCount);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(OptionPairs, SearchDifferentialTest, testing::ValuesIn(kOptionPairs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
