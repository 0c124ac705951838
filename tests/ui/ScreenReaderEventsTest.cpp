#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "ScriptedMessageBoxes.h"
#include "game/GameEndSentence.h"
#include "game/PitName.h"
#include "ui/AboutDialog.h"
#include "ui/Announcer.h"
#include "ui/MainWindow.h"

namespace {

// What screen readers were sent, as they would read it when it arrived.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    std::string name;  // the object's accessible name at that moment
    QAccessible::Role role;
};

std::vector<Heard>* heard = nullptr;

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* accessible = event->accessibleInterface();
    if (accessible == nullptr) return;
    heard->push_back({event->type(), event->object(),
                      accessible->text(QAccessible::Name).toStdString(), accessible->role()});
}

QAccessibleInterface* AccessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A window under a listening screen reader, in a folder of its own (the window reads and
// writes its settings file where it runs).
class ScreenReaderEventsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(folder_.path());
        heard = &heard_;
        // As a screen reader on the bus would; without one Qt sends nothing.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previousHandler_ = QAccessible::installUpdateHandler(Record);
    }

    void TearDown() override {
        window_.reset();
        QAccessible::installUpdateHandler(previousHandler_);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        heard = nullptr;
        QDir::setCurrent(previousFolder_);
    }

    // Two people, moves shown quickly (or at once, without `animate`); a computer thinks
    // briefly. With people only, the start's hint has been told and the events before it are
    // forgotten.
    MainWindow& Window(Player bottom = Player::Human, Player top = Player::Human,
                       int32_t thinking = 50, int32_t animate = 1) {
        window_.reset();
        heard_.clear();
        window_ = std::make_unique<MainWindow>();
        Settings settings = window_->CurrentGame().CurrentSettings();
        settings.bottomPlayer = bottom;
        settings.topPlayer = top;
        settings.animate = animate;
        settings.animationDelay = 1;
        settings.maxSearchTime = thinking;
        window_->CurrentGame().ApplySettings(settings);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        if (bottom == Player::Human && top == Player::Human) {
            WaitUntilTold();
            EXPECT_EQ(std::vector<std::string>{"Press F1 for the keys."}, Announced());
            heard_.clear();
        }
        return *window_;
    }

    Announcer* TheAnnouncer() const {
        for (QWidget* child : window_->findChildren<QWidget*>()) {
            if (auto* found = dynamic_cast<Announcer*>(child)) return found;
        }
        return nullptr;
    }

    // Until every text waiting has been handed to the screen reader.
    void WaitUntilTold() {
        Announcer* announcer = TheAnnouncer();
        ASSERT_NE(nullptr, announcer);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !announcer->Waiting(); }, 30000));
    }

    void Settle() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !window_->CurrentGame().Busy() && !window_->CurrentGame().ComputerMoving();
            },
            10000));
    }

    // Every move told since `from`, in order: each says its bin and then whose move follows or
    // that the game is over.
    std::vector<std::string> MovesTold(std::size_t from = 0) const {
        std::string told;
        for (const std::string& text : Announced(from)) told += text + " ";
        static const std::regex move(
            "(Top|Bottom) bin [1-6](, ends in its (bin [1-6]|store))?(, captures [0-9]+)?\\. "
            "(Game over|(Top|Bottom) player('s move| moves again)|Your move|You move again|The "
            "computer's move|The computer moves again)\\.");
        std::vector<std::string> moves;
        for (auto it = std::sregex_iterator(told.begin(), told.end(), move);
             it != std::sregex_iterator(); ++it)
            moves.push_back(it->str());
        return moves;
    }

    // How many times a bin was told as sown since `from`, whatever followed.
    std::size_t BinsSownTold(std::size_t from = 0) const {
        std::string told;
        for (const std::string& text : Announced(from)) told += text + " ";
        static const std::regex sown(
            "(Top|Bottom) bin [1-6](, ends in its (bin [1-6]|store))?(, "
            "captures [0-9]+)?\\.");
        return static_cast<std::size_t>(std::distance(
            std::sregex_iterator(told.begin(), told.end(), sown), std::sregex_iterator()));
    }

    // The texts shown as notifications since `from`, in order.
    std::vector<std::string> Announced(std::size_t from = 0) const {
        std::vector<std::string> texts;
        for (std::size_t i = from; i < heard_.size(); ++i) {
            if (heard_[i].type == QAccessible::ObjectShow &&
                heard_[i].role == QAccessible::Notification)
                texts.push_back(heard_[i].name);
        }
        return texts;
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    // Since `from`, the move beginning with `move` was told before the focus went to `focused`.
    void ExpectToldBeforeFocus(std::size_t from, const std::string& move,
                               const QObject* focused) const {
        const std::size_t none = heard_.size();
        std::size_t told = none;
        std::size_t focus = none;
        for (std::size_t i = none; i-- > from;) {
            const Heard& event = heard_[i];
            if (event.type == QAccessible::ObjectShow && event.role == QAccessible::Notification &&
                event.name.rfind(move, 0) == 0)
                told = i;
            if (event.type == QAccessible::Focus && event.object == focused) focus = i;
        }
        ASSERT_NE(none, told) << "not told: " << move
                              << "\ntold: " << testing::PrintToString(Announced(from));
        ASSERT_NE(none, focus) << "the focus did not move";
        EXPECT_LT(told, focus) << "the focus was told before " << move;
    }

    std::vector<Heard> heard_;
    std::unique_ptr<MainWindow> window_;

  private:
    QTemporaryDir folder_;
    QString previousFolder_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

// Every name change of a bin carries a new count, already in the name when it arrives: no
// frame sends a name twice, and none is read out stale.
TEST_F(ScreenReaderEventsTest, EachCountChangeIsOneNameChangeCarryingTheNewCount) {
    MainWindow& window = Window();
    heard_.clear();
    QTest::keyClick(&window, Qt::Key_3);
    Settle();

    std::map<QObject*, std::vector<std::string>> names;
    for (const Heard& event : heard_) {
        if (event.type == QAccessible::NameChanged) names[event.object].push_back(event.name);
    }
    // Bin 3 is emptied stone by stone, and bins 4 to 6 and the store get one each.
    const std::map<int, std::vector<std::string>> expected = {
        {2,
         {"Bottom bin 3, 3 stones", "Bottom bin 3, 2 stones", "Bottom bin 3, 1 stone",
          "Bottom bin 3, 0 stones"}},
        {3, {"Bottom bin 4, 5 stones"}},
        {4, {"Bottom bin 5, 5 stones"}},
        {5, {"Bottom bin 6, 5 stones"}},
        {6, {"Bottom store, 1 stone"}},
    };
    for (int pit = 0; pit < kPitCount; ++pit) {
        const auto found = expected.find(pit);
        const std::vector<std::string> none;
        EXPECT_EQ(found == expected.end() ? none : found->second, names[window.PitButton(pit)])
            << PitPlaceName(pit);
    }
}

// The move is told once, after the last frame of its animation, and a free move says so.
TEST_F(ScreenReaderEventsTest, AMoveIsToldOnceAfterItsAnimation) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_3);
    Settle();
    WaitUntilTold();
    ASSERT_EQ(std::vector<std::string>{"Bottom bin 3. Bottom player moves again."}, Announced());
    std::size_t lastCount = 0;
    std::size_t told = 0;
    for (std::size_t i = 0; i < heard_.size(); ++i) {
        if (heard_[i].type == QAccessible::NameChanged) lastCount = i;
        if (heard_[i].type == QAccessible::ObjectShow &&
            heard_[i].role == QAccessible::Notification)
            told = i;
    }
    EXPECT_GT(told, lastCount);
}

