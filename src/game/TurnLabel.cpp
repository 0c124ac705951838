/*
 * Maps the side to move and its player to one label: a person gets "your move", the computer
 * "wait".
 */
#include "game/TurnLabel.h"

TurnLabel TurnLabelFor(int32_t side, Player player) {
    if (player == Player::Human)
        return side == 0 ? TurnLabel::kBottomYourMove : TurnLabel::kTopYourMove;
    if (player == Player::Computer) return side == 0 ? TurnLabel::kBottomWait : TurnLabel::kTopWait;
    return TurnLabel::kNone;
}
