/*
 * Works out how far a control may stretch to the right and downwards before it meets another
 * control, using only the templates' dialog-unit rectangles and never the widgets.
 */
#include "platform/ControlNeighbours.h"

#include <algorithm>

namespace {

// The spans are open, so edges that only touch do not overlap: a control ending at y 20 and one
// starting at y 20 share no line.
bool ShareALine(const ControlTemplate& a, const ControlTemplate& b) {
    return a.y < b.y + b.height && b.y < a.y + a.height;
}

bool ShareAColumn(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

bool IsPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
           kind == ControlKind::FlatPushButton;
}

}  // namespace

int RightLimitOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    int limit = dialogTemplate.width;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        if (&other == &control || !ShareALine(control, other)) continue;
        // Only controls that lie wholly at or past the right edge count, and one that overlaps
        // horizontally is ignored. For example, a control at x 10 with width 40 ends at 50, and
        // others on its line at x 60 and x 55 give a limit of 55.
        if (other.x >= control.x + control.width) limit = std::min(limit, other.x);
    }
    return limit;
}

int BottomLimitOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    int limit = control.y + control.height;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        // The control itself never lowers the limit, because its y is not greater than its own y.
        // Only a button whose top falls strictly inside the span does. For y 10 and height 50,
        // buttons at y 40 and y 30 give 30.
        if (!IsPushButton(other.kind) || !ShareAColumn(control, other)) continue;
        if (other.y > control.y && other.y < limit) limit = other.y;
    }
    return limit;
}
