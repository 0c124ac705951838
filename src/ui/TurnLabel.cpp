/*
 * Maps the side to move and its player's kind to the turn label shown.
 */
#include "ui/TurnLabel.h"

TurnLabel TurnLabelFor(int32_t side, int32_t kind) {
    if (kind == 0) return side == 0 ? TurnLabel::kBottomYourMove : TurnLabel::kTopYourMove;
    if (kind == 1) return side == 0 ? TurnLabel::kBottomWait : TurnLabel::kTopWait;
    return TurnLabel::kNone;
}
