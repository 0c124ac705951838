/*
 * Tests the options window, both on its own and as the main window opens it. Each test in the
 * first fixture opens an OptionsDialog on a given Settings and hands it to ModalSteps, which plays
 * scripted clicks and keystrokes while the window is open; the test then reads the dialog's result
 * and the settings it ends with. ScriptedMessageBoxes, held by each fixture, takes the expected
 * message boxes with their answers, and its Shown() list lets tests count the warnings and
 * complaints the window raises. The helpers reach controls through pointers to members of
 * OptionsDialogControls, so tables of controls can be built before any dialog exists. The second
 * fixture drives OnOptions on a live game and checks what OK, Cancel and a computer to move do to
 * that game.
 */
#include "ui/OptionsDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "GameWindowFixture.h"
#include "ModalSteps.h"
#include "ScriptedMessageBoxes.h"
#include "WidgetReading.h"
#include "resources/OptionsDialogTemplate.h"
#include "rules/Board.h"

namespace {

// Exact text of the box shown when both players become computers; tests pass it to boxes.Expect so
// the scripted answer matches that box.
const std::string kWarning =
    "Just to warn you... \n\nWhen both players are computers, \nthe program may not respond "
    "until they finish the game.";
// The tests expect this box when an edit is emptied or holds a number too large for 32 bits.
const std::string kNotAnInteger = "Please enter an integer.";  // the window layer's wording

using C = OptionsDialogControls;

// Returns the control pointer the dialog holds for the given member, with no null check, so the
// same member table works for any dialog.
template <class Widget>
Widget* WidgetOf(OptionsDialog& dialog, Widget* C::*member) {
    return dialog.controls().*member;
}

template <class Widget>
void Click(OptionsDialog& dialog, Widget* C::*member) {
    // QTest clicks at the widget's centre, so the dialog's own click handlers run as they would
    // for a person.
    QTest::mouseClick(WidgetOf(dialog, member), Qt::LeftButton);
}

// Selects the whole text of the edit and types over it.
void TypeOver(OptionsDialog& dialog, QLineEdit* C::*member, const char* text) {
    QWidget* edit = WidgetOf(dialog, member);
    // Ctrl+A selects the whole text, so the keystrokes that follow replace it rather than append;
    // each keystroke still passes through the edit's own filtering and change handling.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void ClearEdit(OptionsDialog& dialog, QLineEdit* C::*member) {
    // Leaves the edit empty through real keystrokes; the emptied-edit test expects the integer
    // complaint to be raised right away.
    QWidget* edit = WidgetOf(dialog, member);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Drops the list down and clicks the item.
void ChoosePreset(OptionsDialog& dialog, const std::string& item) {
    QComboBox* combo = WidgetOf(dialog, &C::levelPresets);
    // findText gives -1 when no item matches, and the assertion then fails naming the item; it
    // returns only from this helper, so the calling steps go on.
    const int index = combo->findText(QString::fromStdString(item));
    ASSERT_GE(index, 0) << item;
    // The item is clicked at the centre of its row in the popup, so the combo reacts as to a mouse
    // choice instead of a direct setCurrentIndex.
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QPoint centre = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

template <class Button>
bool Checked(OptionsDialog& dialog, Button* C::*member) {
    return WidgetOf(dialog, member)->isChecked();
}
template <class Widget>
bool Enabled(OptionsDialog& dialog, Widget* C::*member) {
    return WidgetOf(dialog, member)->isEnabled();
}
// Converted to std::string so EXPECT_EQ can compare against plain string literals.
std::string TextOf(OptionsDialog& dialog, QLineEdit* C::*member) {
    return WidgetOf(dialog, member)->text().toStdString();
}

// The options window on its own, filled as the main window fills it with its defaults.
class OptionsDialogTest : public testing::Test {
  protected:
    // Builds default Settings and sets only the two players; in these tests 0 means Human and 1
    // means Computer, as the radio checks below show.
    static Settings Given(int32_t top, int32_t bottom) {
        Settings settings;
        settings.topPlayer = static_cast<Player>(top);
        settings.bottomPlayer = static_cast<Player>(bottom);
        return settings;
    }

    // Opens the window on `given` and plays `steps` on it; the settings it ends with.
    static Settings Run(const Settings& given, std::function<void(OptionsDialog&)> steps,
                        int* result = nullptr) {
        // The steps object is built before open() so it is ready when the window appears; open()
        // itself does not wait.
        ModalSteps<OptionsDialog> person(std::move(steps));
        OptionsDialog options(given);
        options.open();
        // The steps close the window by OK, Cancel or a key, so the result is read only after they
        // have run; settings() is read from the dialog while it still exists.
        EXPECT_TRUE(person.WaitForOpenings(1));
        if (result != nullptr) *result = options.result();
        return options.settings();
    }

    // Lives for the whole test, so boxes from every opening in one test add up in Shown().
    ScriptedMessageBoxes boxes;
};

TEST_F(OptionsDialogTest, LevelPresetsFillBothStrengthEditsFromTheItemText) {
    struct Preset {
        std::string item;
        int32_t randomness;
        int32_t maxSearchTime;
    };
    // Chosen out of list order; the last one, Beginner, is what OK keeps: randomness 70 and time
    // 3000, as checked after the window closes.
    const Preset presets[] = {
        {"2. Intermediate", 20, 5000},
        {"3. Expert", 0, 10000},
        {"1. Beginner", 70, 3000},
    };
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            const auto* presetCombo = dialog.controls().levelPresets;
            ASSERT_EQ(3, presetCombo->count());
            EXPECT_EQ("1. Beginner", presetCombo->itemText(0).toStdString());
            EXPECT_EQ("2. Intermediate", presetCombo->itemText(1).toStdString());
            EXPECT_EQ("3. Expert", presetCombo->itemText(2).toStdString());
            EXPECT_EQ(-1, presetCombo->currentIndex()) << "nothing is chosen when the window opens";
            for (const Preset& preset : presets) {
                ChoosePreset(dialog, preset.item);
                EXPECT_EQ(std::to_string(preset.randomness), TextOf(dialog, &C::randomnessEdit));
                EXPECT_EQ(std::to_string(preset.maxSearchTime), TextOf(dialog, &C::timeEdit));
                // The chosen preset is already in settings() before OK, not only in the edits.
                EXPECT_EQ(preset.randomness, dialog.settings().randomness) << preset.item;
                EXPECT_EQ(preset.maxSearchTime, dialog.settings().maxSearchTime) << preset.item;
            }
            Click(dialog, &C::ok);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(70, chosen.randomness);
    EXPECT_EQ(3000, chosen.maxSearchTime);
}

TEST_F(OptionsDialogTest, LoadDefaultsRestoresAllButAnimationAndLeavesEnabledStatesAlone) {
    // Top Human and bottom Computer, with every other value moved off its default, so the check
    // after Load Defaults shows which values it resets.
    Settings given = Given(0, 1);
    given.randomness = 55;
    given.switchFirstOnNew = 0;
    given.maxSearchTime = 999;
    given.animate = 0;
    given.animationDelay = 7;
    given.autoAdjust = true;
    given.takeStealer = true;
    given.skipOpponent = false;
    int result = 0;
    const Settings chosen = Run(
        given,
        [&](OptionsDialog& dialog) {
            Click(dialog, &C::loadDefaults);  // top Computer while the bottom one is a computer too
            EXPECT_TRUE(boxes.Shown().empty()) << "Load Defaults never warns";
            // Load Defaults resets randomness to 0, time to 4000, delay to 300 and the check boxes
            // and players, yet leaves animation unchecked because the opening had it off.
            EXPECT_EQ("0", TextOf(dialog, &C::randomnessEdit));
            EXPECT_EQ("4000", TextOf(dialog, &C::timeEdit));
            EXPECT_EQ("300", TextOf(dialog, &C::delayEdit));
            EXPECT_TRUE(Checked(dialog, &C::switchFirst));
            EXPECT_FALSE(Checked(dialog, &C::autoAdjust));
            EXPECT_FALSE(Checked(dialog, &C::takeStealer));
            EXPECT_TRUE(Checked(dialog, &C::skipOpponent));
            EXPECT_FALSE(Checked(dialog, &C::animate));
            EXPECT_TRUE(Checked(dialog, &C::topComputer));
            EXPECT_FALSE(Checked(dialog, &C::topHuman));
            EXPECT_TRUE(Checked(dialog, &C::bottomHuman));
            EXPECT_FALSE(Checked(dialog, &C::bottomComputer));
            // Auto-adjust and no animation disabled these four fields at opening; they stay
            // disabled even though Load Defaults cleared the auto-adjust box.
            for (QWidget* field : std::initializer_list<QWidget*>{
                     WidgetOf(dialog, &C::levelPresets), WidgetOf(dialog, &C::timeEdit),
                     WidgetOf(dialog, &C::randomnessEdit), WidgetOf(dialog, &C::delayEdit)}) {
                EXPECT_FALSE(field->isEnabled()) << SpokenName(field) << " stays disabled";
            }

            // The warning held back by Load Defaults can still come in this opening.
            boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
            // After Load Defaults the top is Computer and the bottom Human, so making the bottom a
            // computer is the first time two computers are chosen, and the warning appears here.
            Click(dialog, &C::bottomComputer);
            Click(dialog, &C::ok);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(Player::Computer, chosen.topPlayer);
    EXPECT_EQ(Player::Computer, chosen.bottomPlayer);
    // Animation stays off, while the other values are the defaults Load Defaults put in.
    EXPECT_FALSE(chosen.autoAdjust);
    EXPECT_EQ(0, chosen.animate);
    EXPECT_EQ(4000, chosen.maxSearchTime);
    EXPECT_EQ(300, chosen.animationDelay);
}

TEST_F(OptionsDialogTest, TwoComputersWarnOnceAsEachOpeningShowsThem) {
    for (int opening = 0; opening < 2; ++opening) {
        // Queued before Run because the warning appears as the window opens, before any step runs.
        boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
        Run(Given(1, 1), [&](OptionsDialog& dialog) {
            // The count grows across openings because the same boxes object serves both runs: 1
            // after the first opening, 2 after the second.
            EXPECT_EQ(1u + opening, boxes.Shown().size()) << "the warning comes as it opens";
            EXPECT_TRUE(Checked(dialog, &C::topComputer));
            EXPECT_TRUE(Checked(dialog, &C::bottomComputer));
            // Human then Computer in each group ends on two computers again, yet the warning is
            // not repeated within one opening.
            for (QRadioButton* C::*radio :
                 {&C::topHuman, &C::topComputer, &C::bottomHuman, &C::bottomComputer}) {
                Click(dialog, radio);
            }
            Click(dialog, &C::cancel);
        });
        EXPECT_EQ(1u + opening, boxes.Shown().size()) << "no second warning in one opening";
    }
}

TEST_F(OptionsDialogTest, MakingTheSecondPlayerAComputerWarnsOnce) {
    struct Case {
        int32_t top, bottom;
        QRadioButton* C::*makeComputer;
        QRadioButton* C::*makeHuman;
    };
    // Each case starts with one computer and one human, and the click turns the human side into a
    // computer.
    const Case cases[] = {
        {1, 0, &C::bottomComputer, &C::bottomHuman},
        {0, 1, &C::topComputer, &C::topHuman},
    };
    for (const Case& c : cases) {
        const Settings chosen = Run(Given(c.top, c.bottom), [&](OptionsDialog& dialog) {
            // Taken at the start of the steps so the check below counts only the box raised by the
            // click.
            const std::size_t before = boxes.Shown().size();
            boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
            Click(dialog, c.makeComputer);
            EXPECT_EQ(before + 1, boxes.Shown().size()) << "the warning came at the click";
            EXPECT_TRUE(Checked(dialog, c.makeComputer));
            EXPECT_FALSE(Checked(dialog, c.makeHuman)) << "the handler clears the partner";
            Click(dialog, c.makeHuman);
            EXPECT_FALSE(Checked(dialog, c.makeComputer));
            Click(dialog, c.makeComputer);
            // A second click on a checked radio button leaves it checked.
            Click(dialog, c.makeComputer);
            EXPECT_TRUE(Checked(dialog, c.makeComputer)) << "a click never clears the choice";
            EXPECT_FALSE(Checked(dialog, c.makeHuman));
            Click(dialog, &C::ok);
        });
        // OK keeps two computers after the warning was answered.
        EXPECT_EQ(Player::Computer, chosen.topPlayer);
        EXPECT_EQ(Player::Computer, chosen.bottomPlayer);
    }
}

TEST_F(OptionsDialogTest, DependentControlsFollowTheirCheckBoxes) {
    struct Opening {
        int32_t autoAdjust, animate;
    };
    // The two openings mirror each other, so each check box is tested going both from on to off
    // and from off to on.
    for (const Opening opening : {Opening{0, 1}, Opening{1, 0}}) {
        Settings given = Given(1, 0);
        given.autoAdjust = opening.autoAdjust != 0;
        given.animate = opening.animate;
        const Settings chosen = Run(given, [&](OptionsDialog& dialog) {
            for (int click = 0; click < 2; ++click) {
                // Worked: for opening {0,1}, the first pass expects both groups enabled, and after
                // one click on each box the second pass expects both disabled; for {1,0}, the
                // first pass expects both disabled and the second both enabled.
                const bool manualStrength = (opening.autoAdjust == 0) == (click == 0);
                const bool animated = (opening.animate != 0) == (click == 0);
                EXPECT_EQ(manualStrength, Enabled(dialog, &C::levelPresets));
                EXPECT_EQ(manualStrength, Enabled(dialog, &C::timeEdit));
                EXPECT_EQ(manualStrength, Enabled(dialog, &C::randomnessEdit));
                EXPECT_EQ(animated, Enabled(dialog, &C::delayEdit));
                Click(dialog, &C::autoAdjust);
                Click(dialog, &C::animate);
            }
            // After two clicks each box is back as it opened, so typing works only when
            // auto-adjust opened off: time becomes 1, otherwise it stays 4000.
            TypeOver(dialog, &C::timeEdit, "1");  // disabled when auto-adjust is on
            Click(dialog, &C::ok);
        });
        EXPECT_EQ(opening.autoAdjust == 0 ? 1 : 4000, chosen.maxSearchTime);
    }
}

// The stand-in font is wider than the one the window was laid out in, yet every check box and
// radio button shows its whole text and the delay edit beside the animation box stays clear.
// The edits and the preset list are known by the texts on their left.
TEST_F(OptionsDialogTest, TextsShowWholeAndFieldsAreNamedByTheTextsBesideThem) {
    Run(Given(1, 0), [&](OptionsDialog& dialog) {
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
                 WidgetOf(dialog, &C::takeStealer), WidgetOf(dialog, &C::skipOpponent),
                 WidgetOf(dialog, &C::switchFirst), WidgetOf(dialog, &C::animate),
                 WidgetOf(dialog, &C::topHuman), WidgetOf(dialog, &C::topComputer),
                 WidgetOf(dialog, &C::bottomHuman), WidgetOf(dialog, &C::bottomComputer),
                 WidgetOf(dialog, &C::autoAdjust)}) {
            EXPECT_TRUE(ShowsWholeText(button)) << button->text().toStdString();
        }
        QWidget* delay = WidgetOf(dialog, &C::delayEdit);
        // The widget found one pixel inside the edit's top-left corner must be the edit itself, so
        // nothing beside it overlaps it.
        EXPECT_EQ(delay, (&dialog)->childAt(delay->geometry().topLeft() + QPoint(1, 1)));
        // Names come from SpokenName on each edit and are expected to equal the text of the label
        // beside it.
        EXPECT_EQ("Time Per Move:", SpokenName(WidgetOf(dialog, &C::timeEdit)));
        EXPECT_EQ("Randomness:", SpokenName(WidgetOf(dialog, &C::randomnessEdit)));
        EXPECT_EQ("Show move animation  -- delay:", SpokenName(delay));
        // The combo's accessible name is read directly.
        EXPECT_EQ("Level Presets:",
                  WidgetOf(dialog, &C::levelPresets)->accessibleName().toStdString());
        Click(dialog, &C::cancel);
    });
}

QWidget* FocusOf(OptionsDialog& dialog) {
    return dialog.focusWidget();
}

// Sends the key to whichever widget has focus, as a person's keystroke would go.
void Press(OptionsDialog& dialog, Qt::Key key) {
    QTest::keyClick(FocusOf(dialog), key);
}

// Screen readers hear two groups of radio buttons; Tab reaches each group after the delay edit,
// the arrow keys choose within it, and the choice runs the same handlers as a click.
TEST_F(OptionsDialogTest, PlayerChoicesAreRadioGroupsThatTheKeyboardReaches) {
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            // Each player choice must report the radio-button role to accessibility clients.
            for (QRadioButton* C::*member :
                 {&C::topHuman, &C::topComputer, &C::bottomHuman, &C::bottomComputer}) {
                QAccessibleInterface* radio =
                    QAccessible::queryAccessibleInterface(WidgetOf(dialog, member));
                EXPECT_EQ(QAccessible::RadioButton, radio->role())
                    << SpokenName(WidgetOf(dialog, member));
            }
            QApplication::setActiveWindow((&dialog));  // arrow keys move the active focus
            WidgetOf(dialog, &C::delayEdit)->setFocus();
            // From the delay edit, one Tab enters the top group at its Human button.
            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, &C::topHuman), FocusOf(dialog));
            Press(dialog, Qt::Key_Down);
            EXPECT_EQ(WidgetOf(dialog, &C::topComputer), FocusOf(dialog));
            // Down only moves focus, while Up both moves focus back and checks Human; settings()
            // follows the choice at once.
            Press(dialog, Qt::Key_Up);
            EXPECT_TRUE(Checked(dialog, &C::topHuman));
            EXPECT_FALSE(Checked(dialog, &C::topComputer));
            EXPECT_EQ(Player::Human, dialog.settings().topPlayer);
            EXPECT_TRUE(Checked(dialog, &C::bottomHuman)) << "the other group keeps its choice";

            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, &C::bottomHuman), FocusOf(dialog));
            Press(dialog, Qt::Key_Down);
            EXPECT_TRUE(Checked(dialog, &C::bottomComputer));
            EXPECT_FALSE(Checked(dialog, &C::bottomHuman));
            EXPECT_EQ(Player::Computer, dialog.settings().bottomPlayer);
            EXPECT_TRUE(Checked(dialog, &C::topHuman));

            // A third Tab leaves the bottom group for the auto-adjust box, so each group takes one
            // Tab stop.
            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, &C::autoAdjust), FocusOf(dialog));
            Click(dialog, &C::ok);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(Player::Human, chosen.topPlayer);
    EXPECT_EQ(Player::Computer, chosen.bottomPlayer);
}

