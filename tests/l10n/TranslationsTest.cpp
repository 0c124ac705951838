/*
 * Tests the translated texts in three ways. Under C and English locales no translation of ours
 * loads, and every message, core sentence and window text comes back exactly as written. Each
 * shipped language's .ts file is complete, keeps its placeholders and indents, and matches what
 * the installed translator returns. With German installed, the main window, the core's sentences,
 * Qt's buttons and the message boxes are all German. Message boxes are answered through
 * ScriptedMessageBoxes, and windows keep their settings file in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

#include "ScriptedMessageBoxes.h"
#include "TranslationFiles.h"
#include "WidgetReading.h"
#include "game/GameEndSentence.h"
#include "game/MoveDescription.h"
#include "game/PitName.h"
#include "resources/AboutDialogTemplate.h"
#include "resources/MainDialogTemplate.h"
#include "resources/OptionsDialogTemplate.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/OptionsDialog.h"

namespace {

// An n of -1 asks for no plural form; with n given, the translator picks the form for n and
// replaces %n. translate takes char pointers, hence the UTF-8 conversion.
QString Translate(const TranslatedMessage& message, int n = -1) {
    return QCoreApplication::translate(message.context.toUtf8().constData(),
                                       message.source.toUtf8().constData(), nullptr, n);
}

// The text a control of a template shows, whatever its kind.
QString ShownText(const QWidget* widget) {
    // QAbstractButton is tried before QLabel and QGroupBox; any other kind of control yields an
    // empty text.
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
    return {};
}

bool IsNumber(const std::string& text) {
    // The empty string also counts as a number, so controls with no text are left out on both
    // sides. The comma lets grouped numbers such as "1,234" through.
    return text.find_first_not_of("0123456789,") == std::string::npos;
}

// The controls of `window` that a template made show the template's texts, and the caption is
// the template's. The bins, stores and totals, whose numbers change with the game, are left out.
void ExpectTemplateTexts(const QWidget& window, const DialogTemplate& dialogTemplate) {
    EXPECT_EQ(window.windowTitle().toStdString(), dialogTemplate.caption);
    // Multisets ignore order but keep duplicates, so two controls with the same text must match
    // two template entries.
    std::multiset<std::string> shown;
    for (const QWidget* widget : ControlsOf(window)) {
        const std::string text = ShownText(widget).toStdString();
        if (!IsNumber(text)) shown.insert(text);
    }
    std::multiset<std::string> written;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (!IsNumber(control.text)) written.insert(control.text);
    }
    EXPECT_EQ(shown, written);
}

SettingsPlace PlaceIn(const QTemporaryDir& folder) {
    // The path names a file that does not exist yet in a fresh folder.
    return {QDir(folder.path()).filePath("tessary.ini").toStdString(), {}, {}};
}

class EnglishTextsTest : public testing::TestWithParam<const char*> {};

// Without a translation of ours, every text is the one the program was written with, to the
// last blank, whichever messages the German file holds.
TEST_P(EnglishTextsTest, StayAsWritten) {
    const InstalledTranslations translations{QLocale(QString::fromLatin1(GetParam()))};
    EXPECT_FALSE(translations.ours);
    // The German file serves as the list of all messages. Plural messages are skipped because
    // their text depends on a count.
    for (const TranslatedMessage& message : ReadTranslationFile("de")) {
        if (!message.numerus) {
            EXPECT_EQ(Translate(message), message.source);
        }
    }
    // Pits 0 to 5 are the bottom bins, 6 the bottom store, 7 to 12 the top bins and 13 the top
    // store. Pit 9 is therefore top bin 9 - 7 + 1 = 3.
    EXPECT_EQ(PitAccessibleName(0, 4), "Bottom bin 1, 4 stones");
    EXPECT_EQ(PitAccessibleName(13, 1), "Top store, 1 stone");
    EXPECT_EQ(PitAccessibleName(6, 0), "Bottom store, 0 stones");
    EXPECT_EQ(PitAccessibleName(12, 1), "Top bin 6, 1 stone");
    EXPECT_EQ(PitPlaceName(9), "Top bin 3");
    EXPECT_EQ(TotalsDescription(3, 1, 98, 70),
              "Over all games, wins, top 3, bottom 1. Stones stored, top 98, bottom 70.");

    const QTemporaryDir folder;
    MainWindow window(PlaceIn(folder));
    ExpectTemplateTexts(window, MainDialogTemplate());
    EXPECT_EQ(SpokenName(window.PitButton(2)), "Bottom bin 3, 4 stones");
    OptionsDialog options(Settings{});
    ExpectTemplateTexts(options, OptionsDialogTemplate());
    AboutDialog about;
    ExpectTemplateTexts(about, AboutDialogTemplate());
    // The list line keeps its leading blank.
    EXPECT_EQ(about.findChild<QListWidget*>()->item(3)->text(),
              " Click one of your bins to sow its stones;");

    ScriptedMessageBoxes boxes;
    // Clicking top bin 3 on the bottom player's turn must raise this box, which is answered with
    // Ok.
    boxes.Expect("You are trying to use the wrong bin.\nIt's bottom-player's turn.",
                 QMessageBox::Ok, QMessageBox::Ok);
    window.PitButton(9)->click();
}

INSTANTIATE_TEST_SUITE_P(Locales, EnglishTextsTest, testing::Values("C", "en_US", "en_GB"));

// Sorting lets a translation reorder its placeholders: "%2 of %1" yields ["%1", "%2"]. Only one
// character after % is read, so %10 counts as %1.
QStringList PlaceholdersOf(const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression("%[0-9n]").globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// Counts spaces only, not tabs.
int LeadingBlanks(const QString& text) {
    int count = 0;
    while (count < text.size() && text[count] == u' ') ++count;
    return count;
}

class LanguageTest : public testing::TestWithParam<QString> {};

// Each message translated, with the placeholders of its source and, in the help list, the
// indent that sets its lines apart; and the program built with exactly these translations.
TEST_P(LanguageTest, IsFinishedAndBuiltIn) {
    const std::vector<TranslatedMessage> messages = ReadTranslationFile(GetParam());
    // Every language must hold as many messages as the German file.
    ASSERT_EQ(messages.size(), ReadTranslationFile("de").size());
    const InstalledTranslations translations{QLocale(GetParam())};
    ASSERT_TRUE(translations.ours);
    for (const TranslatedMessage& message : messages) {
        SCOPED_TRACE(message.source.toStdString());
        EXPECT_FALSE(message.unfinished);
        // Plural messages need exactly two forms, the first for one and the second for more.
        ASSERT_EQ(message.translations.size(), message.numerus ? 2 : 1);
        for (const QString& translation : message.translations) {
            EXPECT_FALSE(translation.trimmed().isEmpty());
            EXPECT_EQ(PlaceholdersOf(translation), PlaceholdersOf(message.source));
        }
        if (message.context == "AboutDialog") {
            // About dialog lines use leading blanks as an indent, and a translation must keep the
            // same count.
            EXPECT_EQ(LeadingBlanks(message.translations[0]), LeadingBlanks(message.source));
        }
        if (message.numerus) {
            // With n = 1 the first form is expected and with n = 4 the second, each with %n
            // replaced.
            EXPECT_EQ(Translate(message, 1), QString(message.translations[0]).replace("%n", "1"));
            EXPECT_EQ(Translate(message, 4), QString(message.translations[1]).replace("%n", "4"));
        } else {
            EXPECT_EQ(Translate(message), message.translations[0]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, testing::ValuesIn(kShippedLanguages), LanguageName);

// The texts the core hands the window, the window's own and Qt's buttons, all in German.
TEST(GermanWindowTest, SpeaksGermanThroughout) {
    const InstalledTranslations translations{QLocale("de_DE")};
    const QTemporaryDir folder;
    MainWindow window(PlaceIn(folder));
    EXPECT_EQ(SpokenName(window.PitButton(2)), "Untere Mulde 3, 4 Steine");
    EXPECT_EQ(SpokenName(window.PitButton(13)), "Oberer Speicher, 0 Steine");
    EXPECT_EQ(TotalsDescription(3, 1, 98, 70),
              "Über alle Partien, Siege, oben 3, unten 1. Gesammelte Steine, oben 98, unten 70.");
    EXPECT_EQ(GameEndSentence(26, 22, Player::Human, Player::Computer),
              "Partie vorbei. Du gewinnst, 26 zu 22.");
    // The bin index is zero-based, so 5 names bin 6.
    EXPECT_EQ(EmptyBinDescription(5), "Untere Mulde 6 ist leer.");
    std::set<QString> buttons;
    for (const QPushButton* button : window.findChildren<QPushButton*>())
        buttons.insert(button->text());
    EXPECT_TRUE(buttons.count("Neu") && buttons.count("Optionen") && buttons.count("Beenden"));

    ScriptedMessageBoxes boxes;
    boxes.Expect("Das ist die falsche Mulde.\nDer untere Spieler ist am Zug.", QMessageBox::Ok,
                 QMessageBox::Ok);
    // The second box comes from the close below and is answered with No.
    boxes.ExpectThat(testing::StartsWith("Ich hoffe, das Spiel hat dir gefallen."),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
    window.PitButton(9)->click();
    window.close();
    // Qt's own translations must be installed too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
}

// The core's reason for a file it will not replace, inside the window's question, both German.
TEST(GermanWindowTest, AsksInGermanBeforeLeavingAFileItCannotReplace) {
    const InstalledTranslations translations{QLocale("de_DE")};
    const QTemporaryDir folder;
    const SettingsPlace place = PlaceIn(folder);
    // A named pipe in place of the settings file makes the core refuse to replace it, giving the
    // reason "Keine reguläre Datei".
    ASSERT_EQ(mkfifo(place.path.c_str(), 0600), 0);
    MainWindow window(place);
    ScriptedMessageBoxes boxes;
    // The path stands between German quotes. Answering Yes lets the window close without saving.
    boxes.Expect("Die Einstellungen können nicht in „" + place.path +
                     "“ gespeichert werden: Keine reguläre Datei\n\nTrotzdem beenden? Die "
                     "Optionen und Punkte dieser Sitzung gehen dann verloren.",
                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    window.close();
}

}  // namespace