// Each utterance is a notification of its own inside a status bar, with nothing to see, in the
// program's main window, its name never changed: Orca reads the name when it comes to the event.
// The bins are buttons named by their counts.
TEST_F(ScreenReaderEventsTest, RolesThatOrcaSpeaksUnasked) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_T);
    QTest::keyClick(&window, Qt::Key_P);
    std::vector<const Heard*> shown;
    for (const Heard& event : heard_) {
        if (event.type == QAccessible::ObjectShow) shown.push_back(&event);
    }
    ASSERT_EQ(2u, shown.size());
    EXPECT_NE(shown[0]->object, shown[1]->object);
    for (const Heard* event : shown) {
        QObject* notice = event->object;
        EXPECT_EQ(QAccessible::Notification, AccessibleOf(notice)->role());
        EXPECT_EQ(QAccessible::StatusBar, AccessibleOf(notice)->parent()->role());
        EXPECT_TRUE(static_cast<QWidget*>(notice)->size().isEmpty());
        EXPECT_EQ(event->name, AccessibleOf(notice)->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(QAccessible::Window, AccessibleOf(&window)->role());
    EXPECT_EQ("Over all games, wins, top 0, bottom 0. Stones stored, top 0, bottom 0.",
              shown[0]->name);
    EXPECT_EQ(0u, shown[1]->name.find("Bottom bins 4, 4, 4, 4, 4, 4. Top bins 4, 4, 4, 4, 4, 4."))
        << shown[1]->name;
    // Named before it is shown, and never after.
    for (std::size_t i = 0; i < heard_.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(heard_[i].type == QAccessible::NameChanged &&
                         heard_[j].type == QAccessible::ObjectShow &&
                         heard_[j].object == heard_[i].object)
                << "a notice renamed: " << heard_[i].name;
        }
    }
    EXPECT_EQ(QAccessible::Button, AccessibleOf(window.PitButton(0))->role());
    EXPECT_EQ("Bottom bin 1, 4 stones",
              AccessibleOf(window.PitButton(0))->text(QAccessible::Name).toStdString());
}

