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

const std::string kWarning =
    "Just to warn you... \n\nWhen both players are computers, \nthe program may not respond "
    "until they finish the game.";
const std::string kNotAnInteger = "Please enter an integer.";  // the window layer's wording

QWidget* WidgetOf(OptionsDialog& dialog, int id) {
    return dialog.controls().Get(id);
}

void Click(OptionsDialog& dialog, int id) {
    QTest::mouseClick(WidgetOf(dialog, id), Qt::LeftButton);
}

// Selects the whole text of the edit and types over it.
void TypeOver(OptionsDialog& dialog, int id, const char* text) {
    QWidget* edit = WidgetOf(dialog, id);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void ClearEdit(OptionsDialog& dialog, int id) {
    QWidget* edit = WidgetOf(dialog, id);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Drops the list down and clicks the item.
void ChoosePreset(OptionsDialog& dialog, const std::string& item) {
    auto* combo = qobject_cast<QComboBox*>(WidgetOf(dialog, kIdcLevelPresets));
    const int index = combo->findText(QString::fromStdString(item));
    ASSERT_GE(index, 0) << item;
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const QPoint centre = list->visualRect(list->model()->index(index, 0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
}

bool Checked(OptionsDialog& dialog, int id) {
    return dialog.controls().Get<QAbstractButton>(id)->isChecked();
}
bool Enabled(OptionsDialog& dialog, int id) {
    return WidgetOf(dialog, id)->isEnabled();
}
std::string TextOf(OptionsDialog& dialog, int id) {
    return dialog.controls().Get<QLineEdit>(id)->text().toStdString();
}

// The options window on its own, filled as the main window fills it with its defaults.
class OptionsDialogTest : public testing::Test {
  protected:
    static Settings Given(int32_t top, int32_t bottom) {
        Settings settings;
        settings.topPlayer = static_cast<Player>(top);
        settings.bottomPlayer = static_cast<Player>(bottom);
        return settings;
    }

    // Opens the window on `given` and plays `steps` on it; the settings it ends with.
    static Settings Run(const Settings& given, std::function<void(OptionsDialog&)> steps,
                        int* result = nullptr) {
        ModalSteps<OptionsDialog> person(std::move(steps));
        OptionsDialog options(given);
        options.open();
        EXPECT_TRUE(person.WaitForOpenings(1));
        if (result != nullptr) *result = options.result();
        return options.settings();
    }

    ScriptedMessageBoxes boxes;
};

TEST_F(OptionsDialogTest, LevelPresetsFillBothStrengthEditsFromTheItemText) {
    struct Preset {
        std::string item;
        int32_t randomness;
        int32_t maxSearchTime;
    };
    const Preset presets[] = {
        {"2. Intermediate", 20, 5000},
        {"3. Expert", 0, 10000},
        {"1. Beginner", 70, 3000},
    };
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            const auto* presetCombo = dialog.controls().Get<QComboBox>(kIdcLevelPresets);
            ASSERT_EQ(3, presetCombo->count());
            EXPECT_EQ("1. Beginner", presetCombo->itemText(0).toStdString());
            EXPECT_EQ("2. Intermediate", presetCombo->itemText(1).toStdString());
            EXPECT_EQ("3. Expert", presetCombo->itemText(2).toStdString());
            EXPECT_EQ(-1, presetCombo->currentIndex()) << "nothing is chosen when the window opens";
            for (const Preset& preset : presets) {
                ChoosePreset(dialog, preset.item);
                EXPECT_EQ(std::to_string(preset.randomness), TextOf(dialog, kIdcRandomnessEdit));
                EXPECT_EQ(std::to_string(preset.maxSearchTime), TextOf(dialog, kIdcTimeEdit));
                EXPECT_EQ(preset.randomness, dialog.settings().randomness) << preset.item;
                EXPECT_EQ(preset.maxSearchTime, dialog.settings().maxSearchTime) << preset.item;
            }
            Click(dialog, kIdOk);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(70, chosen.randomness);
    EXPECT_EQ(3000, chosen.maxSearchTime);
}

TEST_F(OptionsDialogTest, LoadDefaultsRestoresAllButAnimationAndLeavesEnabledStatesAlone) {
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
            Click(dialog, kIdcLoadDefaults);  // top Computer while the bottom one is a computer too
            EXPECT_TRUE(boxes.Shown().empty()) << "Load Defaults never warns";
            EXPECT_EQ("0", TextOf(dialog, kIdcRandomnessEdit));
            EXPECT_EQ("4000", TextOf(dialog, kIdcTimeEdit));
            EXPECT_EQ("300", TextOf(dialog, kIdcDelayEdit));
            EXPECT_TRUE(Checked(dialog, kIdcSwitchFirst));
            EXPECT_FALSE(Checked(dialog, kIdcAutoAdjust));
            EXPECT_FALSE(Checked(dialog, kIdcTakeStealer));
            EXPECT_TRUE(Checked(dialog, kIdcSkipOpponent));
            EXPECT_FALSE(Checked(dialog, kIdcAnimate));
            EXPECT_TRUE(Checked(dialog, kIdcTopComputer));
            EXPECT_FALSE(Checked(dialog, kIdcTopHuman));
            EXPECT_TRUE(Checked(dialog, kIdcBottomHuman));
            EXPECT_FALSE(Checked(dialog, kIdcBottomComputer));
            for (int id : {kIdcLevelPresets, kIdcTimeEdit, kIdcRandomnessEdit, kIdcDelayEdit}) {
                EXPECT_FALSE(Enabled(dialog, id)) << id << " stays disabled";
            }

            // The warning held back by Load Defaults can still come in this opening.
            boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
            Click(dialog, kIdcBottomComputer);
            Click(dialog, kIdOk);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(Player::Computer, chosen.topPlayer);
    EXPECT_EQ(Player::Computer, chosen.bottomPlayer);
    EXPECT_FALSE(chosen.autoAdjust);
    EXPECT_EQ(0, chosen.animate);
    EXPECT_EQ(4000, chosen.maxSearchTime);
    EXPECT_EQ(300, chosen.animationDelay);
}

TEST_F(OptionsDialogTest, TwoComputersWarnOnceAsEachOpeningShowsThem) {
    for (int opening = 0; opening < 2; ++opening) {
        boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
        Run(Given(1, 1), [&](OptionsDialog& dialog) {
            EXPECT_EQ(1u + opening, boxes.Shown().size()) << "the warning comes as it opens";
            EXPECT_TRUE(Checked(dialog, kIdcTopComputer));
            EXPECT_TRUE(Checked(dialog, kIdcBottomComputer));
            for (int id : {kIdcTopHuman, kIdcTopComputer, kIdcBottomHuman, kIdcBottomComputer}) {
                Click(dialog, id);
            }
            Click(dialog, kIdCancel);
        });
        EXPECT_EQ(1u + opening, boxes.Shown().size()) << "no second warning in one opening";
    }
}

TEST_F(OptionsDialogTest, MakingTheSecondPlayerAComputerWarnsOnce) {
    struct Case {
        int32_t top, bottom;
        int makeComputer, makeHuman;
    };
    const Case cases[] = {
        {1, 0, kIdcBottomComputer, kIdcBottomHuman},
        {0, 1, kIdcTopComputer, kIdcTopHuman},
    };
    for (const Case& c : cases) {
        const Settings chosen = Run(Given(c.top, c.bottom), [&](OptionsDialog& dialog) {
            const std::size_t before = boxes.Shown().size();
            boxes.Expect(kWarning, QMessageBox::Ok, QMessageBox::Ok);
            Click(dialog, c.makeComputer);
            EXPECT_EQ(before + 1, boxes.Shown().size()) << "the warning came at the click";
            EXPECT_TRUE(Checked(dialog, c.makeComputer));
            EXPECT_FALSE(Checked(dialog, c.makeHuman)) << "the handler clears the partner";
            Click(dialog, c.makeHuman);
            EXPECT_FALSE(Checked(dialog, c.makeComputer));
            Click(dialog, c.makeComputer);
            Click(dialog, c.makeComputer);
            EXPECT_TRUE(Checked(dialog, c.makeComputer)) << "a click never clears the choice";
            EXPECT_FALSE(Checked(dialog, c.makeHuman));
            Click(dialog, kIdOk);
        });
        EXPECT_EQ(Player::Computer, chosen.topPlayer);
        EXPECT_EQ(Player::Computer, chosen.bottomPlayer);
    }
}

TEST_F(OptionsDialogTest, DependentControlsFollowTheirCheckBoxes) {
    struct Opening {
        int32_t autoAdjust, animate;
    };
    for (const Opening opening : {Opening{0, 1}, Opening{1, 0}}) {
        Settings given = Given(1, 0);
        given.autoAdjust = opening.autoAdjust != 0;
        given.animate = opening.animate;
        const Settings chosen = Run(given, [&](OptionsDialog& dialog) {
            for (int click = 0; click < 2; ++click) {
                const bool manualStrength = (opening.autoAdjust == 0) == (click == 0);
                const bool animated = (opening.animate != 0) == (click == 0);
                EXPECT_EQ(manualStrength, Enabled(dialog, kIdcLevelPresets));
                EXPECT_EQ(manualStrength, Enabled(dialog, kIdcTimeEdit));
                EXPECT_EQ(manualStrength, Enabled(dialog, kIdcRandomnessEdit));
                EXPECT_EQ(animated, Enabled(dialog, kIdcDelayEdit));
                Click(dialog, kIdcAutoAdjust);
                Click(dialog, kIdcAnimate);
            }
            TypeOver(dialog, kIdcTimeEdit, "1");  // disabled when auto-adjust is on
            Click(dialog, kIdOk);
        });
        EXPECT_EQ(opening.autoAdjust == 0 ? 1 : 4000, chosen.maxSearchTime);
    }
}

// The stand-in font is wider than the one the window was laid out in, yet every check box and
// radio button shows its whole text and the delay edit beside the animation box stays clear.
// The edits and the preset list are known by the texts on their left.
TEST_F(OptionsDialogTest, TextsShowWholeAndFieldsAreNamedByTheTextsBesideThem) {
    Run(Given(1, 0), [&](OptionsDialog& dialog) {
        for (const int id :
             {kIdcTakeStealer, kIdcSkipOpponent, kIdcSwitchFirst, kIdcAnimate, kIdcTopHuman,
              kIdcTopComputer, kIdcBottomHuman, kIdcBottomComputer, kIdcAutoAdjust}) {
            EXPECT_TRUE(ShowsWholeText(qobject_cast<QAbstractButton*>(WidgetOf(dialog, id)))) << id;
        }
        QWidget* delay = WidgetOf(dialog, kIdcDelayEdit);
        EXPECT_EQ(delay, (&dialog)->childAt(delay->geometry().topLeft() + QPoint(1, 1)));
        EXPECT_EQ("Time Per Move:", SpokenName(WidgetOf(dialog, kIdcTimeEdit)));
        EXPECT_EQ("Randomness:", SpokenName(WidgetOf(dialog, kIdcRandomnessEdit)));
        EXPECT_EQ("Show move animation  -- delay:", SpokenName(delay));
        EXPECT_EQ("Level Presets:",
                  WidgetOf(dialog, kIdcLevelPresets)->accessibleName().toStdString());
        Click(dialog, kIdCancel);
    });
}

QWidget* FocusOf(OptionsDialog& dialog) {
    return dialog.focusWidget();
}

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
            for (const int id :
                 {kIdcTopHuman, kIdcTopComputer, kIdcBottomHuman, kIdcBottomComputer}) {
                QAccessibleInterface* radio =
                    QAccessible::queryAccessibleInterface(WidgetOf(dialog, id));
                EXPECT_EQ(QAccessible::RadioButton, radio->role()) << id;
            }
            QApplication::setActiveWindow((&dialog));  // arrow keys move the active focus
            WidgetOf(dialog, kIdcDelayEdit)->setFocus();
            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, kIdcTopHuman), FocusOf(dialog));
            Press(dialog, Qt::Key_Down);
            EXPECT_EQ(WidgetOf(dialog, kIdcTopComputer), FocusOf(dialog));
            Press(dialog, Qt::Key_Up);
            EXPECT_TRUE(Checked(dialog, kIdcTopHuman));
            EXPECT_FALSE(Checked(dialog, kIdcTopComputer));
            EXPECT_EQ(Player::Human, dialog.settings().topPlayer);
            EXPECT_TRUE(Checked(dialog, kIdcBottomHuman)) << "the other group keeps its choice";

            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, kIdcBottomHuman), FocusOf(dialog));
            Press(dialog, Qt::Key_Down);
            EXPECT_TRUE(Checked(dialog, kIdcBottomComputer));
            EXPECT_FALSE(Checked(dialog, kIdcBottomHuman));
            EXPECT_EQ(Player::Computer, dialog.settings().bottomPlayer);
            EXPECT_TRUE(Checked(dialog, kIdcTopHuman));

            Press(dialog, Qt::Key_Tab);
            EXPECT_EQ(WidgetOf(dialog, kIdcAutoAdjust), FocusOf(dialog));
            Click(dialog, kIdOk);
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
        int human;
        int computer;
        std::string side;
    };
    const Group groups[] = {
        {"Top Player", kIdcTopHuman, kIdcTopComputer, "Top player, "},
        {"Bottom Player", kIdcBottomHuman, kIdcBottomComputer, "Bottom player, "}};
    OptionsDialog dialog{Settings{}};
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&dialog);
    for (const Group& group : groups) {
        QAccessibleInterface* box = nullptr;
        for (int i = 0; i < window->childCount(); ++i) {
            if (window->child(i)->text(QAccessible::Name) == group.title) box = window->child(i);
        }
        ASSERT_NE(nullptr, box) << group.title;
        EXPECT_EQ(QAccessible::Grouping, box->role()) << group.title;
        ASSERT_EQ(2, box->childCount()) << group.title;
        const std::pair<int, const char*> buttons[] = {{group.human, "Human"},
                                                       {group.computer, "Computer"}};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* button = box->child(i);
            EXPECT_EQ(WidgetOf(dialog, buttons[i].first), button->object()) << group.title;
            EXPECT_EQ(QAccessible::RadioButton, button->role()) << group.title;
            EXPECT_EQ(box->object(), button->parent()->object()) << group.title;
            EXPECT_EQ(i, box->indexOfChild(button)) << group.title;
            EXPECT_EQ(group.side + buttons[i].second,
                      button->text(QAccessible::Name).toStdString());
        }
    }
    for (int i = 0; i < window->childCount(); ++i) {
        EXPECT_NE(QAccessible::RadioButton, window->child(i)->role()) << "listed twice";
    }
}

