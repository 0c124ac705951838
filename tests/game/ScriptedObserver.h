#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "support/QuietStdout.h"

// Plays the window's part for a game without Qt. It records what it is told, and keeps the
// computer's searches, the animations and the answers to questions as work waiting in line, as
// a window's event loop would: RunUntilIdle does that work (the search on this thread, an
// animation shown at once, a question answered from the script) and whatever follows from it.
class ScriptedObserver : public GameObserver {
  public:
    void Attach(Game& game) { game_ = &game; }

    // The next question must be `question` (any question when it is empty) and gets `yes`.
    ScriptedObserver& Answer(bool yes, std::string question = "") {
        answers_.push_back({std::move(question), yes});
        return *this;
    }

    // False when work was still waiting after many steps: a game that never settles.
    bool RunUntilIdle() {
        for (int step = 0; step < 100000 && !work_.empty(); ++step) {
            const std::function<void()> next = std::move(work_.front());
            work_.pop_front();
            next();
        }
        return work_.empty();
    }
    bool Idle() const { return work_.empty(); }

    ~ScriptedObserver() override {
        for (const auto& [question, yes] : answers_)
            ADD_FAILURE() << "never asked: " << (question.empty() ? "any question" : question);
    }

    // Everything the game told, in order: "begin", "end", "think", "animate", "move <side>
    // <bin>", "over <bottom store> <top store>", "ask <text>", "tell <text>".
    std::vector<std::string> log;
    std::vector<MoveReport> moves;
    std::vector<std::vector<AnimationFrame>> animations;
    int positionChanges = 0;

  private:
    void PositionChanged() override { ++positionChanges; }
    void AnimateMove(std::vector<AnimationFrame> frames) override {
        log.push_back("animate");
        animations.push_back(std::move(frames));
        work_.push_back([this] { game_->FinishAnimatedMove(); });
    }
    void ComputerTurnsBegin() override { log.push_back("begin"); }
    void ComputerTurnsEnd() override { log.push_back("end"); }
    void StartThinking(ThinkJob job) override {
        log.push_back("think");
        work_.push_back([this, job]() mutable {
            ThinkResult result;
            {
                QuietStdout quiet;  // the search's trace
                result = job.Run();
            }
            game_->PlayComputerMove(result);
        });
    }
    void MoveMade(const MoveReport& move) override {
        log.push_back("move " + std::to_string(move.side) + " " + std::to_string(move.bin));
        moves.push_back(move);
    }
    void GameOver(int32_t bottomStore, int32_t topStore) override {
        log.push_back("over " + std::to_string(bottomStore) + " " + std::to_string(topStore));
    }
    void AskYesNo(const std::string& question) override {
        log.push_back("ask " + question);
        bool yes = false;
        if (answers_.empty()) {
            ADD_FAILURE() << "unexpected question: " << question;
        } else {
            const auto [expected, answer] = answers_.front();
            answers_.pop_front();
            if (!expected.empty()) {
                EXPECT_EQ(expected, question);
            }
            yes = answer;
        }
        work_.push_back([this, yes] { game_->Answer(yes); });
    }
    void Tell(const std::string& notice) override {
        log.push_back("tell " + notice);
        work_.push_back([this] { game_->Answer(true); });
    }

    Game* game_ = nullptr;
    std::deque<std::pair<std::string, bool>> answers_;
    std::deque<std::function<void()>> work_;
};
