#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <string>

#include "WidgetReading.h"
#include "platform/DialogUnits.h"
#include "platform/TemplateLayout.h"

namespace {

struct LayoutControls : TemplateControls {
    QCheckBox* crampedCheck = nullptr;  // its text is wider than the room before the edit
    QLineEdit* delayEdit = nullptr;
    QCheckBox* roomyCheck = nullptr;
    QCheckBox* shortCheck = nullptr;
    QRadioButton* radio = nullptr;
    QComboBox* combo = nullptr;
    QLineEdit* timeEdit = nullptr;
    QLineEdit* lonelyEdit = nullptr;
    QPushButton* close = nullptr;
    QCheckBox* underCheck = nullptr;  // runs 4 units under the Close button
    QListWidget* list = nullptr;      // runs 3 units into the Close button in the template
    QLabel* presetsLabel = nullptr;
};

// Controls in the places where the stand-in dialog font meets its neighbours; the labels come
// after the controls they name, as in a resource editor's template.
const DialogTemplate& Layout() {
    using K = ControlKind;
    using C = LayoutControls;
    static const DialogTemplate layout{
        "Layout",
        "Comic Sans MS",
        8,
        226,
        175,
        false,
        {
            {&C::crampedCheck,
             K::CheckBox,
             "Show move animation  -- delay:",
             19,
             47,
             102,
             10,
             kNoStyle,
             {},
             &C::delayEdit},
            {&C::delayEdit, K::Edit, "", 123, 46, 20, 12},
            {&C::roomyCheck, K::CheckBox, "Skip opponent's storage when cycling over.", 19, 25, 60,
             10},
            {&C::shortCheck, K::CheckBox, "A", 19, 5, 50, 10},
            {&C::radio, K::RadioButton, "Computer", 17, 87, 20, 10},
            {&C::combo, K::ComboBox, "", 148, 62, 61, 39, kSorted, {"1. One"}},
            {&C::timeEdit, K::Edit, "", 148, 79, 32, 12},
            {&C::lonelyEdit, K::Edit, "", 148, 110, 32, 12},
            {&C::close, K::DefaultPushButton, "Close", 81, 156, 50, 14},
            {&C::underCheck, K::CheckBox, "Under", 81, 166, 50, 10},
            {&C::list, K::ListBox, "", 2, 130, 120, 29},
            {&C::presetsLabel, K::Label, "Level Presets:", 98, 65, 41, 8, kNoStyle, {}, &C::combo},
            {{}, K::Label, "Time Per Move:", 98, 83, 46, 8, kNoStyle, {}, &C::timeEdit},
            {{}, K::GroupBox, "", 11, 40, 203, 20},
        }};
    return layout;
}

class ControlLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        QObject::connect(controls.close, &QAbstractButton::clicked, &dialog, &QDialog::accept);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    // The control's place in the template, found by its corner, which the layout keeps.
    QRect TemplatePlace(const QWidget* widget) {
        const QPoint corner = widget->mapTo(&dialog, QPoint(0, 0));
        for (const ControlTemplate& control : Layout().controls) {
            const QRect place = DialogUnitsToPixels(BaseUnitsOf(dialog.font()), control.x,
                                                    control.y, control.width, control.height);
            if (place.topLeft() == corner) return place;
        }
        return {};
    }

    QDialog dialog;
    LayoutControls controls = PlaceTemplate<LayoutControls>(&dialog, Layout());
};

TEST_F(ControlLayoutTest, CheckBoxesAndRadioButtonsShowTheirWholeText) {
    struct Case {
        QAbstractButton* button;
        bool condensed;  // its letters set narrower to fit before the next control
    };
    const Case cases[] = {{controls.crampedCheck, true},
                          {controls.roomyCheck, false},
                          {controls.shortCheck, false},
                          {controls.radio, false}};
    const QFont dialogFont = dialog.font();
    for (const Case& c : cases) {
        const QAbstractButton* button = c.button;
        const std::string name = button->text().toStdString();
        const QRect place = TemplatePlace(button);
        EXPECT_TRUE(ShowsWholeText(button)) << name;
        EXPECT_EQ(place.topLeft(), button->geometry().topLeft()) << name;
        EXPECT_EQ(place.height(), button->height()) << name;
        EXPECT_GE(button->width(), place.width()) << name;
        EXPECT_EQ(dialogFont.pointSizeF(), button->font().pointSizeF()) << name;
        const int stretch = button->font().stretch();  // AnyStretch (0): as the font comes
        EXPECT_EQ(c.condensed, stretch != QFont::AnyStretch && stretch < QFont::Unstretched)
            << name;
        if (c.condensed) {
            EXPECT_GE(stretch, 80) << name;
        }
    }
}

TEST_F(ControlLayoutTest, GrownCheckBoxStopsShortOfTheEditBesideIt) {
    const QWidget* check = controls.crampedCheck;
    QWidget* edit = controls.delayEdit;
    EXPECT_LE(check->geometry().right(), edit->geometry().left() - 1);
    for (const QPoint& point : {edit->geometry().topLeft() + QPoint(1, 1),
                                edit->geometry().center(), edit->geometry().bottomRight()}) {
        EXPECT_EQ(edit, dialog.childAt(point));
    }
}

// On Windows the earlier control of a template lies above the later one where they overlap.
TEST_F(ControlLayoutTest, EarlierControlLiesAboveALaterOneItOverlaps) {
    const QRect overlap = controls.close->geometry().intersected(controls.underCheck->geometry());
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_EQ(controls.close, dialog.childAt(overlap.center()));
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, overlap.center());
    EXPECT_FALSE(dialog.isVisible()) << "a click there is Close's, which ends the dialog";
}

// None of its lines may hide under the button.
TEST_F(ControlLayoutTest, ListThatRunsIntoAPushButtonEndsAboveIt) {
    const QRect list = controls.list->geometry();
    const QRect place = TemplatePlace(controls.list);
    EXPECT_EQ(place.topLeft(), list.topLeft());
    EXPECT_EQ(place.width(), list.width());
    EXPECT_EQ(TemplatePlace(controls.close).top(), list.bottom() + 1);
}

// Fields are known by the label or check box whose buddy they are, wherever it stands in the
// template.
TEST_F(ControlLayoutTest, FieldsAreNamedByTheTextWhoseBuddyTheyAre) {
    EXPECT_EQ("Time Per Move:", SpokenName(controls.timeEdit));
    EXPECT_EQ("Show move animation  -- delay:", SpokenName(controls.delayEdit));
    EXPECT_EQ("", SpokenName(controls.lonelyEdit));
    EXPECT_EQ("Level Presets:", controls.combo->accessibleName().toStdString());
    // Screen readers on Linux name a combo box through the label that it is the buddy of.
    EXPECT_EQ(controls.combo, qobject_cast<QLabel*>(controls.presetsLabel)->buddy());
    EXPECT_EQ("Close", SpokenName(controls.close));
    EXPECT_EQ("Skip opponent's storage when cycling over.", SpokenName(controls.roomyCheck));
}

}  // namespace
