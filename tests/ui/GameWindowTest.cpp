/*
 * Implements the fixture that the window tests build on. SetUp moves the process into a temporary
 * folder, so the relative settings file name used by the helpers lands there, and installs a
 * watcher that reports the window's frame timer through `onFrame`. Open makes and shows a
 * MainWindow. The helpers then reach its game to set positions, change settings and read the
 * engine's move history. Controls are found by matching their top-left corners with a throwaway
 * layout of the same template. TearDown destroys the window and the watcher, checks that no
 * top-level widget survives, and restores the folder.
 */
#include "GameWindowTest.h"

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "platform/DialogUnits.h"
#include "support/BoardBuilder.h"

namespace {

// Sees every timer event of the application, and calls `onFrame` when the window's frame timer
// ends a frame, before the window shows the next one.
class FrameWatcher : public QObject {
  public:
    // Both references bind to the fixture's members, so a window opened later or an `onFrame`
    // assigned later is seen without making a new watcher.
    FrameWatcher(const std::unique_ptr<MainWindow>& window, const std::function<void(int)>& onFrame)
        : window_(window), onFrame_(onFrame) {
        // The filter is on the application, because the timer events go to the timer and never to
        // the window itself.
        qApp->installEventFilter(this);
    }
    ~FrameWatcher() override { qApp->removeEventFilter(this); }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        // An empty `onFrame` is skipped, so tests that never set it only pay for the type check.
        if (event->type() == QEvent::Timer && onFrame_ && IsFrameTimer(receiver))
            onFrame_(static_cast<QTimer*>(receiver)->interval());
        // Returning false lets the event go on to the timer, so the callback runs first and the
        // frame then advances as usual.
        return false;
    }

  private:
    // The frame timer is the one timer that is a member of the window itself.
    bool IsFrameTimer(QObject* receiver) const {
        const auto* timer = qobject_cast<QTimer*>(receiver);
        // There is no window before Open and none after TearDown resets it.
        if (timer == nullptr || window_ == nullptr) return false;
        // The timer matches only if its address lies within the sizeof(MainWindow) bytes of the
        // window object, that is, when the timer is held by value as a member; a timer allocated
        // apart from the window falls outside.
        const auto* address = reinterpret_cast<const char*>(timer);
        const auto* start = reinterpret_cast<const char*>(window_.get());
        return address >= start && address < start + sizeof(MainWindow);
    }

    const std::unique_ptr<MainWindow>& window_;
    const std::function<void(int)>& onFrame_;
};

}  // namespace

void GameWindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    // Saved so that TearDown can return to it. From here on, "tessary.ini" in the helpers below
    // resolves inside the temporary folder.
    previousFolder_ = QDir::currentPath().toStdString();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    frameWatcher_ = std::make_unique<FrameWatcher>(window, onFrame);
}

void GameWindowTest::TearDown() {
    // The window goes before the watcher and before the check that no top-level widget is left.
    window.reset();
    frameWatcher_.reset();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty()) << "a window was left behind";
    QDir::setCurrent(QString::fromStdString(previousFolder_));
}

void GameWindowTest::WriteSettingsFile(const std::string& text) {
    std::ofstream("tessary.ini") << text;
}

std::string GameWindowTest::ReadSettingsFile() const {
    std::ostringstream text;
    // A missing file yields an empty string rather than an error; SettingsFileExists tells the two
    // cases apart.
    text << std::ifstream("tessary.ini").rdbuf();
    return text.str();
}

bool GameWindowTest::SettingsFileExists() const {
    return access("tessary.ini", F_OK) == 0;
}

MainWindow& GameWindowTest::Open() {
    window = std::make_unique<MainWindow>();
    window->show();
    // One pass of the event loop lets the show and any posted start-up work run before the test
    // touches the window.
    QCoreApplication::processEvents();
    return *window;
}

testing::AssertionResult GameWindowTest::WaitUntilIdle(int milliseconds) {
    Game& game = CurrentGame();
    QCoreApplication::processEvents();  // work posted to the event loop, a first turn among it
    // qWaitFor keeps processing events between polls of Idle; on timeout the failure message
    // carries the limit.
    if (QTest::qWaitFor([&] { return game.Idle(); }, milliseconds))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the game was not idle after " << milliseconds << " ms";
}

void GameWindowTest::Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void GameWindowTest::SetPosition(const std::array<int32_t, kPitCount>& pits, int32_t turn) {
    // The current board's takeStealer and skipOpponent are kept, so only the pits and the turn
    // change.
    const Board& board = CurrentGame().Position();
    CurrentGame().SetPositionForTesting(
        MakeBoard(pits, turn, board.takeStealer, board.skipOpponent));
}

void GameWindowTest::ChangeSettings(const std::function<void(Settings&)>& change) {
    Settings settings = CurrentGame().CurrentSettings();
    change(settings);
    CurrentGame().ApplySettings(settings);
}

std::vector<int32_t> GameWindowTest::Moves() {
    const CSearchEngine& engine = CurrentGame().EngineForTesting();
    std::vector<int32_t> moves;
    // Only the first historyCount entries are valid; the result is empty right after ResetEngine.
    for (int i = 0; i < engine.historyCount; ++i) moves.push_back(engine.history[i].move);
    return moves;
}

bool GameWindowTest::CommandButtonsShown() const {
    // Returns false as soon as one of the four buttons is hidden; each one is located by its
    // layout position through Button.
    for (QPushButton* MainDialogControls::*command :
         {&MainDialogControls::newGame, &MainDialogControls::options, &MainDialogControls::about,
          &MainDialogControls::exit}) {
        if (!Button(command)->isVisible()) return false;
    }
    return true;
}

QPushButton* GameWindowTest::PitControl(int pit) const {
    // The slot pairs the template's pits member with the pit's index into it.
    return qobject_cast<QPushButton*>(
        ControlWidget({&MainDialogControls::pits, static_cast<std::size_t>(pit)}));
}

// Controls are found where the template places them, laid out in a window of their own: each
// has a corner of its own.
QWidget* GameWindowTest::ControlWidget(const ControlSlot& slot) const {
    // The template is placed on a throwaway dialog only to learn where it puts the slot's control;
    // that dialog is destroyed on return.
    QDialog laidOut;
    const auto placed = PlaceTemplate<MainDialogControls>(&laidOut, MainDialogTemplate());
    const QPoint corner = slot.Read(placed)->pos();
    QWidget* found = nullptr;
    // Only direct children are compared. A second child at the same corner is reported as a test
    // failure, and the last match is returned; no match gives nullptr.
    for (QWidget* widget : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (widget->geometry().topLeft() != corner) continue;
        EXPECT_EQ(nullptr, found) << "two controls at " << corner.x() << ", " << corner.y();
        found = widget;
    }
    return found;
}
