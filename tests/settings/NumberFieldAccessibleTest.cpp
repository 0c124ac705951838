/*
 * Tests the accessible text interface that MakeNumberFieldAccessible installs on a QLineEdit
 * checked by NumberFieldValidator. Each case in a table sets a value and caret or whole selection,
 * asks for the text before, at or after an offset by boundary type, and compares the text and
 * bounds returned. Further tests require one attribute run to cover the whole value, and the
 * selection, caret, character rectangles and offsets to be the field's own. Edits made through the
 * editable interface must go through the validator. The last test checks that the options dialog's
 * three number fields expose this interface as editable text.
 */
#include "ui/NumberFieldAccessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <ostream>

#include "record/Settings.h"
#include "resources/OptionsDialogTemplate.h"
#include "ui/NumberFieldValidator.h"
#include "ui/OptionsDialog.h"

namespace {

// Picks which of the three text-around-offset questions a case asks.
enum class Side { Before, At, After };

// A caret argument to Show, not an offset, though the value matches kEndOfText.
constexpr int kAllSelected = -1;  // as Tab leaves a field: its whole value selected
constexpr int kEndOfText = -1;
// Special offsets: kEndOfText stands for the end of the text and kCaret for the caret position.
// The case with the caret at 1 expects the character at 1.
constexpr int kCaret = -2;

// One question and its expected answer: value and caret to show, boundary, side and offset asked,
// then the text, start and end expected.
struct Asked {
    const char* value;
    int caret;
    QAccessible::TextBoundaryType boundary;
    Side side;
    int offset;
    const char* text;
    int start;
    int end;
};

std::ostream& operator<<(std::ostream& out, const Asked& asked) {
    return out << '"' << asked.value << "\" caret " << asked.caret << " boundary " << asked.boundary
               << " side " << static_cast<int>(asked.side) << " offset " << asked.offset;
}

class NumberFieldAccessibleTest : public testing::Test {
  protected:
    NumberFieldAccessibleTest() {
        // The edit is the validator's parent, so the edit owns it.
        edit.setValidator(new NumberFieldValidator(&edit, false));
        MakeNumberFieldAccessible(&edit);
    }

    void Show(const char* value, int caret) {
        edit.setText(QString::fromLatin1(value));
        // Selecting all leaves the caret at the end, 4 for "3000", as the later test checks.
        if (caret == kAllSelected) {
            edit.selectAll();
        } else {
            edit.setCursorPosition(caret);
        }
    }

    QAccessibleTextInterface* Text() {
        return QAccessible::queryAccessibleInterface(&edit)->textInterface();
    }