TEST_F(OptionsDialogTest, EmptiedEditIsRefusedAndOkKeepsTheWindowOpen) {
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
            ClearEdit(dialog, kIdcTimeEdit);
            EXPECT_EQ(1u, boxes.Shown().size()) << "clearing the edit is reported at once";

            boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
            Click(dialog, kIdOk);
            EXPECT_EQ(2u, boxes.Shown().size());
            EXPECT_TRUE((&dialog)->isVisible()) << "OK with an empty edit keeps the window";

            QTest::keyClicks(WidgetOf(dialog, kIdcTimeEdit), "2500");
            Click(dialog, kIdOk);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(2500, chosen.maxSearchTime);
}

// Digits only, however many: a number too large for 32 bits is kept and reported. The
// randomness field, which does not scroll sideways, takes only as many digits as it shows.
TEST_F(OptionsDialogTest, NumberFieldsTakeDigitsAndTheRandomnessFieldStopsAtItsWidth) {
    Run(Given(1, 0), [&](OptionsDialog& dialog) {
        TypeOver(dialog, kIdcDelayEdit, "1a-2 +3.");
        EXPECT_EQ("123", TextOf(dialog, kIdcDelayEdit));

        boxes.Expect(kNotAnInteger, QMessageBox::Ok, QMessageBox::Ok);
        TypeOver(dialog, kIdcTimeEdit, "9999999999");
        EXPECT_EQ("9999999999", TextOf(dialog, kIdcTimeEdit));
        EXPECT_EQ(1u, boxes.Shown().size()) << "the tenth digit is reported, not dropped";
        TypeOver(dialog, kIdcTimeEdit, "5");

        const std::string typed = "12345678901234567890";
        TypeOver(dialog, kIdcRandomnessEdit, typed.c_str());
        const auto* randomness = dialog.controls().Get<QLineEdit>(kIdcRandomnessEdit);
        const std::string kept = randomness->text().toStdString();
        EXPECT_FALSE(kept.empty());
        EXPECT_LT(kept.size(), typed.size());
        EXPECT_EQ(typed.substr(0, kept.size()), kept);
        EXPECT_LE(randomness->fontMetrics().horizontalAdvance(randomness->text()),
                  randomness->width());
        EXPECT_EQ(1u, boxes.Shown().size());
        Click(dialog, kIdCancel);
    });
}

