#include "ui/MainWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/PressedLook.h"

#include "game/GameEndSentence.h"
#include "game/MoveDescription.h"
#include "game/PitName.h"
#include "game/Translatable.h"
#include "platform/TemplateLayout.h"
#include "resources/MainDialogTemplate.h"
#include "ui/AboutDialog.h"
#include "ui/AccessibleRole.h"
#include "ui/Announcer.h"
#include "ui/BoardCursor.h"
#include "ui/DialogKeys.h"
#include "ui/OptionsDialog.h"
#include "ui/PitAccessible.h"
#include "ui/ProgramIcon.h"
#include "ui/TranslatedTemplate.h"

namespace {

// The buttons of the pits in the order of their positions.
constexpr int kPitIds[kPitCount] = {
    kIdcPit0, kIdcPit1, kIdcPit2, kIdcPit3,  kIdcPit4,  kIdcPit5,  kIdcBottomStore,
    kIdcPit7, kIdcPit8, kIdcPit9, kIdcPit10, kIdcPit11, kIdcPit12, kIdcTopStore,
};

}  // namespace

// The program's main window, not a dialog of another: screen readers would otherwise read all
// its labels again before every announcement.
MainWindow::MainWindow(QWidget* parent) : MainWindow(WorkingFolderSettings(), parent) {}

MainWindow::MainWindow(SettingsPlace settingsPlace, QWidget* parent)
    : QDialog(parent), game_(*this), settingsPlace_(std::move(settingsPlace)) {
    SetAccessibleRole(this, QAccessible::Window);
    MakeControls();
    announcer_ = new Announcer(this);
    std::array<QPushButton*, kPitCount> pits;
    std::copy(std::begin(pitButtons_), std::end(pitButtons_), pits.begin());
    cursor_ = new BoardCursor(
        pits, {newButton_, optionsButton_, aboutButton_, exitButton_},
        {[this] { return PersonsSide(); }, [this](int32_t bin) { ChooseBin(bin); }});
    NameTurnLabels();
    setWindowIcon(ProgramIcon());
    LoadSettings();
    PositionChanged();
    aboutButton_->setFocus();
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::ShowNextFrame);
}

// A search still running is given up before the game it searches goes.
MainWindow::~MainWindow() {
    PauseForClose();
}

void MainWindow::MakeControls() {
    const TemplateControls controls =
        PlaceTemplate(this, TranslatedTemplate(MainDialogTemplate(), "MainWindow"));
    for (int pit = 0; pit < kPitCount; ++pit) {
        pitButtons_[pit] = controls.Get<QPushButton>(kPitIds[pit]);
        NamePitButton(pitButtons_[pit], pit);
    }
    newButton_ = controls.Get<QPushButton>(kIdcNew);
    optionsButton_ = controls.Get<QPushButton>(kIdcOptions);
    aboutButton_ = controls.Get<QPushButton>(kIdcAbout);
    exitButton_ = controls.Get<QPushButton>(kIdcExit);
    thinkingText_ = controls.Get<QLabel>(kIdcThinking);
    topYourMoveText_ = controls.Get<QLabel>(kIdcTopYourMove);
    topWaitText_ = controls.Get<QLabel>(kIdcTopWait);
    bottomYourMoveText_ = controls.Get<QLabel>(kIdcBottomYourMove);
    bottomWaitText_ = controls.Get<QLabel>(kIdcBottomWait);
    leftWinsText_ = controls.Get<QLabel>(kIdcLeftWins);
    rightWinsText_ = controls.Get<QLabel>(kIdcRightWins);
    leftScoreText_ = controls.Get<QLabel>(kIdcLeftScore);
    rightScoreText_ = controls.Get<QLabel>(kIdcRightScore);

    // The stores call nothing.
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (pit == kBottomStore || pit == kTopStore) continue;
        connect(pitButtons_[pit], &QPushButton::clicked, this,
                [this, pit] { game_.ChooseBin(pit); });
    }
    connect(newButton_, &QPushButton::clicked, this, &MainWindow::NewGameByPerson);
    connect(optionsButton_, &QPushButton::clicked, this, &MainWindow::OnOptions);
    connect(aboutButton_, &QPushButton::clicked, this, &MainWindow::OnAbout);
    connect(exitButton_, &QPushButton::clicked, this, &MainWindow::OnExit);
}

// The computer's first move follows the window's first showing, so that a game of two computers
// is seen from its start.
void MainWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (started_) return;
    started_ = true;
    QTimer::singleShot(0, this, [this] { game_.Start(); });
    // Told once the screen reader has read the window's name and focus.
    Announce(QCoreApplication::translate("MainWindow", "Press F1 for the keys.").toStdString());
}

