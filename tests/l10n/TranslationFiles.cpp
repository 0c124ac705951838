/*
 * Reads a language's .ts XML into TranslatedMessage records, and installs and removes the
 * program's translators around a test. ReadTranslationFile remembers the latest <name> text as the
 * context and hands each <message> element to ReadMessage. ReadMessage fills in the source, the
 * translation forms and their flags. InstalledTranslations installs through InstallTranslations on
 * the running application, then on destruction deletes every QTranslator child of the application.
 */
#include "TranslationFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include "ui/Translations.h"

namespace {

// Called with the reader on a <message> start element; it returns once that element has ended.
void ReadMessage(QXmlStreamReader& xml, TranslatedMessage& message) {
    message.numerus = xml.attributes().value("numerus") == QStringLiteral("yes");
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QStringLiteral("translation")) {
            // Any non-empty type attribute on <translation> counts as unfinished.
            message.unfinished = !xml.attributes().value("type").isEmpty();
            if (!message.numerus) {
                message.translations << xml.readElementText();
                continue;
            }
            while (xml.readNextStartElement()) message.translations << xml.readElementText();
        } else {
            // Other children and their contents are skipped whole.
            xml.skipCurrentElement();
        }
    }
}

}  // namespace

std::vector<TranslatedMessage> ReadTranslationFile(const QString& language) {
    QFile file(QStringLiteral(TESSARY_TRANSLATIONS_DIR "/tessary_%1.ts").arg(language));
    // A missing or unreadable file gives an empty list, not an error.
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<TranslatedMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // This returns false on end elements, so the loop keeps reading until the document ends;
        // it also steps down into each <context>.
        if (!xml.readNextStartElement()) continue;
        // The <name> comes before its messages, so each message gets the context it sits in.
        if (xml.name() == QStringLiteral("name")) context = xml.readElementText();
        if (xml.name() != QStringLiteral("message")) continue;
        TranslatedMessage message{context, {}, {}};
        ReadMessage(xml, message);
        messages.push_back(message);
    }
    return messages;
}

InstalledTranslations::InstalledTranslations(const QLocale& locale)
    : ours(InstallTranslations(*QCoreApplication::instance(), locale)) {}

InstalledTranslations::~InstalledTranslations() {
    // Deletes every translator the application owns, not only the ones this object installed.
    // Deleting a QTranslator also uninstalls it.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>())
        delete translator;
}
