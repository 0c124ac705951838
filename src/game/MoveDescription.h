#pragma once

#include <cstdint>
#include <string>

#include "game/GameObserver.h"
#include "rules/Board.h"
#include "text/Translatable.h"

// What a screen reader is told of the game, in whole sentences. No colons: a screen reader
// speaks them as the word.

// After a move, once it has been shown: the bin sown, a capture, and whose move it is.
// "Top bin 4, captures 5. Your move." A move that ends the game leaves the turn out.
std::string MoveDescription(const MoveReport& move, Player bottomPlayer, Player topPlayer,
                            bool gameOver);

// "Game over. Top 33, bottom 14."
std::string GameOverDescription(int32_t bottomStore, int32_t topStore);

// The row of the person (with two people the side to move, with none the bottom), both stores
// and whose move it is. "Bottom bins 4, 4, 0, 5, 5, 5. Stores, top 1, bottom 2. Your move."
std::string PositionDescription(const Board& board, Player bottomPlayer, Player topPlayer,
                                bool gameOver);

// "Wins, top 3, bottom 1. Stones stored, top 98, bottom 70."
std::string TotalsDescription(int32_t topWins, int32_t bottomWins, int32_t topStones,
                              int32_t bottomStones);

// Said for a bin chosen while the computer moves.
inline constexpr const char* kComputerIsMoving =
    QT_TRANSLATE_NOOP("Game", "The computer is moving.");
