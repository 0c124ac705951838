#pragma once

#include <QDialog>
#include <QFont>
#include <QFutureWatcher>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"
#include "resources/MainDialogTemplate.h"
#include "settings/SettingsPlace.h"

class Announcer;
class BoardCursor;
class QLabel;
class QPushButton;

// The main window: the board as fourteen buttons, whose move it is, the totals and the command
// buttons. It shows the game and hands it the person's clicks and keys; the game decides.
//
// The window's thread owns the widgets and the game and never waits: the computer's move choice
// runs as a job on a worker, on a copy of the engine, and hands its result back through a
// signal; the move animation runs on a timer; questions, Options and About open without a loop
// of their own and answer through their signals.
class MainWindow : public QDialog, private GameObserver {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    // Keeps the settings in `settingsPlace` rather than the working folder's "tessary.ini".
    explicit MainWindow(SettingsPlace settingsPlace, QWidget* parent = nullptr);
    ~MainWindow() override;

    Game& CurrentGame() { return game_; }
    QPushButton* PitButton(int pit) const { return controls_.pits[pit]; }

    // The close path: the settings are saved (asking first while the file does not exist). The
    // computer's search or a move being shown stops at once; they go on when the person keeps
    // the window. Escape (reject) ends the window without writing. Nothing on it waits.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // GameObserver
    void PositionChanged() override;
    void AnimateMove(std::vector<AnimationFrame> frames) override;
    void ComputerTurnsBegin() override;
    void ComputerTurnsEnd() override;
    void StartThinking(ThinkJob job) override;
    void MoveMade(const MoveReport& move) override;
    void HintFound(int32_t bin) override;
    void GameOver(int32_t bottomStore, int32_t topStore) override;
    void AskYesNo(const std::string& question) override;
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

    // Take back, forward and hint, by key and by the context menu alike.
    bool HandleCommandKey(const QKeyEvent* event);
    void TakeBackByPerson();
    void ForwardByPerson();
    void HintByPerson();
    bool ComputerToMove() const;
    void ClearHintMark();

    void OnOptions();
    void OnAbout();
    // About, with its list scrolled to the keys when `atTheKeys` (F1).
    void ShowAbout(bool atTheKeys);
    void OnExit();
    // Ends the window, saving first when `save`, unless the person keeps it.
    void EndWindow(bool save);
    // Stops the search or the animation for a close; true when one was running.
    bool PauseForClose();
    // Drops the search running on the worker, the computer's or a hint: its result is never
    // handed to the game. True when one was running.
    bool DropSearch();
    void ResumeAfterClose();
    void LoadSettings();
    // Saves, asking first where it must, and then tells `closing` whether the window may go.
    void SaveSettings(std::function<void(bool closing)> closing);
    void AfterSave(const std::function<void(bool closing)>& closing,
                   const SettingsFailure& failure);

    Game game_;
    SettingsPlace settingsPlace_;
    SettingsLoad settingsAtStart_;  // what reading the file found when the window opened
    MainDialogControls controls_;
    Announcer* announcer_ = nullptr;
    BoardCursor* cursor_ = nullptr;
    std::string finalMove_;  // the last move of a game, told with its end

    QFutureWatcher<ThinkResult>* thinking_ = nullptr;  // the search, until its bin is played
    bool thinkingPaused_ = false;
    bool closing_ = false;  // a close asks about the settings file
    std::vector<AnimationFrame> frames_;
    std::size_t nextFrame_ = 0;
    QTimer frameTimer_;
    bool started_ = false;
    QPointer<QWidget> focusBeforeThinking_;  // focused again when the command buttons return
    int hintedPit_ = -1;  // the bin marked by a hint until the position changes, or -1
    QFont fontBeforeHint_;
};
