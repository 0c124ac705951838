#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "WidgetReading.h"
#include "platform/DialogUnits.h"
#include "platform/TemplateLayout.h"

namespace {

constexpr int kCrampedCheck = 201;  // its text is wider than the room before the edit
constexpr int kDelayEdit = 202;
constexpr int kRoomyCheck = 203;
constexpr int kShortCheck = 204;
constexpr int kRadio = 205;
constexpr int kCombo = 206;
constexpr int kTimeEdit = 207;
constexpr int kLonelyEdit = 208;
constexpr int kList = 209;  // runs 3 units into the Close button in the template
constexpr int kPresetsLabel = 210;
constexpr int kUnderCheck = 211;  // runs 4 units under the Close button

// Controls in the places where the stand-in dialog font meets its neighbours; the labels come
// after the controls they name, as in a resource editor's template.
const DialogTemplate& Layout() {
    using K = ControlKind;
    static const DialogTemplate layout{
        "Layout",
        "Comic Sans MS",
        8,
        226,
        175,
        false,
        {
            {kCrampedCheck,
             K::CheckBox,
             "Show move animation  -- delay:",
             19,
             47,
             102,
             10,
             kNoStyle,
             {},
             kDelayEdit},
            {kDelayEdit, K::Edit, "", 123, 46, 20, 12},
            {kRoomyCheck, K::CheckBox, "Skip opponent's storage when cycling over.", 19, 25, 60,
             10},
            {kShortCheck, K::CheckBox, "A", 19, 5, 50, 10},
            {kRadio, K::RadioButton, "Computer", 17, 87, 20, 10},
            {kCombo, K::ComboBox, "", 148, 62, 61, 39, kSorted, {"1. One"}},
            {kTimeEdit, K::Edit, "", 148, 79, 32, 12},
            {kLonelyEdit, K::Edit, "", 148, 110, 32, 12},
            {kIdOk, K::DefaultPushButton, "Close", 81, 156, 50, 14},
            {kUnderCheck, K::CheckBox, "Under", 81, 166, 50, 10},
            {kList, K::ListBox, "", 2, 130, 120, 29},
            {kPresetsLabel, K::Label, "Level Presets:", 98, 65, 41, 8, kNoStyle, {}, kCombo},
            {-1, K::Label, "Time Per Move:", 98, 83, 46, 8, kNoStyle, {}, kTimeEdit},
            {-1, K::GroupBox, "", 11, 40, 203, 20},
        }};
    return layout;
}

class ControlLayoutTest : public testing::Test {
  protected:
    void SetUp() override {
        QObject::connect(controls.Get<QAbstractButton>(kIdOk), &QAbstractButton::clicked, &dialog,
                         &QDialog::accept);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    QWidget* WidgetOf(int id) { return controls.Get(id); }
    QRect TemplatePlace(int id) {
        for (const ControlTemplate& control : Layout().controls) {
            if (control.id != id) continue;
            return DialogUnitsToPixels(BaseUnitsOf(dialog.font()), control.x, control.y,
                                       control.width, control.height);
        }
        return {};
    }

    QDialog dialog;
    TemplateControls controls = PlaceTemplate(&dialog, Layout());
};

TEST_F(ControlLayoutTest, CheckBoxesAndRadioButtonsShowTheirWholeText) {
    struct Case {
        int id;
        bool condensed;  // its letters set narrower to fit before the next control
    };
    const Case cases[] = {
        {kCrampedCheck, true}, {kRoomyCheck, false}, {kShortCheck, false}, {kRadio, false}};
    const QFont dialogFont = dialog.font();
    for (const Case& c : cases) {
        const auto* button = qobject_cast<QAbstractButton*>(WidgetOf(c.id));
        const QRect place = TemplatePlace(c.id);
        EXPECT_TRUE(ShowsWholeText(button)) << button->text().toStdString();
        EXPECT_EQ(place.topLeft(), button->geometry().topLeft()) << c.id;
        EXPECT_EQ(place.height(), button->height()) << c.id;
        EXPECT_GE(button->width(), place.width()) << c.id;
        EXPECT_EQ(dialogFont.pointSizeF(), button->font().pointSizeF()) << c.id;
        const int stretch = button->font().stretch();  // AnyStretch (0): as the font comes
        EXPECT_EQ(c.condensed, stretch != QFont::AnyStretch && stretch < QFont::Unstretched)
            << c.id;
        if (c.condensed) {
            EXPECT_GE(stretch, 80) << c.id;
        }
    }
}

TEST_F(ControlLayoutTest, GrownCheckBoxStopsShortOfTheEditBesideIt) {
    const QWidget* check = WidgetOf(kCrampedCheck);
    QWidget* edit = WidgetOf(kDelayEdit);
    EXPECT_LE(check->geometry().right(), edit->geometry().left() - 1);
    for (const QPoint& point : {edit->geometry().topLeft() + QPoint(1, 1),
                                edit->geometry().center(), edit->geometry().bottomRight()}) {
        EXPECT_EQ(edit, dialog.childAt(point));
    }
}

// On Windows the earlier control of a template lies above the later one where they overlap.
TEST_F(ControlLayoutTest, EarlierControlLiesAboveALaterOneItOverlaps) {
    const QRect overlap =
        WidgetOf(kIdOk)->geometry().intersected(WidgetOf(kUnderCheck)->geometry());
    ASSERT_FALSE(overlap.isEmpty());
    EXPECT_EQ(WidgetOf(kIdOk), dialog.childAt(overlap.center()));
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, {}, overlap.center());
    EXPECT_FALSE(dialog.isVisible()) << "a click there is Close's, which ends the dialog";
}

// None of its lines may hide under the button.
TEST_F(ControlLayoutTest, ListThatRunsIntoAPushButtonEndsAboveIt) {
    const QRect list = WidgetOf(kList)->geometry();
    const QRect place = TemplatePlace(kList);
    EXPECT_EQ(place.topLeft(), list.topLeft());
    EXPECT_EQ(place.width(), list.width());
    EXPECT_EQ(TemplatePlace(kIdOk).top(), list.bottom() + 1);
}

// Fields are known by the label or check box whose buddy they are, wherever it stands in the
// template.
TEST_F(ControlLayoutTest, FieldsAreNamedByTheTextWhoseBuddyTheyAre) {
    EXPECT_EQ("Time Per Move:", SpokenName(WidgetOf(kTimeEdit)));
    EXPECT_EQ("Show move animation  -- delay:", SpokenName(WidgetOf(kDelayEdit)));
    EXPECT_EQ("", SpokenName(WidgetOf(kLonelyEdit)));
    EXPECT_EQ("Level Presets:", WidgetOf(kCombo)->accessibleName().toStdString());
    // Screen readers on Linux name a combo box through the label that it is the buddy of.
    EXPECT_EQ(WidgetOf(kCombo), qobject_cast<QLabel*>(WidgetOf(kPresetsLabel))->buddy());
    EXPECT_EQ("Close", SpokenName(WidgetOf(kIdOk)));
    EXPECT_EQ("Skip opponent's storage when cycling over.", SpokenName(WidgetOf(kRoomyCheck)));
}

}  // namespace
