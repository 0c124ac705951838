#include "game/PitName.h"

#include "rules/BoardGeometry.h"

namespace {

int FirstBinOf(int side) {
    return side == 0 ? 0 : kBottomStore + 1;
}

}  // namespace

std::string PitPlaceName(int pit) {
    const std::string side = SideOf(pit) == 0 ? "Bottom" : "Top";
    if (pit == StoreOf(SideOf(pit))) return side + " store";
    return side + " bin " + std::to_string(pit - FirstBinOf(SideOf(pit)) + 1);
}

std::string PitAccessibleName(int pit, int32_t count) {
    return PitPlaceName(pit) + ", " + std::to_string(count) + (count == 1 ? " stone" : " stones");
}

int BinOfNumber(int side, int number) {
    return FirstBinOf(side) + number - 1;
}
