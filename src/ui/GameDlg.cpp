/*
 * Builds the main window's state and binds its controls and clicks. The constructor gathers the
 * fourteen pit buttons into binButtons in pit order, points boardPtr and enginePtr at the owned
 * engine, resets it and applies default settings. DoDataExchange attaches each control member to
 * its dialog item, and the message map sends each bin's click to Play. Commands the map does not
 * handle go on to CDialog.
 */
#include "ui/GameDlg.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "platform/DataExchange.h"
#include "resources/MainDialogTemplate.h"
#include "settings/Settings.h"

CGameDlg::CGameDlg(CDialog* parent) : CDialog(MainDialogTemplate(), parent) {
    icon = LoadIcon(kIdrMainIcon);
    // The array index is the pit number, which ShowPitCounts and the highlight code use to find a
    // bin's button.
    CButton* const pitButtons[kPitCount] = {
        &pitButton0,  &pitButton1,  &pitButton2,  &pitButton3,  &pitButton4,
        &pitButton5,  &pitButton6,  &pitButton7,  &pitButton8,  &pitButton9,
        &pitButton10, &pitButton11, &pitButton12, &pitButton13,
    };
    for (int pit = 0; pit < kPitCount; ++pit) binButtons[pit] = pitButtons[pit];
    busy = false;
    // Seeded from ClockSeconds, so random choices vary between runs started at different times.
    SeedRandom(ClockSeconds());
    boardPtr = &engine.board;
    whoGoesFirst = 0;
    enginePtr = &engine;
    // The turn is set after the reset, so side whoGoesFirst (0, the bottom side) moves first
    // whatever the reset left in it.
    enginePtr->ResetEngine();
    boardPtr->turn = whoGoesFirst;
    highlightPit = 0;
    highlightActive = false;
    gameOver = false;
    closeConfirmed = true;
    // Last, since the settings go into the engine and board that boardPtr and enginePtr now point
    // to.
    ApplySettings(Settings{});
}

CGameDlg::~CGameDlg() = default;

// Binds each member control to its dialog item by id; the two store ids go to pitButton6 (bottom)
// and pitButton13 (top).
void CGameDlg::DoDataExchange(CDataExchange* dx) {
    DDX_Control(dx, kIdcLeftWins, leftWinsText);
    DDX_Control(dx, kIdcRightWins, rightWinsText);
    DDX_Control(dx, kIdcNew, newButton);
    DDX_Control(dx, kIdcOptions, optionsButton);
    DDX_Control(dx, kIdcExit, exitButton);
    DDX_Control(dx, kIdcAbout, aboutButton);
    DDX_Control(dx, kIdcThinking, thinkingText);
    DDX_Control(dx, kIdcBottomWait, bottomWaitText);
    DDX_Control(dx, kIdcTopYourMove, topYourMoveText);
    DDX_Control(dx, kIdcLeftScore, leftScoreText);
    DDX_Control(dx, kIdcRightScore, rightScoreText);
    DDX_Control(dx, kIdcBottomYourMove, bottomYourMoveText);
    DDX_Control(dx, kIdcTopWait, topWaitText);
    DDX_Control(dx, kIdcPit8, pitButton8);
    DDX_Control(dx, kIdcPit7, pitButton7);
    DDX_Control(dx, kIdcBottomStore, pitButton6);
    DDX_Control(dx, kIdcPit5, pitButton5);
    DDX_Control(dx, kIdcPit4, pitButton4);
    DDX_Control(dx, kIdcPit3, pitButton3);
    DDX_Control(dx, kIdcPit2, pitButton2);
    DDX_Control(dx, kIdcPit1, pitButton1);
    DDX_Control(dx, kIdcPit12, pitButton12);
    DDX_Control(dx, kIdcPit11, pitButton11);
    DDX_Control(dx, kIdcPit10, pitButton10);
    DDX_Control(dx, kIdcPit9, pitButton9);
    DDX_Control(dx, kIdcPit0, pitButton0);
    DDX_Control(dx, kIdcTopStore, pitButton13);
}

// The stores have no entry: a click on a store does nothing.
const MessageMapEntry<CGameDlg> CGameDlg::messageMap[] = {
    {kIdcExit, Notification::Clicked, [](CGameDlg& dlg) { dlg.OnExit(); }},
    {kIdcPit0, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(0); }},
    {kIdcPit1, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(1); }},
    {kIdcPit2, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(2); }},
    {kIdcPit3, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(3); }},
    {kIdcPit4, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(4); }},
    {kIdcPit5, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(5); }},
    {kIdcNew, Notification::Clicked, [](CGameDlg& dlg) { dlg.NewGame(); }},
    {kIdcOptions, Notification::Clicked, [](CGameDlg& dlg) { dlg.OnOptions(); }},
    {kIdcAbout, Notification::Clicked, [](CGameDlg& dlg) { dlg.OnAbout(); }},
    {kIdcPit12, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(12); }},
    {kIdcPit11, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(11); }},
    {kIdcPit10, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(10); }},
    {kIdcPit9, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(9); }},
    {kIdcPit8, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(8); }},
    {kIdcPit7, Notification::Clicked, [](CGameDlg& dlg) { dlg.Play(7); }},
};

// Tried against the map first; when DispatchCommand finds no match, CDialog::OnCommand handles the
// command.
bool CGameDlg::OnCommand(int id, Notification code) {
    return DispatchCommand(*this, messageMap, id, code) || CDialog::OnCommand(id, code);
}