// Screen readers hear each player's radio buttons as the group under his box's title: the box
// holds them, and the window does not list them a second time.
TEST_F(OptionsDialogTest, EachPlayersBoxHoldsHisRadioButtonsForScreenReaders) {
    struct Group {
        const char* title;
        QRadioButton* C::*human;
        QRadioButton* C::*computer;
        std::string side;
    };
    const Group groups[] = {
        {"Top Player", &C::topHuman, &C::topComputer, "Top player, "},
        {"Bottom Player", &C::bottomHuman, &C::bottomComputer, "Bottom player, "}};
    // Never shown; the accessibility tree is read from the dialog as built.
    OptionsDialog dialog{Settings{}};
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    for (const Group& group : groups) {
        QAccessibleInterface* box = nullptr;
        // Finds the child whose name equals the box title, keeping the last match; the assertion
        // below fails when none matches.
        for (int i = 0; i < window->childCount(); ++i) {
            if (window->child(i)->text(QAccessible::Name) == group.title) box = window->child(i);
        }
        ASSERT_NE(nullptr, box) << group.title;
        EXPECT_EQ(QAccessible::Grouping, box->role()) << group.title;
        // Exactly two children, the Human and Computer buttons in that order.
        ASSERT_EQ(2, box->childCount()) << group.title;
        const std::pair<QRadioButton * C::*, const char*> buttons[] = {
            {group.human, "Human"}, {group.computer, "Computer"}};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* button = box->child(i);
            EXPECT_EQ(WidgetOf(dialog, buttons[i].first), button->object()) << group.title;
            EXPECT_EQ(QAccessible::RadioButton, button->role()) << group.title;
            EXPECT_EQ(box->object(), button->parent()->object()) << group.title;
            EXPECT_EQ(i, box->indexOfChild(button)) << group.title;
            // Each name carries the side, for example "Top player, Human".
            EXPECT_EQ(group.side + buttons[i].second,
                      button->text(QAccessible::Name).toStdString());
        }
    }
    // No radio button is a direct child of the window, so each is heard only inside its group.
    for (int i = 0; i < window->childCount(); ++i) {
        EXPECT_NE(QAccessible::RadioButton, window->child(i)->role()) << "listed twice";
    }
}

