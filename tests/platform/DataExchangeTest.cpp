/*
 * Tests dialog data exchange on ProbeDialog. UpdateData(true) reads the wide edit, the check box
 * and the narrow edit into the dialog's fields in that order. It stops at the first text that is
 * not a signed 32-bit integer, shows a message box and puts focus on that edit. UpdateData(false)
 * writes the fields back as decimal text and a check state. Binding a member to a control with
 * DDX_Control is checked too.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "ProbeDialog.h"
#include "ScriptedMessageBoxes.h"
#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/WindowsConstants.h"

namespace {

constexpr const char* kNotAnInteger = "Please enter an integer.";

class DataExchangeTest : public testing::Test {
  protected:
    void SetUp() override {
        // Set before Create so the dialog exchanges values.
        dialog.exchangeValues = true;
        dialog.Create();
        dialog.Widget()->activateWindow();
        // The focus checks below need the dialog to be the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.Widget()));
    }

    void SetTexts(const std::string& wide, const std::string& narrow) {
        dialog.GetDlgItem(kWideEdit)->SetWindowText(wide);
        dialog.GetDlgItem(kNarrowEdit)->SetWindowText(narrow);
    }

    ProbeDialog dialog;
};

TEST_F(DataExchangeTest, TakesSigned32BitIntegers) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Surrounding blanks, a plus sign and leading zeros are accepted, as are both ends of the
    // 32-bit range.
    const Case cases[] = {
        {"42", 42},
        {"  -7 ", -7},
        {"+15", 15},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases) {
        // A valid narrow text keeps the exchange from failing on the last edit.
        SetTexts(c.text, "1");
        EXPECT_TRUE(dialog.UpdateData(true)) << c.text;
        EXPECT_EQ(c.value, dialog.wideValue) << c.text;
    }
}

TEST_F(DataExchangeTest, RefusesOtherTextAndStopsTheExchange) {
    // Refused texts include empty, blanks only, trailing letters, an inner blank, a lone sign, one
    // past each end of the range and far beyond it.
    const char* refused[] = {"",  "   ",        "12abc",       "1 2",
                             "-", "2147483648", "-2147483649", "99999999999999999999"};
    for (const char* text : refused) {
        // A fresh script for each text expects exactly one box per refusal.
        ScriptedMessageBoxes boxes;
        boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
        dialog.wideValue = 5;
        dialog.checkValue = 9;
        dialog.narrowValue = 6;
        SetTexts(text, "123");
        EXPECT_FALSE(dialog.UpdateData(true)) << text;
        EXPECT_EQ(5, dialog.wideValue) << text;
        EXPECT_EQ(9, dialog.checkValue) << "later values are not exchanged: " << text;
        EXPECT_EQ(6, dialog.narrowValue) << text;
        EXPECT_EQ(dialog.GetDlgItem(kWideEdit)->Widget(), QApplication::focusWidget()) << text;
    }
}

TEST_F(DataExchangeTest, RefusedLaterValueKeepsTheEarlierOnes) {
    ScriptedMessageBoxes boxes;
    boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
    dialog.GetDlgItemAs<CButton>(kCheck)->SetCheck(BST_CHECKED);
    // An empty narrow text is refused only after the wide edit and the check box have been read.
    SetTexts("31", "");
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(31, dialog.wideValue);
    EXPECT_EQ(1, dialog.checkValue);
    auto* narrow = qobject_cast<QLineEdit*>(dialog.GetDlgItem(kNarrowEdit)->Widget());
    EXPECT_EQ(narrow, QApplication::focusWidget());
}

TEST_F(DataExchangeTest, ShowsValuesAsDecimalTextAndChecks) {
    struct Case {
        int32_t value;
        const char* text;
        int check;
    };
    // Any non-zero value shows as checked, and a check reads back as 1, so 7 returns as 1.
    const Case cases[] = {
        {0, "0", BST_UNCHECKED},
        {1, "1", BST_CHECKED},
        {7, "7", BST_CHECKED},
        {-12, "-12", BST_CHECKED},
        {INT32_MIN, "-2147483648", BST_CHECKED},
    };
    for (const Case& c : cases) {
        dialog.wideValue = c.value;
        dialog.checkValue = c.value;
        EXPECT_TRUE(dialog.UpdateData(false));
        EXPECT_EQ(c.text, dialog.GetDlgItem(kWideEdit)->GetWindowText());
        EXPECT_EQ(c.check, dialog.GetDlgItemAs<CButton>(kCheck)->GetCheck()) << c.value;
        EXPECT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(c.value, dialog.wideValue);
        EXPECT_EQ(c.check, dialog.checkValue) << "a check reads back as 0 or 1";
    }
}

TEST_F(DataExchangeTest, BindsAControlOnceAndOnlyToItsId) {
    CButton member;
    CDataExchange dx(&dialog, false);
    DDX_Control(&dx, kPush, member);
    EXPECT_EQ(dialog.GetDlgItem(kPush)->Widget(), member.Widget());
    // A second binding with another id leaves the member on kPush.
    DDX_Control(&dx, kCheck, member);
    EXPECT_EQ(dialog.GetDlgItem(kPush)->Widget(), member.Widget()) << "already bound";
    CButton missing;
    // An id that matches no control leaves the member unbound.
    DDX_Control(&dx, 4242, missing);
    EXPECT_FALSE(missing.IsBound());
}

}  // namespace
