#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/MoveFrames.h"
#include "game/ThinkJob.h"
#include "rules/Player.h"

// A move as it was made.
struct MoveReport {
    int32_t side;      // 0 bottom, 1 top
    Player player;     // who made it
    int32_t bin;       // the pit sown from
    int32_t captured;  // stones taken from the opposite bin, 0 without a capture
    int32_t nextSide;  // the side to move after it
    int32_t last;      // the pit its last stone fell into
};

// What a game needs of the window that shows it. Every call comes from the thread the game
// lives on.
class GameObserver {
  public:
    virtual ~GameObserver() = default;

    // The position, the turn or a total changed: everything shown follows the game again.
    virtual void PositionChanged() = 0;
    // Shows the frames in turn, each for its time, and then calls the game's
    // FinishAnimatedMove; a window that closes meanwhile calls nothing.
    virtual void AnimateMove(std::vector<AnimationFrame> frames) = 0;
    // The computer's turns begin or end: the command buttons go or come back, the thinking note
    // comes or goes.
    virtual void ComputerTurnsBegin() = 0;
    virtual void ComputerTurnsEnd() = 0;
    // Runs the job on another thread and hands its result to the game's PlayComputerMove on
    // this one.
    virtual void StartThinking(ThinkJob job) = 0;
    // A move was made; told before PositionChanged shows it.
    virtual void MoveMade(const MoveReport& move) = 0;
    // The bin a hint chose for the person to move.
    virtual void HintFound(int32_t bin) = 0;
    // A game ended with these stores: told right after its last move, before PositionChanged
    // shows the end and before the result is asked about.
    virtual void GameOver(int32_t bottomStore, int32_t topStore) = 0;
    // A question with Yes and No, and a notice with an OK button: each is shown without waiting
    // for it, and its answer goes to the game's Answer (true for Yes).
    virtual void AskYesNo(const std::string& question) = 0;
    virtual void Tell(const std::string& notice) = 0;
};
