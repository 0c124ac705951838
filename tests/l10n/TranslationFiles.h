#pragma once

#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// One message of a translation source file (.ts), as lupdate wrote it and a translator filled it.
struct TranslatedMessage {
    QString context;
    QString source;
    QStringList translations;  // one, or one per plural form
    bool numerus = false;
    bool unfinished = false;
};

// The messages of translations/tessary_<language>.ts.
std::vector<TranslatedMessage> ReadTranslationFile(const QString& language);

inline const QStringList kShippedLanguages = {"de", "fr", "es"};

// Test output shows a language as its code.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << text.toStdString();
}

// Names the tests of a language after it.
inline std::string LanguageName(const testing::TestParamInfo<QString>& info) {
    return info.param.toStdString();
}

// Installs the translations for `locale` as the program does, and takes them away again.
class InstalledTranslations {
  public:
    explicit InstalledTranslations(const QLocale& locale);
    ~InstalledTranslations();
    InstalledTranslations(const InstalledTranslations&) = delete;
    InstalledTranslations& operator=(const InstalledTranslations&) = delete;

    bool ours;  // whether the program's own translation was found
};
