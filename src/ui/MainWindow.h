#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <string>
#include <vector>

#include "game/Game.h"
#include "settings/SettingsPlace.h"

class Announcer;
class BoardCursor;
class QLabel;
class QPushButton;

// The main window: the board as fourteen buttons, whose move it is, the totals and the command
// buttons. It shows the game and hands it the person's clicks and keys; the game decides.
//
// Two threads: the window's, which owns the widgets and the game and never waits, and a worker
// that runs the computer's search (Game::Think) and hands its bin back through a signal. The
// move animation runs on a timer.
class MainWindow : public QDialog, private GameObserver {
  public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Keeps the settings in `settingsPlace` rather than the working folder's "tessary.ini".
    explicit MainWindow(SettingsPlace settingsPlace, QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& CurrentGame() { return game_; }
    QPushButton* PitButton(int pit) const { return pitButtons_[pit]; }

    // The close path: the settings are saved (asking first while the file does not exist). The
    // computer's search or a move being shown stops at once; they go on when the person keeps
    // the window. Escape (reject) ends the window without writing.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // GameObserver
    void PositionChanged() override;
    void AnimateMove(std::vector<AnimationFrame> frames) override;
    void ComputerTurnsBegin() override;
    void ComputerTurnsEnd() override;
    void StartThinking() override;
    void MoveMade(const MoveReport& move) override;
    void GameOver(int32_t bottomStore, int32_t topStore) override;
    bool AskYesNo(const std::string& question) override;
    void Tell(const std::string& notice) override;

    void MakeControls();
    void NameTurnLabels();
    void ShowPosition(const int32_t (&counts)[kPitCount], int32_t greyedSource);
    void ShowPitCounts(const int32_t (&counts)[kPitCount], int32_t greyedSource);
    void ShowTurnLabels();
    void ShowTotals();
    void ShowCommandButtons(bool show);
    void ShowNextFrame();
    void ReleasePits();
    void Announce(const std::string& text);
    // A bin chosen by a key, by the number the player to move gives it or as a pit: while the
    // computer moves, the person hears so and nothing changes.
    void ChooseBinByKey(int32_t number);
    void ChooseBin(int32_t bin);
    int32_t PersonsSide() const;
    void NewGameByPerson();

    void OnOptions();
    void OnAbout();
    // About, with its list scrolled to the keys when `atTheKeys` (F1).
    void ShowAbout(bool atTheKeys);
    void OnExit();
    // Ends the window, saving first when `save`; false when the person kept it.
    bool EndWindow(bool save);
    // Stops the search or the animation for a close; true when one was running.
    bool PauseForClose();
    void ResumeAfterClose();
    void LoadSettings();
    bool SaveSettings();

    Game game_;
    SettingsPlace settingsPlace_;
    SettingsLoad settingsAtStart_;  // what reading the file found when the window opened
    QPushButton* pitButtons_[kPitCount] = {};
    QPushButton* newButton_ = nullptr;
    QPushButton* optionsButton_ = nullptr;
    QPushButton* aboutButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QLabel* thinkingText_ = nullptr;
    QLabel* topYourMoveText_ = nullptr;
    QLabel* topWaitText_ = nullptr;
    QLabel* bottomYourMoveText_ = nullptr;
    QLabel* bottomWaitText_ = nullptr;
    QLabel* leftWinsText_ = nullptr;
    QLabel* rightWinsText_ = nullptr;
    QLabel* leftScoreText_ = nullptr;
    QLabel* rightScoreText_ = nullptr;
    Announcer* announcer_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    Board shownPosition_{};  // the last position made, readable while the computer thinks
    std::string finalMove_;  // the last move of a game, told with its end

    QFutureWatcher<int32_t>* thinking_ = nullptr;  // the worker's search, while it runs
    bool thinkingPaused_ = false;
    std::vector<AnimationFrame> frames_;
    std::size_t nextFrame_ = 0;
    QTimer frameTimer_;
    bool started_ = false;
    QPointer<QWidget> focusBeforeThinking_;  // focused again when the command buttons return
};
