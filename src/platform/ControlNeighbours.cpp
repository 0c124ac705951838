#include "platform/ControlNeighbours.h"

#include <algorithm>
#include <cstdlib>

namespace {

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

bool CanName(const ControlTemplate& control) {
    const bool namingKind = control.kind == ControlKind::Label ||
                            control.kind == ControlKind::CenteredLabel ||
                            control.kind == ControlKind::CheckBox;
    return namingKind && control.text.find_first_not_of(' ') != std::string::npos;
}

// True when `candidate` names `control` better than `best` does.
bool NamesBetter(const ControlTemplate& control, const ControlTemplate& candidate,
                 const ControlTemplate& best) {
    const int candidateDistance = std::abs(candidate.y - control.y);
    const int bestDistance = std::abs(best.y - control.y);
    if (candidateDistance != bestDistance) return candidateDistance < bestDistance;
    return candidate.x > best.x;
}

}  // namespace

int RightLimitOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    int limit = dialogTemplate.width;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        if (&other == &control || !ShareALine(control, other)) continue;
        if (other.x >= control.x + control.width) limit = std::min(limit, other.x);
    }
    return limit;
}

int BottomLimitOf(const DialogTemplate& dialogTemplate, std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    int limit = control.y + control.height;
    for (const ControlTemplate& other : dialogTemplate.controls) {
        if (!IsPushButton(other.kind) || !ShareAColumn(control, other)) continue;
        if (other.y > control.y && other.y < limit) limit = other.y;
    }
    return limit;
}

std::optional<std::size_t> NamingNeighbourOf(const DialogTemplate& dialogTemplate,
                                             std::size_t index) {
    const ControlTemplate& control = dialogTemplate.controls[index];
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const ControlTemplate& candidate = dialogTemplate.controls[i];
        if (i == index || !CanName(candidate) || candidate.x >= control.x) continue;
        if (!ShareALine(control, candidate)) continue;
        if (!best || NamesBetter(control, candidate, dialogTemplate.controls[*best])) best = i;
    }
    return best;
}
