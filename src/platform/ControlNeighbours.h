#pragma once

#include <cstddef>
#include <optional>

#include "platform/DialogTemplate.h"

// Which controls of a template stand beside which, from their places in dialog units. Two
// controls share a line when their vertical spans overlap.

// The x up to which the control may grow to its right: the left edge of the nearest control
// on its line that begins at or past the control's right edge, else the dialog's width.
int RightLimitOf(const DialogTemplate& dialogTemplate, std::size_t index);

// The y at which the control must end so that no push button lies over its lower part: the top
// of the highest push button that overlaps it from below, else the control's own bottom.
int BottomLimitOf(const DialogTemplate& dialogTemplate, std::size_t index);

// The label or check box whose text names the control: the one on its line that begins to its
// left with the top nearest to the control's own top, the nearer one on a tie. None when no
// such control has a text.
std::optional<std::size_t> NamingNeighbourOf(const DialogTemplate& dialogTemplate,
                                             std::size_t index);
