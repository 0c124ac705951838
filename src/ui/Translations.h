#pragma once

#include <QLocale>

class QCoreApplication;

// Installs the program's own translation for `locale`, built into the program, and Qt's own for
// its dialogs' buttons, from Qt's translations folder; the core's texts go through them too. Where
// there is none (the C locale, English, a language the program is not translated into), the texts
// stay as written. Returns whether the program's own translation was found.
bool InstallTranslations(QCoreApplication& application, const QLocale& locale);
