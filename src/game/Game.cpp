#include "game/Game.h"

#include <utility>

#include "engine/AdjustStrength.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/GameResult.h"
#include "text/Translatable.h"

namespace {

constexpr const char* kFinishedQuestion =
    QT_TRANSLATE_NOOP("Game", "The game is finished.\n Would you like to play another one?");
constexpr const char* kTopPlayersTurn =
    QT_TRANSLATE_NOOP("Game", "You are trying to use the wrong bin.\nIt's top-player's turn.");
constexpr const char* kBottomPlayersTurn =
    QT_TRANSLATE_NOOP("Game", "You are trying to use the wrong bin.\nIt's bottom-player's turn.");

// Totals read from a hand-edited file may sit at the edge of 32 bits: they wrap around as
// the counters of two's-complement machines do, instead of overflowing.
void AddTo(int32_t& total, int32_t amount) {
    total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(amount));
}

}  // namespace

Game::Game(GameObserver& observer) : observer_(observer) {
    SeedRandom(ClockSeconds());
    engine_.ResetEngine();
    engine_.board.turn = whoGoesFirst_;
    ApplySettings(Settings{});
}

Game::~Game() {
    StopThinking();
}

Settings Game::CurrentSettings() const {
    Settings settings = settings_;
    settings.maxSearchTime = engine_.maxSearchTime;
    settings.randomness = engine_.randomness;
    settings.takeStealer = engine_.board.takeStealer;
    settings.skipOpponent = engine_.board.skipOpponent;
    return settings;
}

// Moves made under other players or rules are not taken back under these.
void Game::ApplySettings(const Settings& settings) {
    StopHint();
    moves_.Clear();
    settings_ = settings;
    engine_.maxSearchTime = settings.maxSearchTime;
    engine_.randomness = settings.randomness;
    engine_.board.takeStealer = settings.takeStealer;
    engine_.board.skipOpponent = settings.skipOpponent;
}

Player Game::PlayerOfSide(int32_t side) const {
    return side == 0 ? settings_.bottomPlayer : settings_.topPlayer;
}

TurnLabel Game::CurrentTurnLabel() const {
    return TurnLabelFor(engine_.board.turn, PlayerOfSide(engine_.board.turn));
}

void Game::Start() {
    ComputerTurn();
}

void Game::ChooseBin(int32_t bin) {
    if (!Idle()) return;
    StopHint();
    Play(bin);
}

// The computer's opening moves in a game begun here may come before a chosen bin is tried.
void Game::NewGame() {
    if (busy_ || thinking_ || Asking()) return;
    StopHint();
    gameOver_ = false;
    engine_.ResetEngine();
    moves_.Clear();
    if (settings_.switchFirstOnNew != 0) {
        whoGoesFirst_ = 1 - whoGoesFirst_;
        engine_.board.turn = whoGoesFirst_;
    }
    observer_.PositionChanged();
    ComputerTurn();
    if (!thinking_) observer_.PositionChanged();
}

void Game::ResumeAfterOptions() {
    if (!Idle()) return;
    if (PlayerOfSide(engine_.board.turn) != Player::Computer) return;
    observer_.PositionChanged();
    StartThinking();
}

void Game::Play(int32_t bin) {
    if (gameOver_) {
        askedBin_ = bin;
        Ask(Waiting::FinishedGameQuestion, kFinishedQuestion);
        return;
    }
    TryBin(bin);
}

// On No nothing more happens (the ended game must not be played on and counted again), on Yes
// the bin is tried in the new game.
void Game::AfterFinishedGameQuestion(bool yes) {
    if (!yes) return;
    NewGame();
    if (thinking_) {
        pendingBin_ = askedBin_;
        return;
    }
    TryBin(askedBin_);
}

void Game::Ask(Waiting question, const char* text) {
    waiting_ = question;
    if (question == Waiting::Notice) {
        observer_.Tell(text);
    } else {
        observer_.AskYesNo(text);
    }
}

// Whatever waited on the question goes on, and a run of computer moves held open by it ends.
void Game::Answer(bool yes) {
    const Waiting question = std::exchange(waiting_, Waiting::Nothing);
    if (question == Waiting::FinishedGameQuestion) AfterFinishedGameQuestion(yes);
    if (question == Waiting::ResultQuestion) AfterResultQuestion(yes);
    if (question != Waiting::Nothing) Settle();
}

// A bin chosen before a new game began (the options window's choice after the end of a game)
// may hold no stones now; it cannot be played.
void Game::TryBin(int32_t bin) {
    if (SideOf(bin) != engine_.board.turn) {
        Ask(Waiting::Notice, bin < 7 ? kTopPlayersTurn : kBottomPlayersTurn);
        return;
    }
    observer_.PositionChanged();
    if (busy_ || !engine_.board.IsLegalMove(bin)) return;
    if (settings_.animate == 0) {
        MakeMove(bin);
        return;
    }
    busy_ = true;
    animatedBin_ = bin;
    observer_.AnimateMove(FramesOfMove(engine_.board, bin, settings_.animationDelay));
}

void Game::FinishAnimatedMove() {
    if (!busy_) return;
    MakeMove(animatedBin_);
    Settle();
}

