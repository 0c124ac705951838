#pragma once

class CSearchEngine;

// AlphaBeta below a root that has been counted and is no leaf, written plainly: each move is
// made with DoMove, its child valued by AlphaBeta and taken back with UndoMove. It serves the
// positions the packed search cannot carry, which callers may set up with any counts, and the
// windows no value can enter, which only callers pass.
int SearchPlainly(CSearchEngine& engine, int depth, int alpha, int beta);