// Moves that come faster than they can be said wait, and go out together once the one before
// has been said: each move once, in order.
TEST_F(ScreenReaderEventsTest, MovesInQuickSuccessionAreEachToldOnceInOrder) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_3);  // a free move
    Settle();
    QTest::mouseClick(window.PitButton(0), Qt::LeftButton);
    Settle();
    QTest::mouseClick(window.PitButton(8), Qt::LeftButton);
    Settle();
    WaitUntilTold();
    const std::vector<std::string> told = Announced();
    EXPECT_EQ(2u, told.size()) << "the second and third move go out together";
    EXPECT_EQ((std::vector<std::string>{"Bottom bin 3. Bottom player moves again.",
                                        "Bottom bin 1. Top player's move.",
                                        "Top bin 2. Bottom player's move."}),
              MovesTold());
}

// The computer's move is told with its capture count and whose move follows; a bin chosen while
// the computer moves, by its digit or by Space on the cursor, says so and changes nothing.
TEST_F(ScreenReaderEventsTest, KeysWhileTheComputerMovesSaySoAndChangeNothing) {
    MainWindow& window = Window(Player::Human, Player::Computer, 5000);
    QTest::keyClick(&window, Qt::Key_1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentGame().ComputerMoving(); }, 5000));
    WaitUntilTold();
    const std::size_t from = heard_.size();
    QTest::keyClick(&window, Qt::Key_2);
    EXPECT_EQ(std::vector<std::string>{"The computer is moving."}, Announced(from));
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_EQ(window.PitButton(1), Focused());
    QTest::keyClick(Focused(), Qt::Key_Space);
    EXPECT_EQ((std::vector<std::string>{"The computer is moving.", "The computer is moving."}),
              Announced(from));
    EXPECT_EQ("5", window.PitButton(1)->text().toStdString());
    Settle();
    WaitUntilTold();
    const std::vector<std::string> told = Announced(from);
    ASSERT_GE(told.size(), 3u);
    EXPECT_EQ(0u, told.back().find("Top bin ")) << told.back();
    EXPECT_NE(std::string::npos, told.back().find("Your move.")) << told.back();
}

