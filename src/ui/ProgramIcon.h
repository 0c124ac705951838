#pragma once

class QIcon;

// The program's icon, drawn from its SVG resource at the usual icon sizes; null when the
// program holds no such resource.
QIcon ProgramIcon();

// The size at which the icon is drawn in a minimised window, in pixels.
constexpr int kProgramIconSize = 32;
