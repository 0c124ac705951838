#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "TranslationFiles.h"
#include "WidgetReading.h"
#include "ui/AboutDialog.h"
#include "ui/MainWindow.h"
#include "ui/OptionsDialog.h"

namespace {

// What a control needs for its text and what it has, in pixels.
struct Fit {
    QString text;
    int needed;
    int room;
};

int PushButtonRoom(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
}

int ComboBoxRoom(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .width();
}

// The frame breaks for the title from one average character in; the title keeps as much
// room to the frame's right side.
int GroupBoxRoom(const QGroupBox* box) {
    const int average = box->fontMetrics().averageCharWidth();
    return box->width() - 2 * average - 1 - 2 * (average / 2);
}

// Labels grow to show their text; `englishWidth` is the width the English text gave the label,
// which a translation must not widen: the label would run into its neighbours.
std::vector<Fit> FitsOf(const QWidget* widget, int englishWidth) {
    const QFontMetrics metrics = widget->fontMetrics();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return {{label->text(), metrics.horizontalAdvance(label->text()) + 1,
                 std::min(label->width(), englishWidth)}};
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        return {
            {button->text(), metrics.horizontalAdvance(button->text()), PushButtonRoom(button)}};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return {{button->text(), metrics.horizontalAdvance(button->text()), TextRoom(button)}};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return {{box->title(), metrics.horizontalAdvance(box->title()), GroupBoxRoom(box)}};
    }
    std::vector<Fit> fits;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            fits.push_back({combo->itemText(i), metrics.horizontalAdvance(combo->itemText(i)),
                            ComboBoxRoom(combo)});
    }
    return fits;
}

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;

// The windows as the program makes them; the main window without a settings file.
std::map<std::string, MakeWindow> Windows(const QTemporaryDir& folder) {
    const SettingsPlace place{QDir(folder.path()).filePath("tessary.ini").toStdString(), {}, {}};
    return {
        {"main", [place] { return std::make_unique<MainWindow>(place); }},
        {"options", [] { return std::make_unique<OptionsDialog>(Settings{}); }},
        {"about", [] { return std::make_unique<AboutDialog>(); }},
    };
}

class TextFitTest : public testing::TestWithParam<QString> {};

// Every text of every control, shown or hidden, fits the control in its font, at the place and
// size the English texts have.
TEST_P(TextFitTest, EveryTextFitsItsControl) {
    const QTemporaryDir folder;
    for (const auto& [name, make] : Windows(folder)) {
        std::vector<int> englishWidths;
        const std::unique_ptr<QWidget> english = make();
        for (const QWidget* control : ControlsOf(*english))
            englishWidths.push_back(control->width());

        const InstalledTranslations translations{QLocale(GetParam())};
        ASSERT_TRUE(translations.ours);
        const std::unique_ptr<QWidget> window = make();
        const std::vector<QWidget*> controls = ControlsOf(*window);
        ASSERT_EQ(controls.size(), englishWidths.size());
        int tightest = INT_MAX;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (const Fit& fit : FitsOf(controls[i], englishWidths[i])) {
                if (fit.text.isEmpty()) continue;
                EXPECT_LE(fit.needed, fit.room) << name << " window, \"" << fit.text.toStdString()
                                                << "\": " << fit.needed << " px for " << fit.room;
                tightest = std::min(tightest, fit.room - fit.needed);
            }
        }
        std::cout << GetParam().toStdString() << ' ' << name << " window: tightest room left "
                  << tightest << " px\n";
        if (const char* shots = std::getenv("TESSARY_SCREENSHOTS")) {
            window->grab().save(QDir(shots).filePath(
                QStringLiteral("%1-%2.png").arg(QString::fromStdString(name), GetParam())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, TextFitTest, testing::ValuesIn(kShippedLanguages), LanguageName);

}  // namespace
