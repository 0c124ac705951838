/*
 * Compares the program's ThinkMove and AdjustStrength with the plain reference ones. Each random
 * case is set up on both engines, a move is chosen under a scripted clock with the printed trace
 * captured, and everything the caller can see afterwards is gathered into a Choice and compared:
 * the bin, the trace, the next three random draws, the clock readings, the board, the history
 * records and the two settings. The first case that differs stops the run, and counters then check
 * that the cases exercised weighted draws, game-ending root moves and free moves. A second test
 * checks AdjustStrength against the reference over every reachable lead, every pair of player
 * kinds and wide ranges of time and randomness.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AdjustStrength.h"
#include "engine/Random.h"
#include "rules/SearchEngine.h"
#include "support/CapturedOutput.h"
#include "support/CasePreparation.h"
#include "support/RandomPositions.h"
#include "support/ReferenceAdjustStrength.h"
#include "support/ReferenceEngine.h"
#include "support/ScriptedClock.h"

// The program's move choice and strength adjustment against the plain ones: the same bin, the
// same trace to the weights line, the same random numbers drawn and the same state left behind.

namespace {

using Values = std::vector<int32_t>;

// A pair of rule options, with the seed of its first case; its cases take consecutive seeds after
// it.
struct OptionPair {
    const char* name;
    bool takeStealer;
    bool skipOpponent;
    uint32_t firstSeed;
};

void PrintTo(const OptionPair& options, std::ostream* out) {
    *out << options.name;
}

const OptionPair kOptionPairs[] = {
    {"Default", false, true, 400001},
    {"NoSkip", false, false, 500001},
    {"Stealer", true, true, 600001},
    {"StealerNoSkip", true, false, 700001},
};

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
// An optimised build without the sanitizer checks all 2500 cases per pair.
constexpr int kCasesPerPair = 2500;
#else
constexpr int kCasesPerPair = 800;  // the first third of the same cases
#endif

// The time of a whole choice: the ends of the 32-bit range, none at all, a few clock readings'
// worth, and times that never run out.
constexpr int32_t kTimes[] = {0,  1,   1024, 1 << 30, 2147483647, -1, -100000,
                              60, 600, 3000, 5000,    1 << 20,    6,  INT32_MIN};

// Randomness over its whole range: 0 (best score), negative (steeper), 1 to 100 and beyond.
constexpr int32_t kRandomnessEnds[] = {INT32_MIN, -1000000, 99, 100, 101, 1000, INT32_MAX};

// One choice to make on both engines: the position, how much history lies below it, the search
// settings and the scripted clock.
struct ChoiceCase {
    uint32_t seed;
    ReferenceBoard board;
    int32_t historyCount;
    int32_t maxDepth;
    int32_t maxSearchTime;
    int32_t randomness;
    uint32_t seconds;
    int32_t clockStart;
    int32_t clockStep;
};

// Spells out a whole case in the trace of any failure, so that it can be set up again by hand.
std::string Describe(const ChoiceCase& c) {
    std::ostringstream text;
    text << "seed " << c.seed << ", pits";
    for (int32_t count : c.board.pits) text << ' ' << count;
    text << ", turn " << c.board.turn << ", takeStealer " << c.board.takeStealer
         << ", skipOpponent " << c.board.skipOpponent << ", historyCount " << c.historyCount
         << ", maxDepth " << c.maxDepth << ", maxSearchTime " << c.maxSearchTime << ", randomness "
         << c.randomness << ", seconds " << c.seconds << ", clock " << c.clockStart << " + "
         << c.clockStep << " a reading";
    return text.str();
}

// A few stones left in the bins and the rest in the stores: many root moves end the game, by
// emptying the mover's row or by capturing the opponent's last stones.
void SparsePosition(CaseRandom& random, ReferenceBoard& board) {
    // Bins 0 to 5 and 7 to 12 are the two rows, 6 and 13 the stores; the stones always total 48.
    // For example, 4 stones in bins and 30 in store 6 leave 14 for store 13.
    for (int32_t& count : board.pits) count = 0;
    const int32_t inBins = random.Pick(1, 9);
    for (int32_t stone = 0; stone < inBins; ++stone) {
        const int32_t k = random.Pick(0, 5);
        ++board.pits[random.OneIn(2) ? k : 7 + k];
    }
    board.pits[6] = random.Pick(0, 48 - inBins);
    board.pits[13] = 48 - inBins - board.pits[6];
    board.turn = random.Pick(0, 1);
}

ChoiceCase RandomChoiceCase(uint32_t seed, const OptionPair& options) {
    CaseRandom random(seed);
    ChoiceCase c{};
    c.seed = seed;
    c.board.takeStealer = options.takeStealer;
    c.board.skipOpponent = options.skipOpponent;
    // About one case in three takes a sparse position.
    if (random.OneIn(3)) {
        SparsePosition(random, c.board);
    } else {
        RandomPosition(random, c.board);
    }
    // Half of the cases keep the history between 180 and 199, the other half below 180.
    c.historyCount = random.OneIn(2) ? random.Pick(180, 199) : random.Pick(0, 179);
    // One case in five searches to depth 50, otherwise to depth 1 to 6.
    c.maxDepth = random.OneIn(5) ? 50 : random.Pick(1, 6);
    c.maxSearchTime = kTimes[random.Pick(0, std::size(kTimes) - 1)];
    c.clockStart = random.Pick(0, 1000000);
    c.clockStep = random.Pick(0, 40);
    if (c.maxDepth == 50) {
        // As the game searches: until the clock runs out.
        c.clockStep = random.Pick(5, 40);
        // A step of at least 5 keeps the clock moving, and a cap of 3000 keeps the deepest
        // searches short; times that are already smaller stay as they are.
        c.maxSearchTime = std::min(c.maxSearchTime, 3000);
    }
    // Three cases in ten have no randomness, five take it from -30 to 110, and two take one of the
    // range ends.
    const int32_t kind = random.Pick(0, 9);
    if (kind < 3) {
        c.randomness = 0;
    } else if (kind < 8) {
        c.randomness = random.Pick(-30, 110);
    } else {
        c.randomness = kRandomnessEnds[random.Pick(0, std::size(kRandomnessEnds) - 1)];
    }
    c.seconds = static_cast<uint32_t>(random.Pick(0, 1 << 30));
    return c;
}

template <class Engine>
void Prepare(Engine& engine, const ChoiceCase& c) {
    // The shared set-up comes first; randomness and ply are then set on top of it.
    PrepareCase(engine, c);
    engine.randomness = c.randomness;
    engine.ply = 5;
}

struct Choice {
    int bin;
    std::vector<std::string> trace;
    Values nextDraws;  // what the generator gives after the choice: it tells what was drawn
    int32_t clockReadings;
    Values pits;
    int32_t turn;
    int32_t historyCount;
    std::vector<Values> records;
    int32_t maxSearchTime;
    int32_t randomness;

    bool operator==(const Choice&) const = default;
};

template <class Engine>
Choice Choose(Engine& engine, const ChoiceCase& c) {
    // Both engines get the same set-up before each choice, so nothing is carried over from an
    // earlier case.
    Prepare(engine, c);
    Choice choice{};
    {
        // The clock lives only for the choice; its readings are taken before it goes out of scope.
        ScriptedClock clock(c.clockStart, c.clockStep, c.seconds);
        choice.trace = CapturedLines([&] { choice.bin = engine.ThinkMove(); });
        choice.clockReadings = ScriptedClock::Readings();
    }
    // Equal draws after the choice mean both engines left the generator in the same state.
    for (int i = 0; i < 3; ++i) choice.nextDraws.push_back(DrawRandom());
    choice.pits.assign(std::begin(engine.board.pits), std::end(engine.board.pits));
    choice.turn = engine.board.turn;
    choice.historyCount = engine.historyCount;
    // Only records below the case's history count are compared.
    for (int32_t e = 0; e < c.historyCount; ++e) {
        Values record{engine.history[e].move};
        record.insert(record.end(), std::begin(engine.history[e].delta),
                      std::end(engine.history[e].delta));
        choice.records.push_back(record);
    }
    choice.maxSearchTime = engine.maxSearchTime;
    choice.randomness = engine.randomness;
    return choice;
}

void ExpectSame(const Choice& fast, const Choice& reference) {
    EXPECT_EQ(fast.bin, reference.bin) << "bin chosen";
    EXPECT_EQ(fast.trace, reference.trace) << "trace";
    EXPECT_EQ(fast.nextDraws, reference.nextDraws) << "random numbers drawn";
    EXPECT_EQ(fast.clockReadings, reference.clockReadings) << "readings of the clock";
    EXPECT_EQ(fast.pits, reference.pits) << "pits";
    EXPECT_EQ(fast.turn, reference.turn) << "turn";
    EXPECT_EQ(fast.historyCount, reference.historyCount) << "historyCount";
    EXPECT_EQ(fast.records, reference.records) << "history records in use";
    EXPECT_EQ(fast.maxSearchTime, reference.maxSearchTime) << "maxSearchTime";
    EXPECT_EQ(fast.randomness, reference.randomness) << "randomness";
}

bool Contains(const std::vector<std::string>& trace, const std::string& text) {
    return std::any_of(trace.begin(), trace.end(),
                       [&](const std::string& line) { return line.find(text) != line.npos; });
}

bool HasFreeRootMove(const ReferenceBoard& board) {
    // Tries each non-empty bin of the mover's row on a copy; a move after which the same side is
    // to play earns another move.
    for (int32_t bin = 7 * board.turn; bin < 7 * board.turn + 6; ++bin) {
        if (board.pits[bin] == 0) continue;
        ReferenceBoard after = board;
        after.MakeMove(bin);
        if (after.turn == board.turn) return true;
    }
    return false;
}

class MoveChoiceDifferentialTest : public testing::TestWithParam<OptionPair> {
  protected:
    std::unique_ptr<CSearchEngine> fast_ = std::make_unique<CSearchEngine>();
    std::unique_ptr<ReferenceEngine> reference_ = std::make_unique<ReferenceEngine>();
};

TEST_P(MoveChoiceDifferentialTest, ThinkMoveMatchesReference) {
    int weighted = 0;
    int gameEnding = 0;
    int freeMoves = 0;
    // Stops at the first failing case, so a failure reports just that case.
    for (int i = 0; i < kCasesPerPair && !HasFailure(); ++i) {
        const ChoiceCase c =
            RandomChoiceCase(GetParam().firstSeed + static_cast<uint32_t>(i), GetParam());
        SCOPED_TRACE(Describe(c));
        // The reference chooses first, then the program, each on its own engine.
        const Choice reference = Choose(*reference_, c);
        ExpectSame(Choose(*fast_, c), reference);
        // Counts cases with randomness whose chosen bin is not bin 0.
        weighted += c.randomness != 0 && reference.bin != 0 ? 1 : 0;
        // Counts traces holding a root value of -100, which the message below names as root moves
        // that end the game.
        gameEnding += Contains(reference.trace, ") = -100") ? 1 : 0;
        freeMoves += HasFreeRootMove(c.board) ? 1 : 0;
    }
    if (!HasFailure()) {
        // Run only when all cases matched: these check that the random cases still cover each kind
        // of position often enough.
        EXPECT_GT(weighted, kCasesPerPair / 3) << "weighted draws";
        EXPECT_GT(gameEnding, kCasesPerPair / 20) << "root moves that end the game";
        EXPECT_GT(freeMoves, kCasesPerPair / 10) << "root moves that earn another move";
    }
}

INSTANTIATE_TEST_SUITE_P(OptionPairs, MoveChoiceDifferentialTest, testing::ValuesIn(kOptionPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// Every lead a game can reach, under every pair of player kinds, from starting times and
// randomness across and beyond their ranges.
TEST(AdjustStrengthDifferentialTest, MatchesReferenceForEveryLeadAndStrength) {
    // Five times at and beyond the ends, every time from -5 to 1100, and every hundredth from 1200
    // to 40000, 1500 values in all.
    std::vector<int32_t> times = {INT32_MIN, -1000000, 1 << 30, 2147483646, 2147483647};
    for (int32_t t = -5; t <= 1100; ++t) times.push_back(t);
    for (int32_t t = 1200; t <= 40000; t += 100) times.push_back(t);
    // Four ends and every value from -5 to 205, 215 values in all.
    std::vector<int32_t> randomness = {INT32_MIN, -1000000, 1000, INT32_MAX};
    for (int32_t r = -5; r <= 205; ++r) randomness.push_back(r);

    auto engine = std::make_unique<CSearchEngine>();
    const auto check = [&](int32_t bottomStore, int32_t topStore, int32_t bottomPlayer,
                           int32_t topPlayer, int32_t time, int32_t random) {
        engine->board.pits[kBottomStore] = bottomStore;
        engine->board.pits[kTopStore] = topStore;
        engine->maxSearchTime = time;
        engine->randomness = random;
        AdjustStrength(*engine, Player{bottomPlayer}, Player{topPlayer});
        int32_t expectedTime = time;
        int32_t expectedRandomness = random;
        // The reference takes both values by reference and adjusts them in place.
        ReferenceAdjustStrength(bottomStore, topStore, bottomPlayer, topPlayer, expectedTime,
                                expectedRandomness);
        // Returns false after the first mismatch so that the loops stop at once with one failure.
        if (engine->maxSearchTime == expectedTime && engine->randomness == expectedRandomness)
            return true;
        ADD_FAILURE() << "stores " << bottomStore << " and " << topStore << ", players "
                      << bottomPlayer << " and " << topPlayer << ", time " << time
                      << ", randomness " << random << ": " << engine->maxSearchTime << " and "
                      << engine->randomness << " instead of " << expectedTime << " and "
                      << expectedRandomness;
        return false;
    };
    for (int32_t players = 0; players < 4; ++players) {
        // Bit 0 gives the bottom player and bit 1 the top one: players 2 means bottom 0 and top 1.
        const int32_t bottomPlayer = players & 1;
        const int32_t topPlayer = players >> 1;
        for (int32_t lead = -48; lead <= 48; ++lead) {
            // Stones both stores hold beyond the lead, so that each store varies on its own.
            const int32_t spare = 48 - std::abs(lead);
            const int32_t bottom = std::max(lead, 0);
            const int32_t top = std::max(-lead, 0);
            for (size_t i = 0; i < times.size(); ++i) {
                // Both stores get the same extra, at most half the spare, so they never hold more
                // than 48 between them. For lead 10, the spare is 38 and the extra runs from 0 to
                // 19, up to stores of 29 and 19.
                const int32_t shared = static_cast<int32_t>(i) % (spare / 2 + 1);
                // Randomness cycles against time, so each time meets a changing randomness.
                const int32_t random = randomness[i % randomness.size()];
                if (!check(bottom + shared, top + shared, bottomPlayer, topPlayer, times[i],
                           random))
                    return;
            }
            // Each randomness value is checked again with times spread out by a stride of 7.
            for (size_t i = 0; i < randomness.size(); ++i) {
                const int32_t shared = static_cast<int32_t>(i) % (spare / 2 + 1);
                if (!check(bottom + shared, top + shared, bottomPlayer, topPlayer,
                           times[i * 7 % times.size()], randomness[i]))
                    return;
            }
        }
    }
}

}  // namespace
