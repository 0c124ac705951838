/*
 * Turns pit indices into their owners' bin numbers and spoken names. Bottom bins start at pit 0
 * and top bins start right after the bottom store, so BinNumber and BinOfNumber undo each other. A
 * store is told apart because it equals StoreOf its own side.
 */
#include "game/PitName.h"

#include "rules/BoardGeometry.h"
#include "text/Translatable.h"

namespace {

int FirstBinOf(int side) {
    // The top row's first bin is kBottomStore + 1.
    return side == 0 ? 0 : kBottomStore + 1;
}

bool IsStore(int pit) {
    return pit == StoreOf(SideOf(pit));
}

std::string NumberOf(int pit) {
    return std::to_string(BinNumber(pit));
}

}  // namespace

int BinNumber(int pit) {
    // Bottom pit 2 gives 2 - 0 + 1 = 3.
    return pit - FirstBinOf(SideOf(pit)) + 1;
}

std::string PitPlaceName(int pit) {
    const bool bottom = SideOf(pit) == 0;
    if (IsStore(pit))
        return GameText(bottom ? QT_TRANSLATE_NOOP("Game", "Bottom store")
                               : QT_TRANSLATE_NOOP("Game", "Top store"));
    return WithArguments(GameText(bottom ? QT_TRANSLATE_NOOP("Game", "Bottom bin %1")
                                         : QT_TRANSLATE_NOOP("Game", "Top bin %1")),
                         {NumberOf(pit)});
}

std::string PitAccessibleName(int pit, int32_t count) {
    const bool bottom = SideOf(pit) == 0;
    if (IsStore(pit))
        return GameText(bottom ? QT_TRANSLATE_N_NOOP("Game", "Bottom store, %n stone(s)")
                               : QT_TRANSLATE_N_NOOP("Game", "Top store, %n stone(s)"),
                        count);
    return WithArguments(GameText(bottom ? QT_TRANSLATE_N_NOOP("Game", "Bottom bin %1, %n stone(s)")
                                         : QT_TRANSLATE_N_NOOP("Game", "Top bin %1, %n stone(s)"),
                                  count),
                         {NumberOf(pit)});
}

int BinOfNumber(int side, int number) {
    // Side 1, number 1 gives kBottomStore + 1.
    return FirstBinOf(side) + number - 1;
}
