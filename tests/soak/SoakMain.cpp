/*
 * Runs the self-play soak in chunks of 250 games and adds each chunk's counts and failures to one
 * running total, printing that total after every chunk. Each chunk starts at the game number where
 * the last one stopped, so together the chunks cover games 0 to games-1 under one seed.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "SelfPlaySoak.h"

// The long soak: tessary_soak [games [seed]], 5000 games by default. Prints its progress and a
// summary, the failures if there are any, and exits with 1 when there are.
int main(int argc, char** argv) {
    // A first argument that is not a number reads as 0, and then no game is played and the exit
    // status is 0.
    const int games = argc > 1 ? std::atoi(argv[1]) : 5000;
    const auto seed = static_cast<uint32_t>(argc > 2 ? std::atoll(argv[2]) : 1);
    // Progress is printed once per chunk, so 5000 games give 20 lines.
    constexpr int kChunk = 250;
    const auto start = std::chrono::steady_clock::now();

    SoakResult total;
    for (int first = 0; first < games; first += kChunk) {
        // The last chunk takes what is left: with 5100 games it is 100 games, starting at game
        // 5000.
        const int count = std::min(kChunk, games - first);
        SoakResult part = RunSoak(SoakOptions{.firstGame = first, .games = count, .seed = seed});
        total.games += part.games;
        total.moves += part.moves;
        total.fullHistoryTurns += part.fullHistoryTurns;
        total.failures.insert(total.failures.end(), part.failures.begin(), part.failures.end());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - start)
                                 .count();
        std::printf(
            "games %lld, moves %lld, turns with a full history %lld, failures %zu, %lld s\n",
            static_cast<long long>(total.games), static_cast<long long>(total.moves),
            static_cast<long long>(total.fullHistoryTurns), total.failures.size(),
            static_cast<long long>(seconds));
        // Flushed so each progress line shows at once when the output goes to a pipe or a file.
        std::fflush(stdout);
    }
    // Failures are listed only after the last chunk, each one prefixed with FAILED.
    for (const std::string& failure : total.failures) std::printf("FAILED %s\n", failure.c_str());
    return total.failures.empty() ? 0 : 1;
}
