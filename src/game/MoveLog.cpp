#include "game/MoveLog.h"

#include <algorithm>

namespace {

bool ByPerson(int32_t bin, const Players& players) {
    return players[SideOf(bin)] == Player::Human;
}

}  // namespace

void MoveLog::Clear() {
    made_ = 0;
    takenBack_.clear();
}

void MoveLog::Made() {
    ++made_;
    takenBack_.clear();
}

void MoveLog::CutShort(int32_t bin) {
    takenBack_.assign(1, bin);
}

// A game whose moves so far are all the computer's has nothing of a person's to take back.
bool MoveLog::CanTakeBack(const CSearchEngine& engine, const Players& players) const {
    const int32_t first = engine.historyCount - std::min(made_, engine.historyCount);
    for (int32_t i = engine.historyCount - 1; i >= first; --i) {
        if (ByPerson(engine.history[i].move, players)) return true;
    }
    return false;
}

void MoveLog::TakeBack(CSearchEngine& engine, const Players& players) {
    if (!CanTakeBack(engine, players)) return;
    bool person = false;
    while (!person) {
        const int32_t bin = engine.history[engine.historyCount - 1].move;
        engine.UndoMove();
        --made_;
        takenBack_.push_back(bin);
        person = ByPerson(bin, players);
    }
}

// The person's move taken back last comes first, then the computer's answers to it.
void MoveLog::Forward(CSearchEngine& engine, const Players& players) {
    if (takenBack_.empty()) return;
    do {
        engine.DoMove(takenBack_.back());
        takenBack_.pop_back();
        ++made_;
    } while (!takenBack_.empty() && !ByPerson(takenBack_.back(), players));
}
