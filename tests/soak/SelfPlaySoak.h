#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoakOptions {
    int firstGame = 0;
    int games = 24;
    uint32_t seed = 1;  // with the game's number, fixes its start, rules and settings
};

struct SoakResult {
    int64_t games = 0;
    int64_t moves = 0;
    int64_t fullHistoryTurns = 0;  // turns begun with every history entry in use
    std::vector<std::string> failures;
};

// Plays whole games of the computer against itself with ThinkMove and DoMove, under every pair
// of rule options, from the start position and from random ones, some with a nearly or wholly
// full history, at search times of a few milliseconds. Checks after every turn that ThinkMove
// chose a legal move and left the position alone, and after every move that the 48 stones are
// all there, none is negative and the history count is within the table. The search trace is
// thrown away meanwhile. A game stops at its first failure, which is recorded with the game's
// number; the other games still run.
SoakResult RunSoak(const SoakOptions& options);