// The digit keys 1 to 6 do what a click on the bin of that number of the player to move does.
// P tells the position, T the totals; Up, from a command button or from nowhere, goes onto the
// board.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (HandleDialogKey(this, event)) return;
    const int key = event->key();
    if (key >= Qt::Key_1 && key <= Qt::Key_6) {
        ChooseBinByKey(key - Qt::Key_0);
        return;
    }
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_P) {
        // The position is the worker's while the computer thinks; the one shown is as good.
        const Board& position = game_.ComputerMoving() ? shownPosition_ : game_.Position();
        Announce(PositionDescription(position, game_.PlayerOfSide(0), game_.PlayerOfSide(1),
                                     game_.IsOver()));
    } else if (key == Qt::Key_T) {
        const Totals top = game_.TopTotals();
        const Totals bottom = game_.BottomTotals();
        Announce(TotalsDescription(top.wins, bottom.wins, top.stones, bottom.stones));
    } else if (key == Qt::Key_Up) {
        cursor_->EnterBoard();
    } else if (key == Qt::Key_F1) {
        ShowAbout(true);
    } else {
        QDialog::keyPressEvent(event);
    }
}

// The position is not to be read while the computer thinks.
void MainWindow::ChooseBinByKey(int32_t number) {
    if (game_.ComputerMoving()) {
        Announce(GameText(kComputerIsMoving));
        return;
    }
    ChooseBin(BinOfNumber(game_.Position().turn, number));
}

void MainWindow::ChooseBin(int32_t bin) {
    if (game_.ComputerMoving()) {
        Announce(GameText(kComputerIsMoving));
        return;
    }
    if (game_.Busy()) return;
    if (!game_.IsOver() && game_.Position().pits[bin] == 0) {
        Announce(EmptyBinDescription(bin));
        return;
    }
    pitButtons_[bin]->click();
}

// With one person against the computer, the person's row; otherwise the row of the side to
// move.
int32_t MainWindow::PersonsSide() const {
    const Player bottom = game_.PlayerOfSide(0);
    const Player top = game_.PlayerOfSide(1);
    if (bottom == Player::Human && top == Player::Computer) return 0;
    if (bottom == Player::Computer && top == Player::Human) return 1;
    return shownPosition_.turn;
}

void MainWindow::NewGameByPerson() {
    if (game_.ComputerMoving()) {
        Announce(GameText(kComputerIsMoving));
        return;
    }
    if (game_.Busy()) return;
    announcer_->Clear();
    game_.NewGame();
    Announce(NewGameDescription(shownPosition_.turn, game_.PlayerOfSide(0), game_.PlayerOfSide(1)));
}

// A minimised window shows its icon in the middle of its client area.
void MainWindow::paintEvent(QPaintEvent* event) {
    if (!isMinimized()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const int x = (width() - kProgramIconSize + 1) / 2;
    const int y = (height() - kProgramIconSize + 1) / 2;
    windowIcon().paint(&painter, x, y, kProgramIconSize, kProgramIconSize);
}

void MainWindow::StartThinking() {
    thinking_ = new QFutureWatcher<int32_t>(this);
    connect(thinking_, &QFutureWatcher<int32_t>::finished, this, [this] {
        const int32_t bin = thinking_->result();
        thinking_->deleteLater();
        thinking_ = nullptr;
        game_.PlayComputerMove(bin);
    });
    thinking_->setFuture(QtConcurrent::run([this] { return game_.Think(); }));
}

void MainWindow::AnimateMove(std::vector<AnimationFrame> frames) {
    frames_ = std::move(frames);
    nextFrame_ = 0;
    ShowNextFrame();
}

void MainWindow::ShowNextFrame() {
    if (nextFrame_ == frames_.size()) {
        ReleasePits();
        frames_.clear();
        game_.FinishAnimatedMove();
        return;
    }
    const AnimationFrame& frame = frames_[nextFrame_++];
    for (int pit = 0; pit < kPitCount; ++pit) {
        SetPressedLook(pitButtons_[pit], (frame.pressed >> pit & 1) != 0);
    }
    ShowPosition(frame.counts, frame.greyedSource);
    frameTimer_.start(frame.milliseconds);
}

void MainWindow::ReleasePits() {
    for (QPushButton* button : pitButtons_) SetPressedLook(button, false);
}

// A move that ends the game is told with the end, before the result question.
void MainWindow::MoveMade(const MoveReport& move) {
    const bool over = game_.Position().IsGameOver();
    const std::string text =
        MoveDescription(move, game_.PlayerOfSide(0), game_.PlayerOfSide(1), over);
    if (over) {
        finalMove_ = text;
    } else {
        Announce(text);
    }
}

void MainWindow::GameOver(int32_t bottomStore, int32_t topStore) {
    Announce(std::exchange(finalMove_, {}) + " " +
             GameEndSentence(bottomStore, topStore, game_.PlayerOfSide(0), game_.PlayerOfSide(1)));
}

void MainWindow::Announce(const std::string& text) {
    announcer_->Say(QString::fromStdString(text));
}

// The window works on copies, taken back only on OK. Whichever way it closed, a computer that
// is to move then moves at once.
void MainWindow::OnOptions() {
    if (game_.ComputerMoving()) Announce(GameText(kComputerIsMoving));
    if (!game_.Idle()) return;
    announcer_->Clear();
    OptionsDialog options(game_.CurrentSettings(), this);
    if (options.exec() == QDialog::Accepted) game_.ApplySettings(options.settings());
    game_.ResumeAfterOptions();
}

void MainWindow::OnAbout() {
    ShowAbout(false);
}

void MainWindow::ShowAbout(bool atTheKeys) {
    announcer_->Clear();
    AboutDialog about(this);
    if (atTheKeys) about.ShowTheKeys();
    about.exec();
}
