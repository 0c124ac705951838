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
    TemplateControls controls = PlaceTemplate(&window, ProbeTemplate());
};

TEST_F(TemplateLayoutTest, WindowAndControlsArePlacedInUnitsOfTheDialogFont) {
    const DialogBaseUnits units = BaseUnitsOf(DialogFont("Comic Sans MS", 8));
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 200, 120).size(), window.size());
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_EQ(DialogUnitsToPixels(units, 5, 5, 40, 14), controls.Get(kPush)->geometry());
    EXPECT_EQ("Probe", window.windowTitle().toStdString());
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(TemplateLayoutTest, LabelGrowsToShowItsTextOnOneLine) {
    const QWidget* label = controls.Get(kNarrowLabel);
    const QRect place = DialogUnitsToPixels(BaseUnitsOf(label->font()), 120, 100, 10, 8);
    EXPECT_EQ(place.topLeft(), label->geometry().topLeft());
    EXPECT_EQ(place.height(), label->height());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("wait,   my move ..."));
}

// Statics take neither the focus nor clicks; the other controls take the focus by Tab only
// when they are tab stops.
TEST_F(TemplateLayoutTest, ControlsAreTheQtWidgetsOfTheirKind) {
    struct Case {
        int id;
        const std::type_info& type;
        Qt::FocusPolicy focus;
    };
    const Case cases[] = {
        {kPush, typeid(QPushButton), Qt::StrongFocus},
        {kFlat, typeid(QPushButton), Qt::ClickFocus},
        {kEdit, typeid(QLineEdit), Qt::StrongFocus},
        {kCheck, typeid(QCheckBox), Qt::StrongFocus},
        {kRadio, typeid(QRadioButton), Qt::ClickFocus},
        {kCombo, typeid(QComboBox), Qt::StrongFocus},
        {kList, typeid(QListWidget), Qt::ClickFocus},
        {kHiddenLabel, typeid(QLabel), Qt::NoFocus},
    };
    for (const Case& c : cases) {
        QWidget* widget = controls.Get(c.id);
        ASSERT_NE(nullptr, widget) << c.id;
        EXPECT_EQ(c.type, typeid(*widget)) << c.id;
        EXPECT_EQ(c.focus, widget->focusPolicy()) << c.id;
    }
    EXPECT_TRUE(controls.Get(kHiddenLabel)->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(nullptr, controls.Get(4242));
    EXPECT_EQ(nullptr, controls.Get<QLineEdit>(kPush));
    EXPECT_EQ(nullptr, controls.Get<QLineEdit>(kEdit)->validator()) << "the window's business";
    EXPECT_EQ(ProbeTemplate().controls.size(), controls.Widgets().size());
}

TEST_F(TemplateLayoutTest, ButtonsLeaveEnterToTheWindow) {
    auto* ok = controls.Get<QPushButton>(kIdOk);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_FALSE(controls.Get<QPushButton>(kPush)->isDefault());
    EXPECT_FALSE(controls.Get<QPushButton>(kPush)->autoDefault());
    EXPECT_TRUE(controls.Get<QPushButton>(kFlat)->isFlat());
    EXPECT_TRUE(controls.Get(kHiddenLabel)->isHidden());
}

TEST_F(TemplateLayoutTest, ComboIsSortedEditableAndStartsWithoutSelection) {
    const auto* combo = controls.Get<QComboBox>(kCombo);
    ASSERT_EQ(3, combo->count());
    EXPECT_EQ("1. One", combo->itemText(0).toStdString());
    EXPECT_EQ("3. Three", combo->itemText(2).toStdString());
    EXPECT_EQ(-1, combo->currentIndex());
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(QComboBox::NoInsert, combo->insertPolicy());
}

// Lines too long for the list scroll sideways rather than end in an ellipsis.
TEST_F(TemplateLayoutTest, ListHasNoFrameScrollsBothWaysAndSelectsSeveralLines) {
    const auto* list = controls.Get<QListWidget>(kList);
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
    EXPECT_EQ("Edit it:", SpokenName(controls.Get(kEdit)));
    EXPECT_EQ(controls.Get(kEdit), controls.Get<QLabel>(kEditLabel)->buddy());
    EXPECT_EQ("Choose:", controls.Get(kCombo)->accessibleName().toStdString());
    EXPECT_EQ(controls.Get(kCombo), controls.Get<QLabel>(kComboLabel)->buddy());
    EXPECT_EQ(nullptr, controls.Get<QLabel>(kNarrowLabel)->buddy());
    EXPECT_EQ("", controls.Get(kList)->accessibleName().toStdString());
    EXPECT_EQ("Push", SpokenName(controls.Get(kPush)));
}

// Screen readers find a radio button's group in the group box that frames it, so the box holds
// it, in its place in the window and within reach of clicks.
TEST_F(TemplateLayoutTest, GroupBoxHoldsTheRadioButtonsInsideItsFrame) {
    auto* radio = controls.Get<QRadioButton>(kRadio);
    const auto* box = qobject_cast<QGroupBox*>(radio->parentWidget());
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("Group", box->title().toStdString());
    const QRect place = DialogUnitsToPixels(BaseUnitsOf(window.font()), 5, 70, 30, 10);
    EXPECT_EQ(place.topLeft(), radio->mapTo(&window, QPoint(0, 0)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint indicator(place.left() + place.height() / 2, place.center().y());
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, indicator);
    EXPECT_TRUE(radio->isChecked());
}

TEST_F(TemplateLayoutTest, FocusGoesToTheFirstTabStopThatIsShownAndEnabled) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    controls.FocusFirstTabStop();
    EXPECT_EQ(controls.Get(kFirstStop), window.focusWidget());
    controls.Get(kFirstStop)->setEnabled(false);
    controls.Get(kPush)->hide();
    controls.FocusFirstTabStop();
    EXPECT_EQ(controls.Get(kIdOk), window.focusWidget());
}

}  // namespace
