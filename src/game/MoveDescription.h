#pragma once

#include <cstdint>
#include <string>

#include "game/GameObserver.h"
#include "rules/Board.h"
#include "text/Translatable.h"

// What a screen reader is told of the game, in whole sentences. No colons: a screen reader
// speaks them as the word.

// After a move, once it has been shown: the bin sown, a capture, and whose move it is.
// "Bottom bin 4, captures 5. Your move." A move that ends the game leaves the turn out. The
// computer's move says where its last stone fell when it captured or landed in the store: "Top
// bin 1, ends in its bin 4, captures 2." "Top bin 6, ends in its store."
std::string MoveDescription(const MoveReport& move, Player bottomPlayer, Player topPlayer,
                            bool gameOver);

// Both rows, each from its owner's left and the person's first (with two people the side to
// move's, with none the bottom), both stores and whose move it is. "Bottom bins 4, 4, 0, 5, 5,
// 5. Top bins 4, 4, 4, 4, 4, 4. Stores, top 1, bottom 2. Your move."
std::string PositionDescription(const Board& board, Player bottomPlayer, Player topPlayer,
                                bool gameOver);

// The totals, which count finished games only. "Over all games, wins, top 3, bottom 1. Stones
// stored, top 98, bottom 70."
std::string TotalsDescription(int32_t topWins, int32_t bottomWins, int32_t topStones,
                              int32_t bottomStones);

// A game begun by the person: "New game. Your move."
std::string NewGameDescription(int32_t turn, Player bottomPlayer, Player topPlayer);

// A bin chosen that holds no stones: "Bottom bin 6 is empty."
std::string EmptyBinDescription(int32_t bin);

// Said for a bin or a command chosen while the computer moves.
inline constexpr const char* kComputerIsMoving =
    QT_TRANSLATE_NOOP("Game", "The computer is moving.");
