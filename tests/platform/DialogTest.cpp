/*
 * Tests that a CDialog built from ProbeDialog's template maps Windows-style window, control and
 * notification calls onto Qt widgets. The fixture creates a fresh dialog and waits for it to be
 * exposed before each test. Tests reach a control through GetDlgItem by id and its Qt widget
 * through WidgetOf, drive it with QTest clicks and keys, and compare what ProbeDialog recorded in
 * `commands` and its counters. The modal tests install a hook that runs inside DoModal once the
 * dialog is up, and end the dialog from there.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <typeinfo>

#include "ProbeDialog.h"
#include "platform/Controls.h"
#include "platform/DialogUnits.h"
#include "platform/WindowsConstants.h"

namespace {

class DialogTest : public testing::Test {
  protected:
    // Later tests send clicks and key presses and read visibility, so they need an exposed window;
    // the ASSERT ends the test early if the window never appears.
    void SetUp() override {
        dialog.Create();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.Widget()));
    }
    // Clears any hook a test left behind, so it cannot run inside a later test's DoModal.
    void TearDown() override { CDialog::SetModalHookForTesting(nullptr); }

    // qobject_cast yields null when the widget is not of type Widget, but GetDlgItem's result is
    // dereferenced unchecked, so `id` must name a control of the template.
    template <class Widget>
    Widget* WidgetOf(int id) {
        return qobject_cast<Widget*>(dialog.GetDlgItem(id)->Widget());
    }

    ProbeDialog dialog;
};

// The template gives the window 200 x 120 units and kRadioB the rectangle 40, 70, 30, 10, both
// converted with the base units of the template's 8-point font.
TEST_F(DialogTest, WindowAndControlsArePlacedInUnitsOfTheDialogFont) {
    QWidget* window = dialog.Widget();
    const DialogBaseUnits units = BaseUnitsOf(DialogFont("Comic Sans MS", 8));
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 200, 120).size(), window->size());
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "fixed size";
    EXPECT_EQ(DialogUnitsToPixels(units, 40, 70, 30, 10), WidgetOf<QWidget>(kRadioB)->geometry());
    EXPECT_EQ("Probe", window->windowTitle().toStdString());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// kNarrowLabel is 10 units wide in the template, too narrow for its text; its position and height
// must follow the template while only its width grows to hold the text on one line.
TEST_F(DialogTest, LabelGrowsToShowItsTextOnOneLine) {
    const QWidget* label = WidgetOf<QWidget>(kNarrowLabel);
    const QRect place = DialogUnitsToPixels(BaseUnitsOf(label->font()), 120, 100, 10, 8);
    EXPECT_EQ(place.topLeft(), label->geometry().topLeft());
    EXPECT_EQ(place.height(), label->height());
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance("wait,   my move ..."));
}

// typeid of the dereferenced pointer gives the dynamic class, so a flat push button, a check box
// and a radio button must all be CButton, and a label CStatic.
TEST_F(DialogTest, ControlsHaveTheClassOfTheirKind) {
    struct Case {
        int id;
        const std::type_info& type;
    };
    const Case cases[] = {
        {kPush, typeid(CButton)},  {kCheck, typeid(CButton)},       {kRadioA, typeid(CButton)},
        {kFlat, typeid(CButton)},  {kWideEdit, typeid(CEdit)},      {kCombo, typeid(CComboBox)},
        {kList, typeid(CListBox)}, {kHiddenLabel, typeid(CStatic)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(nullptr, dialog.GetDlgItem(c.id)) << c.id;
        EXPECT_EQ(c.type, typeid(*dialog.GetDlgItem(c.id))) << c.id;
    }
    // 4242 is in no template entry, and GetDlgItemAs returns null when the control is not of the
    // asked class.
    EXPECT_EQ(nullptr, dialog.GetDlgItem(4242));
    EXPECT_EQ(nullptr, dialog.GetDlgItemAs<CEdit>(kPush));
}

TEST_F(DialogTest, WindowOperationsReachTheWidgets) {
    CWnd& label = *dialog.GetDlgItem(kHiddenLabel);
    // The label carries kHidden in the template, so it starts invisible.
    EXPECT_FALSE(label.IsWindowVisible());
    label.ShowWindow(SW_SHOW);
    EXPECT_TRUE(label.IsWindowVisible());
    // Double blanks and the line break must come back unchanged.
    label.SetWindowText("a  b\nc");
    EXPECT_EQ("a  b\nc", label.GetWindowText());

    CButton& push = *dialog.GetDlgItemAs<CButton>(kPush);
    push.EnableWindow(false);
    EXPECT_FALSE(push.IsWindowEnabled());
    push.SetState(true);
    EXPECT_TRUE(push.GetState());
    EXPECT_TRUE(WidgetOf<QPushButton>(kPush)->isDown());
    push.SetState(false);
    EXPECT_FALSE(push.GetState());
    // kFlat is the template's FlatPushButton entry.
    EXPECT_TRUE(WidgetOf<QPushButton>(kFlat)->isFlat());
}

// Both radio buttons carry kGroup in the template, so each starts a group of its own; clicking B
// therefore leaves A checked.
TEST_F(DialogTest, RadioButtonsOfTheirOwnGroupAreSetOnlyByClicksAndHandlers) {
    CButton& a = *dialog.GetDlgItemAs<CButton>(kRadioA);
    CButton& b = *dialog.GetDlgItemAs<CButton>(kRadioB);
    QTest::mouseClick(a.Widget(), Qt::LeftButton);
    QTest::mouseClick(b.Widget(), Qt::LeftButton);
    EXPECT_EQ(BST_CHECKED, a.GetCheck()) << "selecting B leaves A alone";
    EXPECT_EQ(BST_CHECKED, b.GetCheck());
    // A second click on a checked radio button keeps it checked; only SetCheck clears it.
    QTest::mouseClick(b.Widget(), Qt::LeftButton);
    EXPECT_EQ(BST_CHECKED, b.GetCheck()) << "a click never clears a radio button";
    a.SetCheck(BST_UNCHECKED);
    EXPECT_EQ(BST_UNCHECKED, a.GetCheck());
}

TEST_F(DialogTest, EditsTakeDigitsOnlyAndANarrowOneStopsAtItsWidth) {
    auto* wide = WidgetOf<QLineEdit>(kWideEdit);
    // kDigitsOnly drops the letter, the dash and the blank, so "12a-3 4" leaves "1234".
    QTest::keyClicks(wide, "12a-3 4");
    EXPECT_EQ("1234", wide->text().toStdString());
    // kAutoHScroll lets the wide edit take all 19 digits although they are wider than the edit.
    QTest::keyClicks(wide, "567890123456789");
    EXPECT_EQ("1234567890123456789", wide->text().toStdString()) << "scrolls sideways";

    auto* narrow = WidgetOf<QLineEdit>(kNarrowEdit);
    // The narrow edit lacks kAutoHScroll, so it keeps only as many of the 20 digits as fit its
    // width.
    QTest::keyClicks(narrow, "12345678901234567890");
    const int kept = narrow->text().size();
    EXPECT_GT(kept, 0);
    EXPECT_LT(kept, 20);
    EXPECT_LE(narrow->fontMetrics().horizontalAdvance(narrow->text()), narrow->width());
}

TEST_F(DialogTest, ComboIsSortedEditableAndStartsWithoutSelection) {
    CComboBox& combo = *dialog.GetDlgItemAs<CComboBox>(kCombo);
    // The template lists "3. Three", "1. One", "2. Two"; kSorted puts "1. One" at index 0 and "3.
    // Three" at index 2.
    EXPECT_EQ(3, combo.GetCount());
    EXPECT_EQ(-1, combo.GetCurSel());
    EXPECT_EQ("1. One", combo.GetLBText(0));
    EXPECT_EQ("3. Three", combo.GetLBText(2));
    // Index 3 is past the last item and gives an empty string.
    EXPECT_EQ("", combo.GetLBText(3));
    EXPECT_TRUE(WidgetOf<QComboBox>(kCombo)->isEditable());

    WidgetOf<QComboBox>(kCombo)->setFocus();
    // From no selection, Down selects index 0 and must notify SelEndOk as if the user had chosen.
    QTest::keyClick(WidgetOf<QComboBox>(kCombo), Qt::Key_Down);
    ASSERT_FALSE(dialog.commands.empty());
    EXPECT_EQ(std::make_pair(kCombo, Notification::SelEndOk), dialog.commands.back());
    EXPECT_EQ("1. One", combo.GetLBText(combo.GetCurSel()));
}

TEST_F(DialogTest, ListKeepsLinesInTheOrderAdded) {
    CListBox& list = *dialog.GetDlgItemAs<CListBox>(kList);
    // AddString returns the index of the new line; the list has no kSorted, so "zebra" stays first
    // and the blanks around "  apple " are kept.
    EXPECT_EQ(0, list.AddString("zebra"));
    EXPECT_EQ(1, list.AddString("  apple "));
    EXPECT_EQ(2, list.GetCount());
    EXPECT_EQ("  apple ", list.GetText(1));
    auto* widget = WidgetOf<QListWidget>(kList);
    // kVScroll with kDisableNoScroll keeps the vertical bar shown even when the lines fit.
    EXPECT_EQ(Qt::ScrollBarAlwaysOn, widget->verticalScrollBarPolicy());
    EXPECT_EQ(Qt::ScrollBarAlwaysOff, widget->horizontalScrollBarPolicy());
}

TEST_F(DialogTest, UserActionsNotifyTheDialogButSettingValuesDoesNot) {
    // User actions must notify in the order they happen: a click on each button, then one
    // EditChange for the typed digit.
    QTest::mouseClick(dialog.GetDlgItem(kPush)->Widget(), Qt::LeftButton);
    QTest::mouseClick(dialog.GetDlgItem(kCheck)->Widget(), Qt::LeftButton);
    QTest::keyClicks(WidgetOf<QLineEdit>(kWideEdit), "7");
    const std::vector<std::pair<int, Notification>> expected = {
        {kPush, Notification::Clicked},
        {kCheck, Notification::Clicked},
        {kWideEdit, Notification::EditChange},
    };
    EXPECT_EQ(expected, dialog.commands);

    dialog.commands.clear();
    // With exchangeValues set, DoDataExchange carries wideValue, checkValue and narrowValue;
    // UpdateData(false) writes 55 into the wide edit.
    dialog.exchangeValues = true;
    dialog.wideValue = 55;
    EXPECT_TRUE(dialog.UpdateData(false));
    dialog.GetDlgItemAs<CButton>(kCheck)->SetCheck(BST_UNCHECKED);
    EXPECT_TRUE(dialog.commands.empty()) << "the exchange itself notifies nothing";
    // Unlike the exchange and SetCheck, setting an edit's text directly must still report
    // EditChange.
    dialog.GetDlgItem(kWideEdit)->SetWindowText("8");
    EXPECT_EQ(std::make_pair(kWideEdit, Notification::EditChange), dialog.commands.back())
        << "an edit's text set outside an exchange notifies, as on Windows";
}

TEST_F(DialogTest, EscapeCancelsAndTheCloseRequestEndsThroughCancel) {
    // Escape must run OnCancel exactly once and hide the dialog.
    QTest::keyClick(dialog.Widget(), Qt::Key_Escape);
    EXPECT_EQ(1, dialog.cancels);
    EXPECT_FALSE(dialog.Widget()->isVisible());

    // A second dialog checks that OnClose only cancels when a real close request is behind it.
    ProbeDialog closed;
    closed.Create();
    closed.OnClose();  // called directly, as a handler would: there is no request to hand on
    EXPECT_EQ(0, closed.cancels);
    EXPECT_TRUE(closed.Widget()->isVisible());
    closed.Widget()->close();
    // Two closes: the direct call above and the one the close request made; only the request led
    // on to the single cancel.
    EXPECT_EQ(2, closed.closes);
    EXPECT_EQ(1, closed.cancels);
    EXPECT_FALSE(closed.Widget()->isVisible());
}

TEST_F(DialogTest, EnterPressesTheFocusedPushButtonElseTheDefaultOne) {
    // Return on a focused push button clicks that button only; the dialog stays open.
    dialog.GetDlgItem(kPush)->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(std::make_pair(kPush, Notification::Clicked), dialog.commands.back());
    EXPECT_TRUE(dialog.Widget()->isVisible());

    // An edit does not take Enter, so it goes to the default button, the template's OK entry,
    // whose click ends the dialog.
    dialog.GetDlgItem(kWideEdit)->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(std::make_pair(IDOK, Notification::Clicked), dialog.commands.back());
    EXPECT_FALSE(dialog.Widget()->isVisible()) << "OK ended the dialog";
}

// The hook runs inside DoModal after the dialog is shown and modal; EndDialog(42) there makes
// DoModal return 42 and hides the window.
TEST(ModalDialogTest, RunsUntilEndDialogAndShowsFirst) {
    ProbeDialog dialog;
    int shownBeforeHook = -1;
    CDialog::SetModalHookForTesting([&](CDialog& running) {
        shownBeforeHook = dialog.shows;
        EXPECT_EQ(&dialog, &running);
        EXPECT_TRUE(running.Widget()->isVisible());
        EXPECT_TRUE(running.Widget()->isModal());
        running.EndDialog(42);
    });
    EXPECT_EQ(42, dialog.DoModal());
    // Reset here because this test has no fixture TearDown to do it.
    CDialog::SetModalHookForTesting(nullptr);
    EXPECT_EQ(1, shownBeforeHook);
    EXPECT_FALSE(dialog.Widget()->isVisible());
}

// Escape pressed while the modal loop runs must end DoModal with IDCANCEL.
TEST(ModalDialogTest, EscapeEndsWithCancel) {
    ProbeDialog dialog;
    CDialog::SetModalHookForTesting(
        [](CDialog& running) { QTest::keyClick(running.Widget(), Qt::Key_Escape); });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    CDialog::SetModalHookForTesting(nullptr);
}

}  // namespace
