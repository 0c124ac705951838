#pragma once

class CSearchEngine;

// AlphaBeta below a root that has been counted and is no leaf: the value of the engine's
// position searched `depth` moves deep within the window from alpha to beta, with the root's
// line in pv and pvLength and the nodes in nodeCount. Abandons the search through abortJump
// when the deadline has come at a node whose count is a multiple of 1024.
int SearchTree(CSearchEngine& engine, int depth, int alpha, int beta);
