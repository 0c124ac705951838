#pragma once

#include <cstddef>

#include "platform/DialogTemplate.h"

// How far a control may grow before it meets its neighbours, from the places in dialog units.
// Two controls share a line when their vertical spans overlap.

// The x up to which the control may grow to its right: the left edge of the nearest control
// on its line that begins at or past the control's right edge, else the dialog's width.
int RightLimitOf(const DialogTemplate& dialogTemplate, std::size_t index);

// The y at which the control must end so that no push button lies over its lower part: the top
// of the highest push button that overlaps it from below, else the control's own bottom.
int BottomLimitOf(const DialogTemplate& dialogTemplate, std::size_t index);
