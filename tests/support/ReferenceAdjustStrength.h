#pragma once

#include <cstdint>

// The strength adjustment written out step by step: the person's lead in the stores moves the
// computer's time per move and randomness. Player kinds: 0 a person, 1 the computer.
void ReferenceAdjustStrength(int32_t bottomStore, int32_t topStore, int32_t bottomPlayer,
                             int32_t topPlayer, int32_t& maxSearchTime, int32_t& randomness);
