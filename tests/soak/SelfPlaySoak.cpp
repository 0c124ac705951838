#include "SelfPlaySoak.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>

#include "engine/Clock.h"
#include "rules/SearchEngine.h"
#include "support/QuietStdout.h"

namespace {

constexpr int32_t kStones = 48;
constexpr int kMoveLimit = 2000;  // far beyond any real game; only a hang gets there
constexpr int32_t kSearchTimes[] = {0, 1, 2, 4, 8};
constexpr int32_t kRandomness[] = {0, 0, 30, 100};

// The game being played, told on standard error if the process ends in the middle of it, as it
// does when an illegal move reaches the rules.
int gameInPlay = -1;
uint32_t seedInPlay = 0;

void ReportUnfinishedGame() {
    if (gameInPlay >= 0)
        std::fprintf(stderr, "soak: the process ended during game %d (seed %u)\n", gameInPlay,
                     seedInPlay);
}

// Every move choice draws from a new seed instead of the same one for a whole second.
uint32_t NextChoiceSeed() {
    static uint32_t seed = 0;
    return ++seed;
}

// 48 stones thrown at random into the twelve bins, or into all fourteen positions, with both
// rows left holding some.
void ScatterStones(Board& board, bool intoStores, std::mt19937& random) {
    do {
        std::fill(std::begin(board.pits), std::end(board.pits), 0);
        for (int32_t stone = 0; stone < kStones; ++stone) {
            int position;
            do {
                position = static_cast<int>(random() % kPitCount);
            } while (!intoStores && (position == kBottomStore || position == kTopStore));
            ++board.pits[position];
        }
    } while (board.IsGameOver());
    board.turn = static_cast<int32_t>(random() % 2);
}

// Entries that no correct search ever takes back: undoing one would move a stone and show.
void FillHistory(CSearchEngine& engine, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        HistoryEntry& entry = engine.history[i];
        entry.move = 0;
        std::fill(std::begin(entry.delta), std::end(entry.delta), 0);
        entry.delta[0] = 1;
        entry.delta[kTopStore] = -1;
    }
    engine.historyCount = count;
}

void SetUpGame(CSearchEngine& engine, int game, std::mt19937& random) {
    engine.board.takeStealer = (game & 1) != 0;
    engine.board.skipOpponent = (game & 2) != 0;
    engine.ResetEngine();
    engine.maxSearchTime = kSearchTimes[random() % std::size(kSearchTimes)];
    engine.randomness = kRandomness[random() % std::size(kRandomness)];
    const auto start = random() % 3;
    if (start > 0) ScatterStones(engine.board, start == 2, random);
    if (game % 3 == 1) FillHistory(engine, kHistorySize);
    if (game % 3 == 2) FillHistory(engine, kHistorySize - 30);
}

std::string Position(const Board& board) {
    std::ostringstream text;
    text << "pits";
    for (const int32_t count : board.pits) text << ' ' << count;
    text << ", turn " << board.turn << ", takeStealer " << board.takeStealer << ", skipOpponent "
         << board.skipOpponent;
    return text.str();
}

// The fault of the position after a move, or an empty string.
std::string BrokenInvariant(const CSearchEngine& engine) {
    const Board& board = engine.board;
    if (std::accumulate(std::begin(board.pits), std::end(board.pits), 0) != kStones)
        return "stones are not conserved";
    if (std::any_of(std::begin(board.pits), std::end(board.pits), [](int32_t n) { return n < 0; }))
        return "a count is negative";
    if (engine.historyCount < 0 || engine.historyCount > kHistorySize)
        return "historyCount " + std::to_string(engine.historyCount) + " is outside the table";
    return "";
}

bool SamePosition(const Board& a, const Board& b) {
    return std::equal(std::begin(a.pits), std::end(a.pits), std::begin(b.pits)) && a.turn == b.turn;
}

// One turn of the computer: the fault it showed, or an empty string.
std::string PlayTurn(CSearchEngine& engine, SoakResult& result) {
    const Board before = engine.board;
    if (engine.historyCount == kHistorySize) ++result.fullHistoryTurns;
    const int bin = engine.ThinkMove();
    if (!SamePosition(engine.board, before)) return "ThinkMove changed the position";
    if (const std::string fault = BrokenInvariant(engine); !fault.empty()) return fault;
    if (!engine.board.IsLegalMove(bin)) return "ThinkMove chose bin " + std::to_string(bin);
    engine.DoMove(bin);
    ++result.moves;
    return BrokenInvariant(engine);
}

void PlayGame(CSearchEngine& engine, int game, uint32_t seed, SoakResult& result) {
    gameInPlay = game;
    seedInPlay = seed;
    std::mt19937 random(seed * 1000003u + static_cast<uint32_t>(game));
    SetUpGame(engine, game, random);
    for (int move = 0; !engine.board.IsGameOver(); ++move) {
        const Board before = engine.board;
        std::string fault = move == kMoveLimit ? "the game does not end" : PlayTurn(engine, result);
        if (fault.empty()) continue;
        result.failures.push_back("game " + std::to_string(game) + " (seed " +
                                  std::to_string(seed) + "), move " + std::to_string(move) + ": " +
                                  fault + "; before it " + Position(before));
        break;
    }
    ++result.games;
    gameInPlay = -1;
}

}  // namespace

SoakResult RunSoak(const SoakOptions& options) {
    SoakResult result;
    auto engine = std::make_unique<CSearchEngine>();
    [[maybe_unused]] static const int registered = std::atexit(ReportUnfinishedGame);
    SetClockSourcesForTesting({.seconds = &NextChoiceSeed});
    {
        const QuietStdout quiet;
        for (int i = 0; i < options.games; ++i)
            PlayGame(*engine, options.firstGame + i, options.seed, result);
    }
    SetClockSourcesForTesting({});
    return result;
}
