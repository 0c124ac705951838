#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

// The contrast ratio of two colours as the web's accessibility guidelines define it, from 1
// (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The smallest contrast at which text counts as readable.
constexpr double kReadableContrast = 4.5;
// The smallest contrast at which a line or a coloured area counts as seen: a frame against the
// window, a pressed button against one that is not.
constexpr double kVisibleContrast = 3.0;

// The colour on the way from `from` to `towards` nearest to `from` that stands out at `least`
// against every one of `backgrounds`; `towards` itself when none does.
QColor NearestWithContrast(const QColor& from, const QColor& towards,
                           std::initializer_list<QColor> backgrounds, double least);

// The desktop's grey for disabled text may be faint (about 1.7:1 on Fusion's light grey). Each
// disabled text colour is moved towards the ordinary text colour only as far as it needs to read
// at kReadableContrast on every background a control draws on (button, window, field), so that
// it stays as grey as the desktop made it otherwise.
QPalette WithReadableDisabledText(QPalette palette);
