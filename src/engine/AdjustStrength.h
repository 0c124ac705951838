#pragma once

#include "rules/Player.h"
#include "rules/SearchEngine.h"

// After a move of a game between a person and the computer, moves the computer's time per move
// and randomness towards the person's lead in stored stones; in any other game the randomness
// only decays.
void AdjustStrength(CSearchEngine& engine, Player bottomPlayer, Player topPlayer);