// A window may become active long after it was made: what it tells waits until the screen
// reader has read the window's name and focus.
TEST_F(ScreenReaderEventsTest, TextsWaitForTheWindowsActivationToBeRead) {
    QWidget window;
    auto* announcer = new Announcer(&window);
    QTest::qWait(3000);  // longer than a screen reader takes to read a window
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    announcer->Say("Press F1 for the keys.");
    QTest::qWait(500);
    EXPECT_TRUE(Announced().empty());
    EXPECT_TRUE(announcer->Waiting());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !announcer->Waiting(); }, 5000));
    EXPECT_EQ(std::vector<std::string>{"Press F1 for the keys."}, Announced());
}

// However fast the computer, the board is never more than one move ahead of what has been
// told: the next move waits, so that a fast game cannot bury a move under those after it.
TEST_F(ScreenReaderEventsTest, TheComputerWaitsUntilItsLastMoveHasBeenTold) {
    MainWindow& window = Window(Player::Computer, Player::Computer, 10);
    const auto made = [&] { return window.CurrentGame().EngineForTesting().historyCount; };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            EXPECT_LE(static_cast<std::size_t>(made()), MovesTold().size() + 1);
            return made() >= 3 || HasFailure();
        },
        30000));
}

// A game of two computers: every move is told once, and the end says who won before the result
// question; nothing of it is left once the question is answered.
TEST_F(ScreenReaderEventsTest, TheEndIsToldBeforeTheQuestionAndNotAfter) {
    ScriptedMessageBoxes boxes;
    std::vector<std::string> toldAtQuestion;
    std::vector<std::string> movesAtQuestion;
    std::size_t sownAtQuestion = 0;
    boxes.ExpectThat(testing::AnyOf(testing::HasSubstr("won"), testing::HasSubstr("draw")),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No, [&] {
                         toldAtQuestion = Announced();
                         movesAtQuestion = MovesTold();
                         sownAtQuestion = BinsSownTold();
                     });
    Window(Player::Computer, Player::Computer);
    TheAnnouncer()->SetPace(1);  // each move waits until the one before has been told
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Shown().empty(); }, 60000));
    Settle();
    ASSERT_FALSE(toldAtQuestion.empty());
    const std::string& end = toldAtQuestion.back();
    const Board& board = window_->CurrentGame().Position();
    EXPECT_NE(std::string::npos,
              end.find(GameEndSentence(board.pits[kBottomStore], board.pits[kTopStore],
                                       Player::Computer, Player::Computer)))
        << end;
    EXPECT_EQ(static_cast<std::size_t>(window_->CurrentGame().EngineForTesting().historyCount),
              movesAtQuestion.size())
        << "each move told once, with what follows it";
    EXPECT_EQ(movesAtQuestion.size(), sownAtQuestion) << "a move told twice";
    ASSERT_FALSE(movesAtQuestion.empty());
    EXPECT_NE(std::string::npos, movesAtQuestion.back().find("Game over."));
    EXPECT_EQ(toldAtQuestion.size(), Announced().size()) << "told again after the question";
}

// New is told, and takes back what was told before: a screen reader that looks finds nothing
// of it left over.
TEST_F(ScreenReaderEventsTest, NewIsToldAndNothingOldIsLeft) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_3);
    Settle();
    WaitUntilTold();
    const QObject* notice = heard_.back().object;
    const std::size_t from = heard_.size();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "New") button->click();
    }
    WaitUntilTold();
    EXPECT_EQ(std::vector<std::string>{"New game. Top player's move."}, Announced(from));
    EXPECT_EQ("",
              AccessibleOf(const_cast<QObject*>(notice))->text(QAccessible::Name).toStdString());
    EXPECT_TRUE(AccessibleOf(const_cast<QObject*>(notice))->state().invisible);
}