TEST_F(OptionsDialogTest, EmptiedEditIsRefusedAndOkKeepsTheWindowOpen) {
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            // Queued before the keystroke, because the box appears while the edit is being
            // cleared.
            boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
            ClearEdit(dialog, &C::timeEdit);
            EXPECT_EQ(1u, boxes.Shown().size()) << "clearing the edit is reported at once";

            boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
            // OK with an empty edit raises the box again and does not accept.
            Click(dialog, &C::ok);
            EXPECT_EQ(2u, boxes.Shown().size());
            EXPECT_TRUE((&dialog)->isVisible()) << "OK with an empty edit keeps the window";

            // The edit is empty here, so typing without select-all gives exactly "2500".
            QTest::keyClicks(WidgetOf(dialog, &C::timeEdit), "2500");
            Click(dialog, &C::ok);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(2500, chosen.maxSearchTime);
}

// Digits only, however many: a number too large for 32 bits is kept and reported. The
// randomness field, which does not scroll sideways, takes only as many digits as it shows.
TEST_F(OptionsDialogTest, NumberFieldsTakeDigitsAndTheRandomnessFieldStopsAtItsWidth) {
    Run(Given(1, 0), [&](OptionsDialog& dialog) {
        // Only digits survive: "1a-2 +3." becomes "123".
        TypeOver(dialog, &C::delayEdit, "1a-2 +3.");
        EXPECT_EQ("123", TextOf(dialog, &C::delayEdit));

        boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
        // The first nine digits, 999999999, fit in 32 bits; the tenth overflows, so one box
        // appears and the text is still kept in full.
        TypeOver(dialog, &C::timeEdit, "9999999999");
        EXPECT_EQ("9999999999", TextOf(dialog, &C::timeEdit));
        EXPECT_EQ(1u, boxes.Shown().size()) << "the tenth digit is reported, not dropped";
        // A valid value again, so no further box is raised; the count is still 1 further down.
        TypeOver(dialog, &C::timeEdit, "5");

        const std::string typed = "12345678901234567890";
        // Twenty digits go in, and the edit must keep a nonempty leading part that fits within its
        // own width.
        TypeOver(dialog, &C::randomnessEdit, typed.c_str());
        const auto* randomness = dialog.controls().randomnessEdit;
        const std::string kept = randomness->text().toStdString();
        EXPECT_FALSE(kept.empty());
        EXPECT_LT(kept.size(), typed.size());
        EXPECT_EQ(typed.substr(0, kept.size()), kept);
        EXPECT_LE(randomness->fontMetrics().horizontalAdvance(randomness->text()),
                  randomness->width());
        EXPECT_EQ(1u, boxes.Shown().size());
        Click(dialog, &C::cancel);
    });
}

