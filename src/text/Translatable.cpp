/*
 * Keeps one process-wide translator function and looks up the core's texts through it, falling
 * back to the text as written. The pointer is atomic, so a set and a lookup on different threads
 * do not race. GameText adds an English plural fallback, and WithArguments fills the %1 to %9
 * placeholders in a single pass.
 */
#include "text/Translatable.h"

#include <atomic>
#include <string_view>
#include <vector>

namespace {

std::atomic<TextTranslator> translator{nullptr};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The next search starts after the inserted text, so a replacement that itself contains `from`
    // is not replaced again.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The translation of `text`, or an empty string.
std::string Translation(const char* context, const char* text, int32_t count) {
    const TextTranslator translate = translator.load();
    // With no translator set, this gives the same empty string as a translator that knows no
    // translation.
    return translate ? translate(context, text, count) : std::string();
}

}  // namespace

void SetTextTranslator(TextTranslator newTranslator) {
    translator = newTranslator;
}

std::string TextIn(const char* context, const char* text) {
    std::string translated = Translation(context, text, -1);
    // An empty translation counts as none, so the text as written is returned.
    return translated.empty() ? text : translated;
}

std::string GameText(const char* text, int32_t count) {
    if (std::string translated = Translation(kGameTextContext, text, count); !translated.empty())
        return translated;
    std::string english = text;
    // Without a count, "%n" and "(s)" stay in the text literally.
    if (count < 0) return english;
    ReplaceAll(english, "%n", std::to_string(count));
    // For "%n stone(s)", a count of 1 gives "1 stone", and counts of 0 or 4 give "0 stones" and "4
    // stones".
    ReplaceAll(english, "(s)", count == 1 ? "" : "s");
    return english;
}

// One pass from left to right, so that an argument holding "%2" is not replaced again.
std::string WithArguments(std::string text, std::initializer_list<std::string> arguments) {
    const std::vector<std::string> values(arguments);
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The character after a '%' minus '1' picks the argument, so only %1 to %9 can match. A
        // lower character turns negative, which becomes a huge size_t, and a '%' at the end gets
        // values.size(); either way the '%' is copied as it is. "%10" gives the first argument
        // followed by "0".
        const std::size_t index = i + 1 < text.size() ? text[i + 1] - '1' : values.size();
        if (text[i] == '%' && index < values.size()) {
            result += values[index];
            // This skips the digit that was just consumed.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}