// Whatever modifiers are held: Enter presses the focused push button, else OK; Escape cancels.
TEST_F(OptionsDialogTest, EnterPressesTheFocusedButtonElseOkAndEscapeCancels) {
    int result = 0;
    const Settings chosen = Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            TypeOver(dialog, kIdcTimeEdit, "1234");
            QWidget* loadDefaults = WidgetOf(dialog, kIdcLoadDefaults);
            loadDefaults->setFocus();
            QTest::keyClick(loadDefaults, Qt::Key_Return);
            EXPECT_EQ("4000", TextOf(dialog, kIdcTimeEdit)) << "Load Defaults was pressed";
            EXPECT_TRUE((&dialog)->isVisible());

            TypeOver(dialog, kIdcTimeEdit, "2500");
            WidgetOf(dialog, kIdcTimeEdit)->setFocus();
            QTest::keyClick(WidgetOf(dialog, kIdcTimeEdit), Qt::Key_Enter, Qt::ShiftModifier);
        },
        &result);
    EXPECT_EQ(QDialog::Accepted, result);
    EXPECT_EQ(2500, chosen.maxSearchTime);

    Run(
        Given(1, 0),
        [&](OptionsDialog& dialog) {
            TypeOver(dialog, kIdcTimeEdit, "77");
            QTest::keyClick(WidgetOf(dialog, kIdcTimeEdit), Qt::Key_Escape);
        },
        &result);
    EXPECT_EQ(QDialog::Rejected, result);
}