// Whatever modifiers are held: Enter presses the focused push button, else OK; Escape cancels.
TEST_F(OptionsDialogTest, EnterPressesTheFocusedButtonElseOkAndEscapeCancels) {
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            TypeOver(dialog, &C::timeEdit, "1234");
            QWidget* loadDefaults = WidgetOf(dialog, &C::loadDefaults);
            loadDefaults->setFocus();
            // Return on the focused Load Defaults button presses it rather than OK: time goes back
            // to 4000 and the window stays open.
            QTest::keyClick(loadDefaults, Qt::Key_Return);
            EXPECT_EQ("4000", TextOf(dialog, &C::timeEdit)) << "Load Defaults was pressed";
            EXPECT_TRUE((&dialog)->isVisible());

            TypeOver(dialog, &C::timeEdit, "2500");
            WidgetOf(dialog, &C::timeEdit)->setFocus();
            // Shift with the keypad Enter on an edit still triggers OK, so the typed 2500 is
            // accepted.
            QTest::keyClick(WidgetOf(dialog, &C::timeEdit), Qt::Key_Enter, Qt::ShiftModifier);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(2500, chosen.maxSearchTime);

    Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            TypeOver(dialog, &C::timeEdit, "77");
            // Escape rejects the window; result is reused from the first run and now holds
            // Rejected.
            QTest::keyClick(WidgetOf(dialog, &C::timeEdit), Qt::Key_Escape);
        },
        &result);
    EXPECT_EQ(QDialog::Rejected, result);
}

