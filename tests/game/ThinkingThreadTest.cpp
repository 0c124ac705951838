#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/Game.h"
#include "support/QuietStdout.h"

namespace {

// Hands the search to a thread of its own, as the window does with its worker, and the bin
// back when the thread has ended.
class ThreadedObserver : public GameObserver {
  public:
    void Attach(Game& game) { game_ = &game; }

    // Waits for the running search and plays its bin; false when none ran.
    bool PlayChosenBin() {
        if (!worker_.joinable()) return false;
        worker_.join();
        game_->PlayComputerMove(bin_);
        return true;
    }
    // Waits for the running search, as a window that closes does, and drops its bin.
    void DropChosenBin() { worker_.join(); }
    ~ThreadedObserver() override {
        if (worker_.joinable()) worker_.join();
    }

    int moves = 0;

  private:
    void StartThinking() override {
        worker_ = std::thread([this] { bin_ = game_->Think(); });
    }
    void MoveMade(const MoveReport&) override { ++moves; }
    void PositionChanged() override {}
    void AnimateMove(std::vector<AnimationFrame>) override {}
    void ComputerTurnsBegin() override {}
    void ComputerTurnsEnd() override {}
    void GameOver(int32_t, int32_t) override {}
    bool AskYesNo(const std::string&) override { return false; }
    void Tell(const std::string&) override {}

    Game* game_ = nullptr;
    std::thread worker_;
    int32_t bin_ = 0;
};

Settings TwoComputers(int32_t maxSearchTime) {
    Settings settings;
    settings.bottomPlayer = Player::Computer;
    settings.animate = 0;
    settings.maxSearchTime = maxSearchTime;
    return settings;
}

// The engine goes to the search's thread and comes back with the bin, move after move, to the
// end of the game.
TEST(ThinkingThreadTest, ComputersPlayAGameWithEachSearchOnAThreadOfItsOwn) {
    QuietStdout quiet;
    ThreadedObserver observer;
    Game game(observer);
    observer.Attach(game);
    game.ApplySettings(TwoComputers(5));
    game.Start();
    while (observer.PlayChosenBin()) {
    }
    EXPECT_TRUE(game.IsOver());
    EXPECT_GT(observer.moves, 0);
    const Board& board = game.Position();
    int32_t stones = 0;
    for (const int32_t count : board.pits) stones += count;
    EXPECT_EQ(stones, 48);
}

// A search of a minute given up from this thread ends at once, and its bin is not played.
TEST(ThinkingThreadTest, StoppedSearchEndsAtOnce) {
    QuietStdout quiet;
    ThreadedObserver observer;
    Game game(observer);
    observer.Attach(game);
    game.ApplySettings(TwoComputers(60000));
    game.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto stopped = std::chrono::steady_clock::now();
    game.StopThinking();
    observer.DropChosenBin();
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(500));
    EXPECT_TRUE(game.ComputerMoving());
    EXPECT_EQ(observer.moves, 0);
}

}  // namespace