    QLineEdit edit;
};

// A screen reader reads a field's line from the text around the caret or the end of the text,
// cut into the text's runs; every question has an answer, the one at the end of the text too.
TEST_F(NumberFieldAccessibleTest, TextAroundEachOffsetIsAnsweredWholeUpToTheEnd) {
    using Q = QAccessible;
    // For "3000" with CharBoundary, the character at offset 3 is "0" from 3 to 4. At offset 4, the
    // end, nothing is returned and both bounds are -1. Before offset 4 gives that same last
    // character.
    const Asked cases[] = {
        {"3000", kAllSelected, Q::LineBoundary, Side::At, 4, "3000", 0, 4},
        {"3000", kAllSelected, Q::LineBoundary, Side::At, 3, "3000", 0, 4},
        {"3000", 0, Q::LineBoundary, Side::At, kCaret, "3000", 0, 4},
        {"3000", 2, Q::LineBoundary, Side::At, kEndOfText, "3000", 0, 4},
        {"3000", kAllSelected, Q::LineBoundary, Side::Before, 4, "", -1, -1},
        {"3000", kAllSelected, Q::LineBoundary, Side::After, 0, "", -1, -1},
        {"0", kAllSelected, Q::LineBoundary, Side::At, 1, "0", 0, 1},
        {"0", kAllSelected, Q::NoBoundary, Side::At, 0, "0", 0, 1},
        {"120", kAllSelected, Q::ParagraphBoundary, Side::At, 3, "120", 0, 3},
        {"3000", kAllSelected, Q::CharBoundary, Side::At, 3, "0", 3, 4},
        {"3000", kAllSelected, Q::CharBoundary, Side::At, 4, "", -1, -1},
        {"3000", kAllSelected, Q::CharBoundary, Side::Before, 4, "0", 3, 4},
        {"3000", kAllSelected, Q::CharBoundary, Side::After, 3, "", -1, -1},
        {"3000", 1, Q::CharBoundary, Side::At, kCaret, "0", 1, 2},
        {"3000", kAllSelected, Q::WordBoundary, Side::Before, 2, "", -1, -1},
        {"3000", kAllSelected, Q::WordBoundary, Side::Before, 4, "", -1, -1},
        {"3000", kAllSelected, Q::LineBoundary, Side::At, 5, "", -1, -1},
        {"", 0, Q::LineBoundary, Side::At, 0, "", -1, -1},
        // Last, as a plain line edit never returns from these two.
        {"3000", kAllSelected, Q::WordBoundary, Side::At, 4, "3000", 0, 4},
        {"3000", kAllSelected, Q::SentenceBoundary, Side::At, 4, "3000", 0, 4},
    };
    for (const Asked& asked : cases) {
        Show(asked.value, asked.caret);
        // Values outside any valid answer, so bounds the interface fails to set show up as
        // mismatches.
        int start = -9;
        int end = -9;
        QAccessibleTextInterface* text = Text();
        const QString answer =
            asked.side == Side::Before
                ? text->textBeforeOffset(asked.offset, asked.boundary, &start, &end)
            : asked.side == Side::At
                ? text->textAtOffset(asked.offset, asked.boundary, &start, &end)
                : text->textAfterOffset(asked.offset, asked.boundary, &start, &end);
        EXPECT_EQ(asked.text, answer.toStdString()) << asked;
        EXPECT_EQ(asked.start, start) << asked;
        EXPECT_EQ(asked.end, end) << asked;
    }
}

// Orca speaks a line as the text runs that cover it: one run must hold the whole value, asked
// at any of its characters.
TEST_F(NumberFieldAccessibleTest, OneTextRunCoversTheWholeValue) {
    for (const char* value : {"3000", "0"}) {
        Show(value, kAllSelected);
        const int length = static_cast<int>(qstrlen(value));
        for (int offset = 0; offset < length; ++offset) {
            int start = -9;
            int end = -9;
            // Asks for the attribute run at each offset and expects its bounds to span the whole
            // value.
            Text()->attributes(offset, &start, &end);
            EXPECT_EQ(0, start) << value << " at " << offset;
            EXPECT_EQ(length, end) << value << " at " << offset;
        }
    }
}

// The selection, the caret and the characters' places are the field's own; edits a screen
// reader makes pass the field's check as typing does.
TEST_F(NumberFieldAccessibleTest, SelectionCaretAndEditsAreTheFieldsOwn) {
    Show("3000", kAllSelected);
    QAccessibleTextInterface* text = Text();
    int start = -9;
    int end = -9;
    text->selection(0, &start, &end);
    EXPECT_EQ(1, text->selectionCount());
    EXPECT_EQ(0, start);
    EXPECT_EQ(4, end);
    EXPECT_EQ(4, text->cursorPosition());
    EXPECT_EQ(4, text->characterCount());

    // Selects characters 1 to 3 of "3000", which are "00".
    text->setSelection(0, 1, 3);
    EXPECT_EQ("00", edit.selectedText().toStdString());
    text->removeSelection(0);
    EXPECT_EQ(0, text->selectionCount());

    int lastLeft = -1;
    for (int offset = 0; offset < 4; ++offset) {
        const QRect place = text->characterRect(offset);
        EXPECT_GT(place.left(), lastLeft) << offset;
        EXPECT_GT(place.width(), 0) << offset;
        // A point a quarter width left of the centre still lies inside the character, so it must
        // map back to the same offset.
        EXPECT_EQ(offset, text->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)))
            << offset;
        lastLeft = place.left();
    }
    // Offset 4 is past the last character of "3000", so it has no rectangle.
    EXPECT_TRUE(text->characterRect(4).isNull());

    QAccessibleEditableTextInterface* editable =
        QAccessible::queryAccessibleInterface(&edit)->editableTextInterface();
    ASSERT_NE(nullptr, editable);
    editable->replaceText(0, 4, QStringLiteral("250"));
    EXPECT_EQ("250", edit.text().toStdString());
    // The "x" must be rejected by the validator. Deleting the first character of "250" then leaves
    // "50", while an accepted insert would have left "x50".
    editable->insertText(1, QStringLiteral("x"));
    editable->deleteText(0, 1);
    EXPECT_EQ("50", edit.text().toStdString());
}

// The options window's three number fields answer so, and are still edits to screen readers.
TEST(NumberFieldsOfOptionsTest, EachNumberFieldIsAnEditWhoseRunCoversItsValue) {
    // A default Settings fills the fields with their default values, which must not be empty for
    // the run check to mean anything.
    OptionsDialog dialog{Settings{}};
    using C = OptionsDialogControls;
    // Pointers to members walk the three line-edit fields of the dialog's controls.
    for (QLineEdit* C::*field : {&C::delayEdit, &C::timeEdit, &C::randomnessEdit}) {
        QLineEdit* edit = dialog.controls().*field;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(nullptr, accessible);
        EXPECT_EQ(QAccessible::EditableText, accessible->role());
        EXPECT_TRUE(accessible->state().editable);
        EXPECT_EQ(edit->text(), accessible->text(QAccessible::Value));
        ASSERT_NE(nullptr, accessible->textInterface());
        int start = -9;
        int end = -9;
        accessible->textInterface()->attributes(0, &start, &end);
        EXPECT_EQ(0, start) << edit->text().toStdString();
        // The run must end at the value's length, so it covers the whole number.
        EXPECT_EQ(edit->text().size(), end) << edit->text().toStdString();
    }
}

}  // namespace
