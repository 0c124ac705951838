/*
 * Tests PlaceTemplate, which turns a DialogTemplate into Qt widgets on a QDialog and hands them
 * back in a ProbeControls. Each test gets a fresh window with the probe template placed on it,
 * then checks the widgets' classes, geometry in dialog units, focus policies, button defaults,
 * combo and list settings, buddy names for screen readers, and initial focus. Clicks and focus
 * tests first show the window and wait for it.
 */
#include "platform/TemplateLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <typeinfo>

#include "ProbeTemplate.h"
#include "WidgetReading.h"
#include "platform/DialogUnits.h"

namespace {

class TemplateLayoutTest : public testing::Test {
  protected:
    QDialog window;
    // Declared after `window`, so the window already exists when this initializer places the
    // template on it.
    ProbeControls controls = PlaceTemplate<ProbeControls>(&window, ProbeTemplate());
};

TEST_F(TemplateLayoutTest, WindowAndControlsArePlacedInUnitsOfTheDialogFont) {
    // The push button's template rectangle is 5, 5, 40, 14 in units of the 8-point template font.
    const DialogBaseUnits units = BaseUnitsOf(DialogFont("Comic Sans MS", 8));
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 200, 120).size(), window.size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_EQ(DialogUnitsToPixels(units, 5, 5, 40, 14), controls.push->geometry());
    EXPECT_EQ("Probe", window.windowTitle().toStdString());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(TemplateLayoutTest, LabelGrowsToShowItsTextOnOneLine) {
    const QWidget* label = controls.narrowLabel;
    const QRect place = DialogUnitsToPixels(BaseUnitsOf(label->font()), 120, 100, 10, 8);
    EXPECT_EQ(place.topLeft(), label->geometry().topLeft());
    EXPECT_EQ(place.height(), label->height());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("wait,   my move ..."));
}

// Statics take neither the focus nor clicks; the other controls take the focus by Tab only
// when they are tab stops.
TEST_F(TemplateLayoutTest, ControlsAreTheQtWidgetsOfTheirKind) {
    struct Case {
        QWidget* widget;
        const std::type_info& type;
        Qt::FocusPolicy focus;
    };
    // Only entries with kTabStop get StrongFocus; the flat button, the radio button and the list
    // lack it and get ClickFocus, and a label gets none.
    const Case cases[] = {
        {controls.push, typeid(QPushButton), Qt::StrongFocus},
        {controls.flat, typeid(QPushButton), Qt::ClickFocus},
        {controls.edit, typeid(QLineEdit), Qt::StrongFocus},
        {controls.check, typeid(QCheckBox), Qt::StrongFocus},
        {controls.radio, typeid(QRadioButton), Qt::ClickFocus},
        {controls.combo, typeid(QComboBox), Qt::StrongFocus},
        {controls.list, typeid(QListWidget), Qt::ClickFocus},
        {controls.hiddenLabel, typeid(QLabel), Qt::NoFocus},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, c.widget) << c.type.name();
        EXPECT_EQ(c.type, typeid(*c.widget)) << c.type.name();
        EXPECT_EQ(c.focus, c.widget->focusPolicy()) << c.type.name();
    }
    EXPECT_TRUE(controls.hiddenLabel->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The probe's edit has no kDigitsOnly, and filtering input is left to the window anyway.
    EXPECT_EQ(nullptr, controls.edit->validator()) << "the window's business";
    // One widget per template entry, 14 in all, including the group box and the labels that have
    // no tab stop.
    EXPECT_EQ(ProbeTemplate().controls.size(), controls.Widgets().size());
}

TEST_F(TemplateLayoutTest, ButtonsLeaveEnterToTheWindow) {
    auto* ok = controls.ok;
    // Neither button is auto-default, so Enter on a focused button is left to the window rather
    // than Qt's button default handling.
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(controls.push->isDefault());
    EXPECT_FALSE(controls.push->autoDefault());
    EXPECT_TRUE(controls.flat->isFlat());
    EXPECT_TRUE(controls.hiddenLabel->isHidden());
}