// Compares only the pits and whose turn it is; the board's rule flags are left out, since OK
// changes them.
bool SamePosition(const Board& a, const Board& b) {
    return std::equal(std::begin(a.pits), std::end(a.pits), std::begin(b.pits)) && a.turn == b.turn;
}

// GameWindowFixture supplies the game and OnOptions, which opens the options window on the game's
// current settings.
class OnOptionsTest : public GameWindowFixture {
  protected:
    ScriptedMessageBoxes boxes;
};

// Changes every value of the window away from the program's defaults.
void ChangeEverything(OptionsDialog& dialog) {
    // Each click or typed value moves one control off the defaults checked at the start of
    // OkCopiesEveryValueBack; topHuman makes both players human.
    Click(dialog, &C::takeStealer);
    Click(dialog, &C::skipOpponent);
    Click(dialog, &C::switchFirst);
    TypeOver(dialog, &C::delayEdit, "55");
    Click(dialog, &C::animate);
    TypeOver(dialog, &C::timeEdit, "1234");
    TypeOver(dialog, &C::randomnessEdit, "7");
    Click(dialog, &C::autoAdjust);
    Click(dialog, &C::topHuman);
}

TEST_F(OnOptionsTest, OkCopiesEveryValueBack) {
    // Built before OnOptions because the window opens inside that call.
    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        EXPECT_EQ("0", TextOf(dialog, &C::randomnessEdit));
        EXPECT_EQ("4000", TextOf(dialog, &C::timeEdit));
        EXPECT_EQ("300", TextOf(dialog, &C::delayEdit));
        EXPECT_TRUE(Checked(dialog, &C::switchFirst));
        EXPECT_TRUE(Checked(dialog, &C::animate));
        EXPECT_FALSE(Checked(dialog, &C::autoAdjust));
        EXPECT_FALSE(Checked(dialog, &C::takeStealer));
        EXPECT_TRUE(Checked(dialog, &C::skipOpponent));
        EXPECT_TRUE(Checked(dialog, &C::topComputer));
        EXPECT_TRUE(Checked(dialog, &C::bottomHuman));
        ChangeEverything(dialog);
        Click(dialog, &C::ok);
    });
    const Game& played = game->CurrentGame();
    const Board before = played.Position();
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
    // With both players human after OK, nobody moves on their own, so the position is unchanged.
    EXPECT_TRUE(SamePosition(before, played.Position())) << "a person to move: no move";

    const Settings settings = played.CurrentSettings();
    EXPECT_EQ(Player::Human, settings.topPlayer);
    EXPECT_EQ(Player::Human, settings.bottomPlayer);
    EXPECT_EQ(7, settings.randomness);
    EXPECT_EQ(1234, settings.maxSearchTime);
    EXPECT_EQ(0, settings.switchFirstOnNew);
    EXPECT_EQ(0, settings.animate);
    EXPECT_EQ(55, settings.animationDelay);
    EXPECT_TRUE(settings.autoAdjust);
    // The two rule flags end up on the board position, not in the settings.
    EXPECT_TRUE(played.Position().takeStealer);
    EXPECT_FALSE(played.Position().skipOpponent);
}

