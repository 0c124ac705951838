#pragma once

#include <cstdint>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Icon.h"
#include "platform/MessageMap.h"
#include "rules/SearchEngine.h"
#include "settings/SettingsFile.h"

// The main window and the owner of all game state: the engine with its board, the kinds of the
// two players, the running totals and the display options. Player kinds: 0 a person, 1 the
// computer. The left totals belong to the top player, the right ones to the bottom player.
class CGameDlg : public CDialog {
  public:
    explicit CGameDlg(CDialog* parent = nullptr);
    ~CGameDlg() override;

    CSearchEngine engine;
    CSearchEngine* enginePtr;
    Board* boardPtr;
    bool highlightActive;    // the sowing of an animated move is being shown
    bool busy;               // an animated move runs
    int32_t highlightPit;    // the bin the animated move started from
    int32_t animationDelay;  // milliseconds per frame
    int32_t leftScore;
    int32_t rightScore;
    int32_t bottomPlayer;
    int32_t topPlayer;
    bool autoAdjust;
    bool closeConfirmed;  // the save question was not cancelled
    SettingsFileRead settingsFileAtStart;
    CButton* binButtons[kPitCount];
    int32_t whoGoesFirst;
    int32_t animate;           // non-zero: moves are shown stone by stone
    int32_t switchFirstOnNew;  // non-zero: every new game hands the first move over
    bool gameOver;
    int32_t rightWins;
    int32_t leftWins;

    CStatic leftWinsText;
    CStatic rightWinsText;
    CButton newButton;
    CButton optionsButton;
    CButton exitButton;
    CButton aboutButton;
    CStatic thinkingText;
    CStatic bottomWaitText;
    CStatic topYourMoveText;
    CStatic leftScoreText;
    CStatic rightScoreText;
    CStatic bottomYourMoveText;
    CStatic topWaitText;
    CButton pitButton8;
    CButton pitButton7;
    CButton pitButton6;
    CButton pitButton5;
    CButton pitButton4;
    CButton pitButton3;
    CButton pitButton2;
    CButton pitButton1;
    CButton pitButton12;
    CButton pitButton11;
    CButton pitButton10;
    CButton pitButton9;
    CButton pitButton0;
    CButton pitButton13;

    HICON icon;

    // The kind of the player of side 0 (bottom) or 1 (top).
    int32_t PlayerOfSide(int32_t side) const { return side == 0 ? bottomPlayer : topPlayer; }

    // A bin chosen by a click or by the computer: plays it, ends the game or hands over to the
    // computer. Refuses a bin of the side not to move with a notice.
    void Play(int32_t bin);
    // Lets the computer choose and play a move when it is to move.
    void ComputerTurn();
    void NewGame();
    // Brings every control up to date with the state; changes no state.
    void RefreshBoard();
    // Shows the move stone by stone, then makes it exactly as the engine's DoMove does.
    void AnimateMove(int32_t bin);
    void AdjustStrength();

    // The settings as the window, the engine and the board hold them, and back.
    Settings CurrentSettings() const;
    void ApplySettings(const Settings& settings);

    void LoadSettings();
    // False when the user called the close off.
    bool SaveSettings();

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    bool OnCommand(int id, Notification code) override;
    bool OnPaint() override;
    // The digit keys 1 to 6 choose the bin of that number of the player to move.
    bool OnKeyDown(int key) override;
    HICON OnQueryDragIcon() const;
    void OnClose() override;
    void OnExit();
    void OnOptions();
    void OnAbout();

  private:
    static const MessageMapEntry<CGameDlg> messageMap[];

    bool computerTurnsRunning_ = false;   // the loop of computer turns runs
    bool computerTurnDue_ = false;        // the computer is to move again once the move returns
    bool computerTurnPosted_ = false;     // the next computer turn waits in the event loop
    bool turnsKeptInPlace_ = false;       // the turns must run before the caller goes on
    CWnd* focusBeforeThinking = nullptr;  // the control to focus again when the buttons return

    void EndOfGame();
    int32_t ChooseComputerMove();
    void RunComputerTurns();
    bool StopsBeforeNextComputerTurn();
    const char* CountResult();
    void ShowCommandButtons(int showCommand);
    void RestoreFocus();
    void NameTurnLabels();
    void ShowPitCounts();
    void ShowTurnLabels();
    void ShowTotals();
    void ShowFrame(int milliseconds);
    void BlinkSource(int32_t bin);
    int SowFrames(int32_t bin);
    void CaptureFrame(int last);
};