void Game::MakeMove(int32_t bin) {
    const Board& board = engine_.board;
    MoveReport move{board.turn, PlayerOfSide(board.turn), bin, StonesCaptured(board, bin),
                    0,          LastPitOfMove(board, bin)};
    engine_.DoMove(bin);
    moves_.Made();
    move.nextSide = board.turn;
    busy_ = false;
    // Told before it is shown, and so is the end it brings: a focus that the bins emptied by the
    // move hand on is told after the move it follows from.
    observer_.MoveMade(move);
    if (board.IsGameOver()) observer_.GameOver(board.pits[kBottomStore], board.pits[kTopStore]);
    observer_.PositionChanged();
    if (settings_.autoAdjust) {
        AdjustStrength(engine_, settings_.bottomPlayer, settings_.topPlayer);
    }
    if (!board.IsGameOver()) {
        ComputerTurn();
        return;
    }
    EndOfGame();
}

// The stones left in a row are not counted anywhere.
void Game::EndOfGame() {
    const int32_t bottomStore = engine_.board.pits[kBottomStore];
    const int32_t topStore = engine_.board.pits[kTopStore];
    AddTo(settings_.topScore, topStore);
    AddTo(settings_.bottomScore, bottomStore);
    gameOver_ = true;
    moves_.Clear();
    const GameResult result =
        ResultOfGame(bottomStore, topStore, settings_.bottomPlayer, settings_.topPlayer);
    if (result.winner >= 0) AddTo(result.winner == 0 ? settings_.bottomWins : settings_.topWins, 1);
    Ask(Waiting::ResultQuestion, result.message);
}

void Game::AfterResultQuestion(bool yes) {
    if (yes) NewGame();
    if (!thinking_) observer_.PositionChanged();
}

// The command buttons stay away from the first turn of a run to its last, result questions
// and the games after a Yes included.
void Game::ComputerTurn() {
    if (PlayerOfSide(engine_.board.turn) != Player::Computer) return;
    if (!computerRun_) {
        computerRun_ = true;
        observer_.ComputerTurnsBegin();
    }
    StartThinking();
}

void Game::StartThinking() {
    thinking_ = true;
    stopThinking_ = std::make_shared<std::atomic<bool>>(false);
    awaitedJob_ = ++jobsStarted_;
    observer_.StartThinking(ThinkJob(awaitedJob_, engine_, RandomState(), stopThinking_));
}

// The job searched a copy of this very position: nothing that changes the engine runs while
// a choice is awaited. Its search state, limits and draws become the game's own.
void Game::PlayComputerMove(const ThinkResult& result) {
    if (result.job != 0 && result.job == awaitedHint_) {
        awaitedHint_ = 0;
        observer_.HintFound(result.bin);
        return;
    }
    if (!thinking_ || result.job != awaitedJob_) return;
    thinking_ = false;
    awaitedJob_ = 0;
    engine_ = *result.engine;
    SeedRandom(result.randomState);
    Play(result.bin);
    Settle();
}

void Game::StopThinking() {
    if (stopThinking_) stopThinking_->store(true);
    awaitedJob_ = 0;
    StopHint();
}

void Game::ResumeThinking() {
    if (!thinking_ || awaitedJob_ != 0) return;
    StartThinking();
}

// Once nothing is left to wait for, the run of computer moves is over.
void Game::Settle() {
    if (busy_ || thinking_ || Asking()) return;
    EndComputerRun();
}

void Game::EndComputerRun() {
    if (computerRun_) {
        computerRun_ = false;
        observer_.ComputerTurnsEnd();
    }
    if (!pendingBin_) return;
    const int32_t bin = *pendingBin_;
    pendingBin_.reset();
    TryBin(bin);
}

bool Game::CanTakeBack() const {
    if (gameOver_ || Asking()) return false;
    if (busy_ && PlayerOfSide(SideOf(animatedBin_)) == Player::Human) return true;
    return moves_.CanTakeBack(engine_, CurrentPlayers());
}

// The strength that the automatic adjustment set after the moves taken back stays: it follows
// the games played, not the positions.
void Game::TakeBack() {
    if (!CanTakeBack()) return;
    StopThinking();
    thinking_ = false;
    const bool personsMoveCut = busy_ && PlayerOfSide(SideOf(animatedBin_)) == Player::Human;
    busy_ = false;
    if (personsMoveCut) {
        moves_.CutShort(animatedBin_);
    } else {
        moves_.TakeBack(engine_, CurrentPlayers());
    }
    observer_.PositionChanged();
    Settle();
}

bool Game::CanForward() const {
    return Idle() && !gameOver_ && moves_.CanForward();
}

void Game::Forward() {
    if (!CanForward()) return;
    StopHint();
    moves_.Forward(engine_, CurrentPlayers());
    observer_.PositionChanged();
    if (!moves_.CanForward()) ComputerTurn();
}

bool Game::CanHint() const {
    return Idle() && !gameOver_ && awaitedHint_ == 0 &&
           PlayerOfSide(engine_.board.turn) == Player::Human;
}

// The search runs on a copy, like the computer's, and its draws stay there: the game's random
// generator goes on as if no hint had been asked for.
void Game::Hint() {
    if (!CanHint()) return;
    CSearchEngine engine = engine_;
    engine.randomness = 0;
    stopHint_ = std::make_shared<std::atomic<bool>>(false);
    awaitedHint_ = ++jobsStarted_;
    observer_.StartThinking(ThinkJob(awaitedHint_, engine, RandomState(), stopHint_));
}

void Game::StopHint() {
    if (stopHint_) stopHint_->store(true);
    awaitedHint_ = 0;
}
