/*
 * Escapes command-line text byte by byte for a terminal. Escaped passes printable ASCII and whole
 * valid UTF-8 sequences found by PrintableSequence, and writes every other byte with EscapeOf.
 */
#include "cli/EscapedText.h"

#include <cstdio>

namespace {

// The length of the valid UTF-8 sequence of two bytes or more that starts `text`, or 0. C1
// controls (U+0080 to U+009F) count as invalid: some terminals obey them.
std::size_t PrintableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead >= 0xf0 && lead <= 0xf4   ? 4
                               : lead >= 0xe0                 ? 3
                               : lead >= 0xc2 && lead <= 0xdf ? 2
                                                              : 0;
    // Lead bytes 0x80 to 0xc1 and 0xf5 upward give length 0, as does a sequence cut off by the end
    // of the text.
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xc0) != 0x80) return 0;
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    const unsigned char second = byte(1);
    if ((lead == 0xe0 && second < 0xa0) || (lead == 0xed && second >= 0xa0) ||
        (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second >= 0x90))
        return 0;
    // 0xc2 followed by 0x80 to 0x9f encodes U+0080 to U+009F, the C1 controls.
    if (lead == 0xc2 && second <= 0x9f) return 0;
    return length;
}

std::string EscapeOf(unsigned char byte) {
    switch (byte) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case 0x1b:
            return "\\e";
        case '\\':
            return "\\\\";
        default: {
            char escape[5];
            // Five bytes hold the four characters of \xHH and the terminating null.
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            return escape;
        }
    }
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text[0]);
        const std::size_t sequence = byte >= 0x80 ? PrintableSequence(text) : 0;
        // When no sequence is valid only one byte is taken, so the bytes after it are judged anew:
        // e2 82 41 becomes \xE2\x82A.
        const std::size_t taken = sequence > 0 ? sequence : 1;
        if (sequence > 0 || (byte >= 0x20 && byte < 0x7f && byte != '\\'))
            shown.append(text.substr(0, taken));
        else
            shown += EscapeOf(byte);
        text.remove_prefix(taken);
    }
    return shown;
}
