#pragma once

#include <cstdint>
#include <optional>

#include "game/GameObserver.h"
#include "game/ThinkJob.h"
#include "game/TurnLabel.h"
#include "record/Settings.h"
#include "rules/SearchEngine.h"

// Games won and stones stored over all games by one side.
struct Totals {
    int32_t wins;
    int32_t stones;
};

// A game of Kalah from the first move to its result and the games after it: the engine with its
// board and history, the players, the totals, who goes first, and the flow from a chosen bin to
// the next move. It decides everything and tells its observer what to show.
//
// The game lives on one thread, the window's, and every member is called there. The computer's
// move choice runs elsewhere on a copy of the engine (ThinkJob), so the game can be read at any
// time. Nothing here waits: a question is a state the game stays in until Answer.
class Game {
  public:
    explicit Game(GameObserver& observer);
    // A move choice still running is told to give up; it owns all it works on.
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // The settings as the game and its engine hold them, and back.
    Settings CurrentSettings() const;
    void ApplySettings(const Settings& settings);

    const Board& Position() const { return engine_.board; }
    Player PlayerOfSide(int32_t side) const;
    TurnLabel CurrentTurnLabel() const;
    Totals TopTotals() const { return {settings_.topWins, settings_.topScore}; }
    Totals BottomTotals() const { return {settings_.bottomWins, settings_.bottomScore}; }
    bool IsOver() const { return gameOver_; }
    // An animated move is being shown.
    bool Busy() const { return busy_; }
    // The computer thinks, or its run of moves has not yet handed the turn back.
    bool ComputerMoving() const { return thinking_ || computerRun_; }
    // A question or a notice waits for its answer.
    bool Asking() const { return waiting_ != Waiting::Nothing; }
    // Nothing runs: no move is being shown, the computer does not move, nothing is asked.
    bool Idle() const { return !busy_ && !ComputerMoving() && !Asking(); }
    // Tests set up a position and read the moves made through the engine itself, while the
    // game is idle; a position set up is shown by SetPositionForTesting.
    CSearchEngine& EngineForTesting() { return engine_; }
    void SetPositionForTesting(const Board& board) {
        engine_.board = board;
        observer_.PositionChanged();
    }

    // The computer moves first when it is to move.
    void Start();
    // A person chose `bin`; dropped while the computer moves or a move is being shown.
    void ChooseBin(int32_t bin);
    void NewGame();
    // After the options window, however it closed: a computer to move moves at once, without
    // its turns beginning.
    void ResumeAfterOptions();

    // The frames of the animated move have been shown: the move is made.
    void FinishAnimatedMove();
    // The answer to the question asked last (Yes or No), or the notice closed (either value).
    void Answer(bool yes);
    // A job's choice: the game takes back what the choice changed and plays the bin, unless the
    // job was stopped or is not the one awaited.
    void PlayComputerMove(const ThinkResult& result);
    // Tells the running job to give up at its next look at the clock, as its deadline would;
    // its bin is not to be played. ResumeThinking starts the choice anew.
    void StopThinking();
    void ResumeThinking();

  private:
    enum class Waiting { Nothing, FinishedGameQuestion, ResultQuestion, Notice };

    void Play(int32_t bin);
    void AfterFinishedGameQuestion(bool yes);
    void AfterResultQuestion(bool yes);
    void Ask(Waiting question, const char* text);
    void TryBin(int32_t bin);
    void MakeMove(int32_t bin);
    void EndOfGame();
    void ComputerTurn();
    void StartThinking();
    void Settle();
    void EndComputerRun();

    GameObserver& observer_;
    CSearchEngine engine_;
    Settings settings_;  // the engine holds its own four: time, randomness and the rule options
    int32_t whoGoesFirst_ = 0;
    bool gameOver_ = false;
    bool busy_ = false;
    bool thinking_ = false;  // a choice is awaited, or stopped to be started anew
    bool computerRun_ = false;
    int32_t animatedBin_ = 0;
    Waiting waiting_ = Waiting::Nothing;
    int32_t askedBin_ = 0;  // the bin chosen after the end of a game, while that is asked about
    // A bin chosen after the end of a game and answered Yes, tried once the computer's opening
    // moves in the new game are made.
    std::optional<int32_t> pendingBin_;
    uint64_t jobsStarted_ = 0;
    uint64_t awaitedJob_ = 0;  // 0: none, a stopped one included
    ThinkJob::StopFlag stopThinking_;
};
