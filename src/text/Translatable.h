#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

// Marks a text of the Qt-free core for Qt's lupdate, which collects it into the translations
// under `context`; the text itself stays as written. The definitions are Qt's own, so the two
// agree where both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

// The contexts of the core's texts, as the window looks them up.
inline constexpr const char* kGameTextContext = "Game";
inline constexpr const char* kSettingsTextContext = "Settings";
inline constexpr const char* kCommandLineTextContext = "CommandLine";

// Looks a text up in the user's language: with `count` of 0 or more, the form for that count,
// its %n replaced. Returns an empty string for a text it has no translation of.
using TextTranslator = std::string (*)(const char* context, const char* text, int32_t count);

// The program sets Qt's translation here; without one every text stays as written.
void SetTextTranslator(TextTranslator translator);

// A text of `context` in the user's language, or as written where it has no translation.
std::string TextIn(const char* context, const char* text);

// A text of the "Game" context in the user's language. Without a translation, %n becomes
// `count` and "(s)" reads as in English: "1 stone", "4 stones".
std::string GameText(const char* text, int32_t count = -1);

// `text` with %1, %2, ... replaced by the arguments in their order.
std::string WithArguments(std::string text, std::initializer_list<std::string> arguments);
