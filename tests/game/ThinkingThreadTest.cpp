#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/Game.h"
#include "support/QuietStdout.h"

namespace {

// Hands each move choice to a thread of its own, as the window does with its worker, and its
// result back when the thread has ended. Meanwhile it reads the game as a window paints it.
class ThreadedObserver : public GameObserver {
  public:
    void Attach(Game& game) { game_ = &game; }

    // Reads the position and the turn until the running search ends, then plays its bin;
    // false when none ran.
    bool PlayChosenBin() {
        if (!worker_.joinable()) return false;
        while (!done_) ReadTheGame();
        worker_.join();
        game_->PlayComputerMove(result_);
        return true;
    }
    // True when the running search has ended within `limit`.
    bool SearchEndsWithin(std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done_ && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        return done_;
    }
    ~ThreadedObserver() override {
        if (worker_.joinable()) worker_.join();
    }

    int moves = 0;
    int32_t stonesSeen = 0;

  private:
    void ReadTheGame() {
        stonesSeen = 0;
        for (const int32_t count : game_->Position().pits) stonesSeen += count;
        stonesSeen += game_->CurrentTurnLabel() == TurnLabel::kNone ? 1 : 0;
    }
    void StartThinking(ThinkJob job) override {
        done_ = false;
        worker_ = std::thread([this, job]() mutable {
            result_ = job.Run();
            done_ = true;
        });
    }
    void MoveMade(const MoveReport&) override { ++moves; }
    void HintFound(int32_t) override {}
    void PositionChanged() override {}
    void AnimateMove(std::vector<AnimationFrame>) override {}
    void ComputerTurnsBegin() override {}
    void ComputerTurnsEnd() override {}
    void GameOver(int32_t, int32_t) override {}
    void AskYesNo(const std::string&) override {}
    void Tell(const std::string&) override {}

    Game* game_ = nullptr;
    std::thread worker_;
    std::atomic<bool> done_{false};
    ThinkResult result_;
};

Settings TwoComputers(int32_t maxSearchTime) {
    Settings settings;
    settings.bottomPlayer = Player::Computer;
    settings.animate = 0;
    settings.maxSearchTime = maxSearchTime;
    return settings;
}

// The computers' first search begins on a thread of its own.
void StartTwoComputers(Game& game, ThreadedObserver& observer, int32_t maxSearchTime) {
    observer.Attach(game);
    game.ApplySettings(TwoComputers(maxSearchTime));
    game.Start();
}

// Each search runs on a copy of the engine on a thread of its own, while this thread reads the
// game, move after move, to the end of the game.
TEST(ThinkingThreadTest, ComputersPlayAGameWithEachSearchOnAThreadOfItsOwn) {
    QuietStdout quiet;
    ThreadedObserver observer;
    Game game(observer);
    StartTwoComputers(game, observer, 5);
    while (observer.PlayChosenBin()) {
    }
    EXPECT_TRUE(game.IsOver());
    EXPECT_GT(observer.moves, 0);
    const Board& board = game.Position();
    int32_t stones = 0;
    for (const int32_t count : board.pits) stones += count;
    EXPECT_EQ(stones, 48);
    EXPECT_EQ(observer.stonesSeen, 48);
}

// A search of a minute given up from this thread ends at once, and its bin is not played,
// even when it comes back.
TEST(ThinkingThreadTest, StoppedSearchEndsAtOnceAndItsBinIsDropped) {
    QuietStdout quiet;
    ThreadedObserver observer;
    Game game(observer);
    StartTwoComputers(game, observer, 60000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto stopped = std::chrono::steady_clock::now();
    game.StopThinking();
    ASSERT_TRUE(observer.PlayChosenBin());
    EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::milliseconds(500));
    EXPECT_TRUE(game.ComputerMoving());
    EXPECT_EQ(observer.moves, 0);
}

// The game may go while its search still runs, as a closing window's does: the search owns
// what it works on, and is told to give up.
TEST(ThinkingThreadTest, GameGoesWhileItsSearchRuns) {
    QuietStdout quiet;
    ThreadedObserver observer;
    {
        Game game(observer);
        StartTwoComputers(game, observer, 60000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(observer.SearchEndsWithin(std::chrono::milliseconds(500)));
}

}  // namespace