TEST_F(TemplateLayoutTest, ComboIsSortedEditableAndStartsWithoutSelection) {
    const auto* combo = controls.combo;
    ASSERT_EQ(3, combo->count());
    EXPECT_EQ("1. One", combo->itemText(0).toStdString());
    EXPECT_EQ("3. Three", combo->itemText(2).toStdString());
    EXPECT_EQ(-1, combo->currentIndex());
    EXPECT_TRUE(combo->isEditable());
    // NoInsert keeps typed text from becoming a new item, so the count stays at the template's
    // three.
    EXPECT_EQ(QComboBox::NoInsert, combo->insertPolicy());
}

// Lines too long for the list scroll sideways rather than end in an ellipsis.
TEST_F(TemplateLayoutTest, ListHasNoFrameScrollsBothWaysAndSelectsSeveralLines) {
    const auto* list = controls.list;
    // The probe list sets no scroll styles, yet the vertical bar is always shown and the
    // horizontal one appears as needed.
    EXPECT_EQ(Qt::ScrollBarAlwaysOn, list->verticalScrollBarPolicy());
    EXPECT_EQ(Qt::ScrollBarAsNeeded, list->horizontalScrollBarPolicy());
    EXPECT_EQ(Qt::ElideNone, list->textElideMode());
    EXPECT_EQ(QAbstractItemView::ExtendedSelection, list->selectionMode());
    EXPECT_EQ(QFrame::NoFrame, list->frameShape());
    EXPECT_FALSE(list->isSortingEnabled());
}

// A label names its buddy for screen readers, without the blanks around its text; a control
// that no label names keeps its own name.
TEST_F(TemplateLayoutTest, LabelsNameTheirBuddies) {
    // The label's text "  Edit it: " is trimmed of its outer blanks before it names the edit.
    EXPECT_EQ("Edit it:", SpokenName(controls.edit));
    EXPECT_EQ(controls.edit, controls.editLabel->buddy());
    EXPECT_EQ("Choose:", controls.combo->accessibleName().toStdString());
    EXPECT_EQ(controls.combo, controls.comboLabel->buddy());
    EXPECT_EQ(nullptr, controls.narrowLabel->buddy());
    // No label names the list, so its accessible name stays empty; the push button speaks its own
    // text.
    EXPECT_EQ("", controls.list->accessibleName().toStdString());
    EXPECT_EQ("Push", SpokenName(controls.push));
}

// Screen readers find a radio button's group in the group box that frames it, so the box holds
// it, in its place in the window and within reach of clicks.
TEST_F(TemplateLayoutTest, GroupBoxHoldsTheRadioButtonsInsideItsFrame) {
    // The radio button at 5, 70 lies inside the group box at 2, 2, 100, 100, so it is reparented
    // to the box yet must map back to its template place in the window.
    auto* radio = controls.radio;
    const auto* box = qobject_cast<QGroupBox*>(radio->parentWidget());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Group", box->title().toStdString());
    const QRect place = DialogUnitsToPixels(BaseUnitsOf(window.font()), 5, 70, 30, 10);
    EXPECT_EQ(place.topLeft(), radio->mapTo(&window, QPoint(0, 0)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Half the control's height in from its left edge, at mid height, is where the check indicator
    // sits, so the click selects the button.
    const QPoint indicator(place.left() + place.height() / 2, place.center().y());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, indicator);
    EXPECT_TRUE(radio->isChecked());
}

TEST_F(TemplateLayoutTest, FocusGoesToTheFirstTabStopThatIsShownAndEnabled) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // firstStop is the first tab stop in template order; after it is disabled and push, the
    // second, is hidden, focus goes to ok, the third.
    controls.FocusFirstTabStop();
    EXPECT_EQ(controls.firstStop, window.focusWidget());
    controls.firstStop->setEnabled(false);
    controls.push->hide();
    controls.FocusFirstTabStop();
    EXPECT_EQ(controls.ok, window.focusWidget());
}

}  // namespace
