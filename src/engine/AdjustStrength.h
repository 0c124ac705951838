#pragma once

#include "rules/SearchEngine.h"

// After a move of a game between a person and the computer, moves the computer's time per move
// and randomness towards the person's lead in stored stones; in any other game the randomness
// only decays. Player kinds: 0 a person, 1 the computer.
void AdjustStrength(CSearchEngine& engine, int bottomPlayer, int topPlayer);
