#pragma once

#include <string>
#include <string_view>

// `text`, taken from the command line, made safe to show on a terminal: control characters,
// C1 controls included, and bytes that are no part of valid UTF-8 are written as C escapes
// (\n, \t, \r, \e, \xHH), and a backslash is doubled so that an escape cannot be forged. Every
// other character, accented letters included, stays as it is.
std::string Escaped(std::string_view text);
