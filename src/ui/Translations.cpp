/*
 * Installs translators for the program and for Qt, and routes the core's texts through them.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "text/Translatable.h"

namespace {

bool Install(QCoreApplication& application, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    // A translator that fails to load or install is deleted at once; one that succeeds is owned by
    // the application.
    delete translator;
    return false;
}

// The core's texts through Qt's translators; nothing for a text none of them translates.
std::string TranslateCoreText(const char* context, const char* text, int32_t count) {
    const QString translated = QCoreApplication::translate(context, text, nullptr, count);
    QString untranslated = QString::fromUtf8(text);
    // translate fills %n only for a count of 0 or more. Filling it here the same way makes the two
    // texts equal exactly when no translator changed the text.
    if (count >= 0) untranslated.replace(QStringLiteral("%n"), QString::number(count));
    return translated == untranslated ? std::string() : translated.toStdString();
}

}  // namespace

bool InstallTranslations(QCoreApplication& application, const QLocale& locale) {
    SetTextTranslator(TranslateCoreText);
    // A failure to load Qt's own translation is ignored; only the program's result is returned.
    Install(application, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(application, locale, QStringLiteral("tessary"), QStringLiteral(":/i18n"));
}
