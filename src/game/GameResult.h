#pragma once

#include <cstdint>

#include "rules/Player.h"

// What the end of a game means: which side won and the question the players are asked.
struct GameResult {
    int32_t winner;       // 0 the bottom side, 1 the top side, -1 a draw
    const char* message;  // asks whether to play another game
};

// By the stores at the end of the game and the two players: a person against the computer is
// spoken to, any other pairing is named by side.
GameResult ResultOfGame(int32_t bottomStore, int32_t topStore, Player bottomPlayer,
                        Player topPlayer);
