#pragma once

#include <cstdint>
#include <string>

#include "rules/Player.h"

// What a screen reader is told when a game ends, before the result question: who won, in words,
// and the winner's store first. "Game over. You win, 26 to 22." A person against the computer is
// spoken to; any other pairing is named by side.
std::string GameEndSentence(int32_t bottomStore, int32_t topStore, Player bottomPlayer,
                            Player topPlayer);