bool SamePosition(const Board& a, const Board& b) {
    return std::equal(std::begin(a.pits), std::end(a.pits), std::begin(b.pits)) && a.turn == b.turn;
}

class OnOptionsTest : public GameWindowFixture {
  protected:
    ScriptedMessageBoxes boxes;
};

// Changes every value of the window away from the program's defaults.
void ChangeEverything(OptionsDialog& dialog) {
    Click(dialog, kIdcTakeStealer);
    Click(dialog, kIdcSkipOpponent);
    Click(dialog, kIdcSwitchFirst);
    TypeOver(dialog, kIdcDelayEdit, "55");
    Click(dialog, kIdcAnimate);
    TypeOver(dialog, kIdcTimeEdit, "1234");
    TypeOver(dialog, kIdcRandomnessEdit, "7");
    Click(dialog, kIdcAutoAdjust);
    Click(dialog, kIdcTopHuman);
}

TEST_F(OnOptionsTest, OkCopiesEveryValueBack) {
    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        EXPECT_EQ("0", TextOf(dialog, kIdcRandomnessEdit));
        EXPECT_EQ("4000", TextOf(dialog, kIdcTimeEdit));
        EXPECT_EQ("300", TextOf(dialog, kIdcDelayEdit));
        EXPECT_TRUE(Checked(dialog, kIdcSwitchFirst));
        EXPECT_TRUE(Checked(dialog, kIdcAnimate));
        EXPECT_FALSE(Checked(dialog, kIdcAutoAdjust));
        EXPECT_FALSE(Checked(dialog, kIdcTakeStealer));
        EXPECT_TRUE(Checked(dialog, kIdcSkipOpponent));
        EXPECT_TRUE(Checked(dialog, kIdcTopComputer));
        EXPECT_TRUE(Checked(dialog, kIdcBottomHuman));
        ChangeEverything(dialog);
        Click(dialog, kIdOk);
    });
    const Game& played = game->CurrentGame();
    const Board before = played.Position();
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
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
    EXPECT_TRUE(played.Position().takeStealer);
    EXPECT_FALSE(played.Position().skipOpponent);
}

