#include "game/Game.h"

#include "engine/AdjustStrength.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "game/GameResult.h"
#include "game/Translatable.h"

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
    engine_.stopRequest = &stopThinking_;
    ApplySettings(Settings{});
}

Settings Game::CurrentSettings() const {
    Settings settings = settings_;
    settings.maxSearchTime = engine_.maxSearchTime;
    settings.randomness = engine_.randomness;
    settings.takeStealer = engine_.board.takeStealer;
    settings.skipOpponent = engine_.board.skipOpponent;
    return settings;
}

void Game::ApplySettings(const Settings& settings) {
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
    Play(bin);
}

// The computer's opening moves in a game begun here may come before a chosen bin is tried.
void Game::NewGame() {
    if (busy_ || thinking_) return;
    gameOver_ = false;
    engine_.ResetEngine();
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
    stopThinking_ = false;
    thinking_ = true;
    observer_.StartThinking();
}

// After a finished game a bin asks for a new one; on No it does nothing more (the ended game
// must not be played on and counted again), on Yes the bin is tried in the new game.
void Game::Play(int32_t bin) {
    if (gameOver_) {
        if (!observer_.AskYesNo(kFinishedQuestion)) return;
        NewGame();
        if (thinking_) {
            pendingBin_ = bin;
            return;
        }
    }
    TryBin(bin);
}

// A bin chosen before a new game began (the options window's choice after the end of a game)
// may hold no stones now; it cannot be played.
void Game::TryBin(int32_t bin) {
    if (SideOf(bin) != engine_.board.turn) {
        observer_.Tell(bin < 7 ? kTopPlayersTurn : kBottomPlayersTurn);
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
    move.nextSide = board.turn;
    observer_.PositionChanged();
    busy_ = false;
    observer_.MoveMade(move);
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
    AddTo(settings_.leftScore, topStore);
    AddTo(settings_.rightScore, bottomStore);
    gameOver_ = true;
    const GameResult result =
        ResultOfGame(bottomStore, topStore, settings_.bottomPlayer, settings_.topPlayer);
    if (result.winner >= 0) AddTo(result.winner == 0 ? settings_.rightWins : settings_.leftWins, 1);
    observer_.GameOver(bottomStore, topStore);
    if (observer_.AskYesNo(result.message)) NewGame();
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
    stopThinking_ = false;
    thinking_ = true;
    observer_.StartThinking();
}

int32_t Game::Think() {
    return engine_.ThinkMove();
}

void Game::PlayComputerMove(int32_t bin) {
    if (!thinking_) return;
    thinking_ = false;
    Play(bin);
    Settle();
}

void Game::StopThinking() {
    stopThinking_ = true;
}

void Game::ResumeThinking() {
    if (!thinking_) return;
    stopThinking_ = false;
    observer_.StartThinking();
}

// Once nothing is left to wait for, the run of computer moves is over.
void Game::Settle() {
    if (busy_ || thinking_) return;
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
