#include "ui/MainWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtConcurrent/QtConcurrentRun>

#include "platform/PressedLook.h"

#include "game/GameEndSentence.h"
#include "game/MoveDescription.h"
#include "game/PitName.h"
#include "platform/TemplateLayout.h"
#include "resources/MainDialogTemplate.h"
#include "text/Translatable.h"
#include "ui/AboutDialog.h"
#include "ui/AccessibleRole.h"
#include "ui/Announcer.h"
#include "ui/BoardCursor.h"
#include "ui/DialogKeys.h"
#include "ui/OptionsDialog.h"
#include "ui/PitAccessible.h"
#include "ui/ProgramIcon.h"
#include "ui/TranslatedTemplate.h"

// The program's main window, not a dialog of another: screen readers would otherwise read all
// its labels again before every announcement.
MainWindow::MainWindow(QWidget* parent) : MainWindow(WorkingFolderSettings(), parent) {}

MainWindow::MainWindow(SettingsPlace settingsPlace, QWidget* parent)
    : QDialog(parent), game_(*this), settingsPlace_(std::move(settingsPlace)) {
    SetAccessibleRole(this, QAccessible::Window);
    MakeControls();
    announcer_ = new Announcer(this);
    cursor_ = new BoardCursor(
        controls_.pits, {controls_.newGame, controls_.options, controls_.about, controls_.exit},
        {[this] { return PersonsSide(); }, [this](int32_t bin) { ChooseBin(bin); }});
    NameTurnLabels();
    setWindowIcon(ProgramIcon());
    LoadSettings();
    PositionChanged();
    controls_.about->setFocus();
    frameTimer_.setSingleShot(true);
    connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::ShowNextFrame);
}

// A search still running is told to give up, and owns what it works on; the dialogs and boxes
// still open go before the game they would answer.
MainWindow::~MainWindow() {
    PauseForClose();
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        dialog->disconnect(this);
        delete dialog;
    }
}

void MainWindow::MakeControls() {
    controls_ = PlaceTemplate<MainDialogControls>(
        this, TranslatedTemplate(MainDialogTemplate(), staticMetaObject.className()));
    for (int pit = 0; pit < kPitCount; ++pit) NamePitButton(controls_.pits[pit], pit);

    // The stores call nothing.
    for (int pit = 0; pit < kPitCount; ++pit) {
        if (pit == kBottomStore || pit == kTopStore) continue;
        connect(controls_.pits[pit], &QPushButton::clicked, this,
                [this, pit] { game_.ChooseBin(pit); });
    }
    connect(controls_.newGame, &QPushButton::clicked, this, &MainWindow::NewGameByPerson);
    connect(controls_.options, &QPushButton::clicked, this, &MainWindow::OnOptions);
    connect(controls_.about, &QPushButton::clicked, this, &MainWindow::OnAbout);
    connect(controls_.exit, &QPushButton::clicked, this, &MainWindow::OnExit);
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
// Ctrl+Z takes back, Ctrl+Shift+Z and Ctrl+Y go forward again, H asks for a hint.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (HandleDialogKey(this, event)) return;
    if (HandleCommandKey(event)) return;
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
        Announce(PositionDescription(game_.Position(), game_.PlayerOfSide(0), game_.PlayerOfSide(1),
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
    controls_.pits[bin]->click();
}

// With one person against the computer, the person's row; otherwise the row of the side to
// move.
int32_t MainWindow::PersonsSide() const {
    const Player bottom = game_.PlayerOfSide(0);
    const Player top = game_.PlayerOfSide(1);
    if (bottom == Player::Human && top == Player::Computer) return 0;
    if (bottom == Player::Computer && top == Player::Human) return 1;
    return game_.Position().turn;
}

void MainWindow::NewGameByPerson() {
    if (game_.ComputerMoving()) {
        Announce(GameText(kComputerIsMoving));
        return;
    }
    if (game_.Busy()) return;
    announcer_->Clear();
    game_.NewGame();
    Announce(
        NewGameDescription(game_.Position().turn, game_.PlayerOfSide(0), game_.PlayerOfSide(1)));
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

// A hint that the game dropped may still be ending on the worker when the next search starts:
// each result comes back through its own watcher, and the game plays only the one it awaits.
// A listener hears each move before the next is made, however fast the computer: the result
// waits for what is still to be said, and counts as the search until it is played.
void MainWindow::StartThinking(ThinkJob job) {
    auto* watcher = new QFutureWatcher<ThinkResult>(this);
    thinking_ = watcher;
    connect(watcher, &QFutureWatcher<ThinkResult>::finished, this, [this, watcher] {
        announcer_->WhenSaid([this, watcher = QPointer(watcher)] {
            if (watcher == nullptr) return;
            watcher->deleteLater();
            if (thinking_ != watcher) return;  // dropped meanwhile
            thinking_ = nullptr;
            game_.PlayComputerMove(watcher->result());
        });
    });
    watcher->setFuture(QtConcurrent::run([job]() mutable { return job.Run(); }));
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
        SetPressedLook(controls_.pits[pit], (frame.pressed >> pit & 1) != 0);
    }
    ShowPosition(frame.counts, frame.greyedSource);
    frameTimer_.start(frame.milliseconds);
}

void MainWindow::ReleasePits() {
    for (QPushButton* button : controls_.pits) SetPressedLook(button, false);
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
// is to move then moves at once. While the computer moves or a move is shown (the buttons
// stay after the options when the computer is to move) Options and About do nothing: the game
// they would change or cover is not at rest, and a hint still searching is dropped.
void MainWindow::OnOptions() {
    if (game_.ComputerMoving()) Announce(GameText(kComputerIsMoving));
    if (!game_.Idle()) return;
    game_.StopHint();
    announcer_->Clear();
    auto* options = new OptionsDialog(game_.CurrentSettings(), this);
    options->setAttribute(Qt::WA_DeleteOnClose);
    connect(options, &QDialog::finished, this, [this, options](int result) {
        if (result == QDialog::Accepted) game_.ApplySettings(options->settings());
        game_.ResumeAfterOptions();
    });
    options->open();
}

void MainWindow::OnAbout() {
    ShowAbout(false);
}

void MainWindow::ShowAbout(bool atTheKeys) {
    if (game_.ComputerMoving()) Announce(GameText(kComputerIsMoving));
    if (!game_.Idle()) return;
    game_.StopHint();
    announcer_->Clear();
    auto* about = new AboutDialog(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    if (atTheKeys) about->ShowTheKeys();
    about->open();
}