TEST_F(OnOptionsTest, CancelCopiesNothingBack) {
    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        ChangeEverything(dialog);
        Click(dialog, kIdCancel);
    });
    const Game& played = game->CurrentGame();
    const Board before = played.Position();
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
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
class ComputerToMoveTest : public OnOptionsTest, public testing::WithParamInterface<int> {};

TEST_P(ComputerToMoveTest, MovesAtOnceWithoutTheThinkingNote) {
    Game& played = game->CurrentGame();
    ASSERT_EQ(0, played.Position().turn) << "the bottom side opens";
    Settings settings = played.CurrentSettings();
    settings.topPlayer = Player::Human;
    settings.maxSearchTime = 30;
    settings.animationDelay = 20;
    const bool ok = GetParam() == kIdOk;
    if (!ok) settings.bottomPlayer = Player::Computer;
    played.ApplySettings(settings);

    ModalSteps<OptionsDialog> person([&](OptionsDialog& dialog) {
        if (ok) Click(dialog, kIdcBottomComputer);
        Click(dialog, GetParam());
    });
    OnOptions();
    ASSERT_TRUE(person.WaitForOpenings(1));
    EXPECT_TRUE(played.ComputerMoving()) << "it moves at once";

    const QLabel* thinking = Showing<QLabel>("Please be patient. I'm thinking...");
    const QPushButton* options = Showing<QPushButton>("Options");
    // Its first move only: a free move lets it move again, as its own turns.
    int frames = 0;
    bool firstMoveShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        firstMoveShown = firstMoveShown || (frames > 0 && !played.Busy());
        if (firstMoveShown || !played.Busy()) return;
        ++frames;
        EXPECT_FALSE(thinking->isVisible());
        EXPECT_TRUE(options->isVisible());
    });
    watch.start(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !played.ComputerMoving() && !played.Busy(); }, 30000));

    EXPECT_EQ(Player::Computer, played.CurrentSettings().bottomPlayer);
    EXPECT_EQ(1, played.Position().turn) << "the top person is to move";
    EXPECT_GT(frames, 0) << "the move was animated";
}

INSTANTIATE_TEST_SUITE_P(OkOrCancel, ComputerToMoveTest, testing::Values(kIdOk, kIdCancel),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == kIdOk ? "Ok" : "Cancel";
                         });

}  // namespace
