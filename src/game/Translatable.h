#pragma once

// Marks a text of the Qt-free core for Qt's lupdate, which collects it into the translations
// under `context`; the text itself stays as written. The window translates it, in the same
// context, when it shows it. The definition is Qt's own, so the two agree where both are seen.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// The contexts of the core's texts, as the window looks them up.
inline constexpr const char* kGameTextContext = "Game";
inline constexpr const char* kSettingsTextContext = "Settings";
