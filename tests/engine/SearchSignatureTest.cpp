#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "rules/SearchEngine.h"
#include "support/BoardBuilder.h"
#include "support/QuietStdout.h"
#include "support/ReferenceEngine.h"

// Node counts, values and lines of whole searches under each pair of rule options: any change of
// the order of moves, the window, the cut-offs, the leaves or the bounds of the tables moves them.
// Each figure is one the plain reference and the program's search both produced.

namespace {

struct Signature {
    const char* name;
    Pits pits;
    int32_t turn;
    bool takeStealer;
    bool skipOpponent;
    int32_t historyCount;
    int32_t maxDepth;
    int32_t nodes;
    int value;
    const char* line;
};

void PrintTo(const Signature& signature, std::ostream* out) {
    *out << signature.name;
}

constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
// Top to move; a bin of 14 stones goes round the board, and the history's bound ends every line.
constexpr Pits kHeap = {2, 0, 14, 3, 1, 5, 8, 1, 0, 6, 2, 3, 0, 3};

// About a second each in the release build.
const Signature kSignatures[] = {
    {"StartDefault", kStart, 0, false, true, 0, 19, 33499492, 8,
     "2 5 11 1 5 0 10 5 4 11 8 5 2 11 4 12 1 10 3"},
    {"StartNoSkip", kStart, 0, false, false, 0, 19, 26748322, 8,
     "2 5 11 1 5 0 8 12 5 0 11 4 12 5 2 10 5 4 12"},
    {"StartStealer", kStart, 0, true, true, 0, 19, 39263307, 8,
     "2 5 11 1 5 4 7 9 5 2 11 10 4 12 5 1 7 3 12"},
    {"StartStealerNoSkip", kStart, 0, true, false, 0, 19, 32984617, 9,
     "2 5 11 1 5 0 10 3 9 5 4 12 4 11 3 12 10 12 11"},
    {"HeapDefault", kHeap, 1, false, true, 178, 50, 50173927, -8,
     "7 3 2 12 10 12 8 4 1 11 5 8 3 11 5 1 10 4 12 5 0"},
    {"HeapNoSkip", kHeap, 1, false, false, 178, 50, 35354371, -7,
     "10 3 4 2 12 1 11 5 12 0 9 4 5 3 5 4 12 11 12 10 1"},
    {"HeapStealer", kHeap, 1, true, true, 178, 50, 20483424, -7,
     "10 5 7 3 5 4 5 2 12 7 5 0 8 4 11 3 5 4 12 10 12"},
    {"HeapStealerNoSkip", kHeap, 1, true, false, 178, 50, 23185174, -8,
     "10 5 9 3 5 4 5 2 12 5 4 10 12 8 0 11 1 9 4 5 3"},
};

// The same positions less deep, for the sanitizer build and for the reference.
const Signature kQuickSignatures[] = {
    {"StartDefault", kStart, 0, false, true, 0, 15, 1808795, 7,
     "2 5 12 1 5 0 11 5 4 12 11 5 3 12 10"},
    {"StartNoSkip", kStart, 0, false, false, 0, 15, 1714827, 7,
     "2 5 12 1 5 0 11 5 4 12 11 5 3 12 10"},
    {"StartStealer", kStart, 0, true, true, 0, 15, 2511465, 7, "2 5 12 1 5 0 8 12 9 4 12 9 5 3 11"},
    {"StartStealerNoSkip", kStart, 0, true, false, 0, 15, 2082792, 7,
     "2 5 12 1 5 0 8 12 9 4 12 9 5 3 11"},
    {"HeapDefault", kHeap, 1, false, true, 184, 50, 1197348, -5,
     "7 0 11 0 12 9 5 12 11 3 5 2 12 5 3"},
    {"HeapNoSkip", kHeap, 1, false, false, 184, 50, 965903, -6,
     "10 5 12 9 3 5 4 5 2 12 5 4 10 12 11"},
    {"HeapStealer", kHeap, 1, true, true, 184, 50, 606405, -6, "10 5 11 3 5 4 5 2 7 5 3 9 1 11 12"},
    {"HeapStealerNoSkip", kHeap, 1, true, false, 184, 50, 616977, -6,
     "10 5 9 3 5 4 5 2 10 7 5 4 9 0 12"},
};

template <class Engine>
std::string RootLine(const Engine& engine) {
    std::ostringstream line;
    for (int32_t j = 0; j < engine.pvLength[0]; ++j) line << (j == 0 ? "" : " ") << engine.pv[0][j];
    return line.str();
}

template <class Engine>
void ExpectSignature(Engine& engine, const Signature& signature) {
    for (int i = 0; i < 14; ++i) engine.board.pits[i] = signature.pits[i];
    engine.board.turn = signature.turn;
    engine.board.takeStealer = signature.takeStealer;
    engine.board.skipOpponent = signature.skipOpponent;
    engine.historyCount = signature.historyCount;
    engine.maxDepth = signature.maxDepth;
    engine.maxSearchTime = 1 << 30;
    int value;
    {
        QuietStdout quiet;
        value = engine.SearchPosition();
    }
    EXPECT_EQ(engine.nodeCount, signature.nodes);
    EXPECT_EQ(value, signature.value);
    EXPECT_EQ(RootLine(engine), signature.line);
    EXPECT_FALSE(engine.aborted);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(engine.board.pits[i], signature.pits[i]) << "pit " << i;
    EXPECT_EQ(engine.board.turn, signature.turn);
    EXPECT_EQ(engine.historyCount, signature.historyCount);
}

class SearchSignatureTest : public testing::TestWithParam<Signature> {};

TEST_P(SearchSignatureTest, SearchMatches) {
    ExpectSignature(*std::make_unique<CSearchEngine>(), GetParam());
}

class ReferenceSignatureTest : public testing::TestWithParam<Signature> {};

// Holds the reference itself to the figures, so that a change to it shows too.
TEST_P(ReferenceSignatureTest, ReferenceMatches) {
    ExpectSignature(*std::make_unique<ReferenceEngine>(), GetParam());
}

#if defined(__OPTIMIZE__) && !defined(__SANITIZE_ADDRESS__)
INSTANTIATE_TEST_SUITE_P(Full, SearchSignatureTest, testing::ValuesIn(kSignatures),
                         [](const auto& info) { return std::string(info.param.name); });
#else
// The sanitizer build runs some fifteen times slower.
INSTANTIATE_TEST_SUITE_P(Quick, SearchSignatureTest, testing::ValuesIn(kQuickSignatures),
                         [](const auto& info) { return std::string(info.param.name); });
#endif
INSTANTIATE_TEST_SUITE_P(Quick, ReferenceSignatureTest, testing::ValuesIn(kQuickSignatures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