TEST_F(OnOptionsTest, CancelCopiesNothingBack) {
    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        ChangeEverything(dialog);
        Click(dialog, &C::cancel);
    });
    const Game& played = game->CurrentGame();
    const Board before = played.Position();
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
    // Cancel leaves the defaults in place: top Computer, bottom Human, with the bottom to move.
    EXPECT_TRUE(SamePosition(before, played.Position())) << "no move";
    const Settings settings = played.CurrentSettings();
    EXPECT_EQ(Player::Computer, settings.topPlayer);
    EXPECT_EQ(Player::Human, settings.bottomPlayer);
    EXPECT_EQ(0, settings.randomness);
    EXPECT_EQ(4000, settings.maxSearchTime);
    EXPECT_EQ(1, settings.switchFirstOnNew);
    EXPECT_EQ(1, settings.animate);
    EXPECT_EQ(300, settings.animationDelay);
    EXPECT_FALSE(settings.autoAdjust);
    EXPECT_FALSE(played.Position().takeStealer);
    EXPECT_TRUE(played.Position().skipOpponent);
}

// The bottom computer is to move when the window closes, by OK or not. It moves at once; its
// move is animated, and no frame shows the thinking note or hides the command buttons.
class ComputerToMoveTest : public OnOptionsTest,
                           public testing::WithParamInterface<QPushButton * C::*> {};

