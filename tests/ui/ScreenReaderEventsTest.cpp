#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "ScriptedMessageBoxes.h"
#include "game/PitName.h"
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

    // Two people, moves shown quickly; a computer thinks briefly.
    MainWindow& Window(Player bottom = Player::Human, Player top = Player::Human) {
        window_ = std::make_unique<MainWindow>();
        Settings settings = window_->CurrentGame().CurrentSettings();
        settings.bottomPlayer = bottom;
        settings.topPlayer = top;
        settings.animationDelay = 1;
        settings.maxSearchTime = 50;
        window_->CurrentGame().ApplySettings(settings);
        window_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        return *window_;
    }

    void Settle() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !window_->CurrentGame().Busy() && !window_->CurrentGame().ComputerMoving();
            },
            10000));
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
    MainWindow& window = Window(Player::Human, Player::Computer);
    heard_.clear();
    QTest::keyClick(&window, Qt::Key_3);
    Settle();
    ASSERT_EQ(std::vector<std::string>{"Bottom bin 3. You move again."}, Announced());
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

// The notice is a notification inside a status bar, with nothing to see, in the program's main
// window; the bins are buttons named by their counts.
TEST_F(ScreenReaderEventsTest, RolesThatOrcaSpeaksUnasked) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_T);
    QObject* notice = heard_.back().object;
    ASSERT_EQ(QAccessible::ObjectShow, heard_.back().type);
    EXPECT_EQ(QAccessible::Notification, AccessibleOf(notice)->role());
    EXPECT_EQ(QAccessible::StatusBar, AccessibleOf(notice)->parent()->role());
    EXPECT_EQ(QAccessible::Window, AccessibleOf(&window)->role());
    EXPECT_TRUE(static_cast<QWidget*>(notice)->size().isEmpty());
    EXPECT_EQ("Wins, top 0, bottom 0. Stones stored, top 0, bottom 0.", heard_.back().name);
    EXPECT_EQ(QAccessible::Button, AccessibleOf(window.PitButton(0))->role());
    EXPECT_EQ("Bottom bin 1, 4 stones",
              AccessibleOf(window.PitButton(0))->text(QAccessible::Name).toStdString());
}

// The computer's move is told with its capture count and whose move follows; a bin chosen while
// the computer moves says so and changes nothing.
TEST_F(ScreenReaderEventsTest, KeysWhileTheComputerMovesSaySoAndChangeNothing) {
    MainWindow& window = Window(Player::Human, Player::Computer);
    QTest::keyClick(&window, Qt::Key_1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentGame().ComputerMoving(); }, 5000));
    const std::size_t from = heard_.size();
    QTest::keyClick(&window, Qt::Key_2);
    EXPECT_EQ(std::vector<std::string>{"The computer is moving."}, Announced(from));
    EXPECT_EQ("5", window.PitButton(1)->text().toStdString());
    Settle();
    const std::vector<std::string> told = Announced(from);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(0u, told.back().find("Top bin ")) << told.back();
    EXPECT_NE(std::string::npos, told.back().find("Your move.")) << told.back();
}

// A game of two computers: the end is told with both stores while the result question is up,
// and nothing of it is left once the question is answered.
TEST_F(ScreenReaderEventsTest, TheEndIsToldBeforeTheQuestionAndNotAfter) {
    ScriptedMessageBoxes boxes;
    std::vector<std::string> toldAtQuestion;
    boxes.ExpectThat(testing::AnyOf(testing::HasSubstr("won"), testing::HasSubstr("draw")),
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                     [&] { toldAtQuestion = Announced(); });
    Window(Player::Computer, Player::Computer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.Shown().empty(); }, 60000));
    Settle();
    ASSERT_FALSE(toldAtQuestion.empty());
    const std::string& end = toldAtQuestion.back();
    const Board& board = window_->CurrentGame().Position();
    EXPECT_NE(std::string::npos,
              end.find("Game over. Top " + std::to_string(board.pits[kTopStore]) + ", bottom " +
                       std::to_string(board.pits[kBottomStore]) + "."))
        << end;
    EXPECT_TRUE(end.rfind("Top bin ", 0) == 0 || end.rfind("Bottom bin ", 0) == 0) << end;
    EXPECT_EQ(toldAtQuestion.size(), Announced().size()) << "told again after the question";
}

// New takes back what was told: a screen reader that looks finds nothing left over.
TEST_F(ScreenReaderEventsTest, NothingToldIsLeftAfterNew) {
    MainWindow& window = Window();
    QTest::keyClick(&window, Qt::Key_3);
    Settle();
    const QObject* notice = heard_.back().object;
    const std::size_t from = heard_.size();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "New") button->click();
    }
    EXPECT_TRUE(Announced(from).empty());
    EXPECT_EQ("",
              AccessibleOf(const_cast<QObject*>(notice))->text(QAccessible::Name).toStdString());
    EXPECT_TRUE(AccessibleOf(const_cast<QObject*>(notice))->state().invisible);
}

// Up goes from the command buttons onto the person's row, Right passes an empty bin, Up and Down
// change rows and lead back; Space sows the focused bin, and the focus stays on the board.
// Tab never visits a bin.
TEST_F(ScreenReaderEventsTest, CursorOnTheBins) {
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
    EXPECT_EQ(window.PitButton(9), Focused());
    press(Qt::Key_Down);
    EXPECT_EQ(window.PitButton(3), Focused());
    press(Qt::Key_Down);
    EXPECT_EQ(about, Focused());
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.PitButton(0)->isEnabled(); }));
    EXPECT_EQ(window.PitButton(1), Focused()) << "the sown bin is greyed";
    Settle();
    for (int pit = 0; pit < kPitCount; ++pit)
        EXPECT_FALSE(window.PitButton(pit)->focusPolicy() & Qt::TabFocus) << pit;
}

}  // namespace
