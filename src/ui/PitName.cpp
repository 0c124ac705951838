#include "ui/PitName.h"

#include "rules/BoardGeometry.h"

namespace {

std::string PlaceOf(int pit) {
    const std::string side = SideOf(pit) == 0 ? "Bottom" : "Top";
    if (pit == StoreOf(SideOf(pit))) return side + " store";
    const int firstBin = SideOf(pit) == 0 ? 0 : kBottomStore + 1;
    return side + " bin " + std::to_string(pit - firstBin + 1);
}

}  // namespace

std::string PitAccessibleName(int pit, int32_t count) {
    return PlaceOf(pit) + ", " + std::to_string(count) + (count == 1 ? " stone" : " stones");
}