// The parameter is the button that closes the window, OK or Cancel.
TEST_P(ComputerToMoveTest, MovesAtOnceWithoutTheThinkingNote) {
    Game& played = game->CurrentGame();
    ASSERT_EQ(0, played.Position().turn) << "the bottom side opens";
    Settings settings = played.CurrentSettings();
    settings.topPlayer = Player::Human;
    // Short search and delay times keep the computer's move brief.
    settings.maxSearchTime = 30;
    settings.animationDelay = 20;
    const bool ok = GetParam() == &C::ok;
    // With Cancel, the bottom is made a computer before opening, so closing without changes still
    // leaves a computer to move; with OK, the steps click it in instead, and no warning arises
    // since the top is human.
    if (!ok) settings.bottomPlayer = Player::Computer;
    played.ApplySettings(settings);

    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        if (ok) Click(dialog, &C::bottomComputer);
        Click(dialog, GetParam());
    });
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
    // Checked right after OnOptions returns: the move has already started.
    EXPECT_TRUE(played.ComputerMoving()) << "it moves at once";

    const QLabel* thinking = Showing<QLabel>("Please be patient. I'm thinking...");
    const QPushButton* options = Showing<QPushButton>("Options");
    // Its first move only: a free move lets it move again, as its own turns.
    int frames = 0;
    bool firstMoveShown = false;
    QTimer watch;
    // Runs every millisecond; firstMoveShown latches once some frame was counted and the game
    // stops being busy, and every busy frame before then must hide the thinking note and show the
    // Options button.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        firstMoveShown = firstMoveShown || (frames > 0 && !played.Busy());
        if (firstMoveShown || !played.Busy()) return;
        ++frames;
        EXPECT_FALSE(thinking->isVisible());
        EXPECT_TRUE(options->isVisible());
    });
    watch.start(1);
    // Waits up to 30 seconds for the computer to stop moving and the game to go idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !played.ComputerMoving() && !played.Busy(); }, 30000));

    EXPECT_EQ(Player::Computer, played.CurrentSettings().bottomPlayer);
    // The first move ends with the top side, a person, to move.
    EXPECT_EQ(1, played.Position().turn) << "the top person is to move";
    EXPECT_GT(frames, 0) << "the move was animated";
}

// Runs the computer-to-move test once per closing button, named Ok and Cancel.
INSTANTIATE_TEST_SUITE_P(OkOrCancel, ComputerToMoveTest, testing::Values(&C::ok, &C::cancel),
                         [](const testing::TestParamInfo<QPushButton * C::*>& info) {
                             return info.param == &C::ok ? "Ok" : "Cancel";
                         });

}  // namespace