// Up goes from the command buttons onto the person's row, Right passes an empty bin; the cursor
// never leaves the row but down to the buttons. Space sows the focused bin, and the focus stays
// on the row; a digit of an empty bin says so. Tab never visits a bin.
TEST_F(ScreenReaderEventsTest, CursorOnThePersonsRow) {
    MainWindow& window = Window(Player::Human, Player::Computer);
    QTest::keyClick(&window, Qt::Key_3);
    Settle();
    QWidget* about = Focused();
    ASSERT_NE(nullptr, about);
    const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key); };
    press(Qt::Key_Up);
    EXPECT_EQ(window.PitButton(0), Focused());
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    EXPECT_EQ(window.PitButton(3), Focused()) << "bin 3 is empty";
    press(Qt::Key_Up);
    EXPECT_EQ(window.PitButton(3), Focused()) << "the computer's row is not the cursor's";
    press(Qt::Key_Down);
    EXPECT_EQ(about, Focused());
    WaitUntilTold();
    const std::size_t from = heard_.size();
    press(Qt::Key_3);
    EXPECT_EQ(std::vector<std::string>{"Bottom bin 3 is empty."}, Announced(from));
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PitButton(0)->isEnabled(); }));
    EXPECT_EQ(nullptr, Focused()) << "no focus change is told while the move is shown";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focused() != nullptr; }));
    EXPECT_EQ(window.PitButton(1), Focused()) << "the sown bin is greyed";
    Settle();
    for (int pit = 0; pit < kPitCount; ++pit)
        EXPECT_FALSE(window.PitButton(pit)->focusPolicy() & Qt::TabFocus) << pit;
}

// The sown bin is greyed and hands the focus along the row after the move is told: a screen
// reader says the move first, and a key pressed meanwhile cuts off the focus rather than the
// move. A move shown stone by stone and one made at once alike.
TEST_F(ScreenReaderEventsTest, TheMoveIsToldBeforeTheFocusItHandsOn) {
    for (const int32_t animate : {1, 0}) {
        SCOPED_TRACE(animate);
        MainWindow& window = Window(Player::Human, Player::Human, 50, animate);
        const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key); };
        press(Qt::Key_Up);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        ASSERT_EQ(window.PitButton(2), Focused());
        const std::size_t from = heard_.size();
        press(Qt::Key_Space);
        Settle();
        WaitUntilTold();
        ExpectToldBeforeFocus(from, "Bottom bin 3. Bottom player moves again.",
                              window.PitButton(1));
    }
}

// The hinted bin takes the focus once the hint has been told.
TEST_F(ScreenReaderEventsTest, TheHintIsToldBeforeTheFocusGoesToItsBin) {
    MainWindow& window = Window();
    const std::size_t from = heard_.size();
    QTest::keyClick(&window, Qt::Key_H);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return TheAnnouncer()->LastText().startsWith("Hint"); }, 10000));
    WaitUntilTold();
    ExpectToldBeforeFocus(from, "Hint: bottom bin ", Focused());
}

// The last move empties the person's row, and the focus leaves the board for the command
// button it came from once the move and the end are told.
TEST_F(ScreenReaderEventsTest, TheLastMoveAndTheEndAreToldBeforeTheFocusLeavesTheBoard) {
    ScriptedMessageBoxes boxes;
    boxes.ExpectThat(testing::HasSubstr("won"), QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No);
    MainWindow& window = Window();
    Board board = window.CurrentGame().Position();
    const int32_t pits[kPitCount] = {0, 0, 0, 0, 0, 1, 20, 4, 4, 4, 4, 4, 4, 2};
    std::copy(std::begin(pits), std::end(pits), board.pits);
    board.turn = 0;
    window.CurrentGame().SetPositionForTesting(board);
    QWidget* button = Focused();
    ASSERT_NE(nullptr, button);
    QTest::keyClick(button, Qt::Key_Up);
    ASSERT_EQ(window.PitButton(5), Focused());
    const std::size_t from = heard_.size();
    QTest::keyClick(Focused(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Shown().empty(); }, 10000));
    ExpectToldBeforeFocus(from, "Bottom bin 6. Game over. Bottom player wins, 21 to 2.", button);
}

// The computer's capture empties the bin the person's cursor is on: the capture is told before
// the focus goes on to the nearest bin.
TEST_F(ScreenReaderEventsTest, ACaptureOfTheCursorsBinIsToldBeforeTheFocusMoves) {
    for (const int32_t animate : {1, 0}) {
        SCOPED_TRACE(animate);
        MainWindow& window = Window(Player::Human, Player::Computer, 50, animate);
        Settle();
        WaitUntilTold();
        // The computer's one move: top bin 3 into its empty bin 4, across from bottom bin 3.
        Board board = window.CurrentGame().Position();
        const int32_t pits[kPitCount] = {1, 0, 4, 1, 0, 0, 10, 0, 0, 1, 0, 0, 0, 10};
        std::copy(std::begin(pits), std::end(pits), board.pits);
        board.turn = 1;
        window.CurrentGame().SetPositionForTesting(board);
        const auto press = [&](Qt::Key key) { QTest::keyClick(Focused(), key); };
        press(Qt::Key_Up);
        press(Qt::Key_Right);
        ASSERT_EQ(window.PitButton(2), Focused());
        const std::size_t from = heard_.size();
        window.CurrentGame().ResumeAfterOptions();
        Settle();
        WaitUntilTold();
        ExpectToldBeforeFocus(from, "Top bin 3, ends in its bin 4, captures 4.",
                              window.PitButton(3));
    }
}

// The top player numbers his bins from his own left, the screen's right: the cursor enters
// there.
TEST_F(ScreenReaderEventsTest, TheTopPlayersCursorEntersAtHisOwnLeft) {
    MainWindow& window = Window(Player::Computer, Player::Human);
    Settle();
    QWidget* start = Focused() != nullptr ? Focused() : static_cast<QWidget*>(&window);
    QTest::keyClick(start, Qt::Key_Up);
    EXPECT_EQ(window.PitButton(7), Focused());
}

// When the person's move empties his row but for the sown bin, the focus leaves the board for
// the command buttons rather than going to the computer's row.
TEST_F(ScreenReaderEventsTest, AnEmptiedRowSendsTheCursorToTheButtons) {
    MainWindow& window = Window(Player::Human, Player::Computer, 2000);
    Board board = window.CurrentGame().Position();
    const int32_t pits[kPitCount] = {3, 0, 0, 0, 0, 0, 10, 4, 4, 4, 4, 4, 4, 5};
    std::copy(std::begin(pits), std::end(pits), board.pits);
    board.turn = 0;
    window.CurrentGame().SetPositionForTesting(board);
    QTest::keyClick(&window, Qt::Key_Up);
    ASSERT_EQ(window.PitButton(0), Focused());
    QTest::keyClick(Focused(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PitButton(0)->isEnabled(); }));
    for (int pit = 7; pit < kTopStore; ++pit) EXPECT_NE(window.PitButton(pit), Focused()) << pit;
    Settle();
}

// F1 opens About with its list at the keys. The focus last told, once the window is active, is
// that line rather than the list as a whole: a screen reader reads it after the window's name.
TEST_F(ScreenReaderEventsTest, F1OpensAboutAtTheKeys) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_F1);
    QDialog* about = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            return about != nullptr && about->isActiveWindow();
        },
        5000));
    QTest::qWait(100);
    auto* list = about->findChild<QListWidget*>();
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->currentItem());
    EXPECT_EQ("Keys:", list->currentItem()->text().toStdString());
    const Heard* lastFocus = nullptr;
    for (const Heard& event : heard_) {
        if (event.type == QAccessible::Focus) lastFocus = &event;
    }
    ASSERT_NE(nullptr, lastFocus);
    EXPECT_EQ(QAccessible::ListItem, lastFocus->role);
    EXPECT_EQ("Keys:", lastFocus->name);
    about->reject();
}

}  // namespace
