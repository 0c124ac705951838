#include "GameWindowTest.h"

#include <unistd.h>
#include <QDir>
#include <QTest>
#include <fstream>
#include <sstream>

#include "platform/Dialog.h"
#include "platform/Wait.h"

void GameWindowTest::SetUp() {
    ASSERT_TRUE(folder_.isValid());
    previousFolder_ = QDir::currentPath().toStdString();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    SetWaitHookForTesting([this](int milliseconds) {
        waits.push_back(milliseconds);
        if (onWait) onWait(milliseconds);
    });
}

void GameWindowTest::TearDown() {
    dialog.reset();
    SetWaitHookForTesting(nullptr);
    QDir::setCurrent(QString::fromStdString(previousFolder_));
}

void GameWindowTest::WriteSettingsFile(const std::string& text) {
    std::ofstream("tessary.ini") << text;
}

std::string GameWindowTest::ReadSettingsFile() const {
    std::ostringstream text;
    text << std::ifstream("tessary.ini").rdbuf();
    return text.str();
}

bool GameWindowTest::SettingsFileExists() const {
    return access("tessary.ini", F_OK) == 0;
}

CGameDlg& GameWindowTest::Open() {
    dialog = std::make_unique<CGameDlg>();
    dialog->Create();
    return *dialog;
}

void GameWindowTest::Click(const CWnd& control) {
    QTest::mouseClick(control.Widget(), Qt::LeftButton);
}

void GameWindowTest::SetPosition(const std::array<int32_t, kPitCount>& pits, int32_t turn) {
    for (int pit = 0; pit < kPitCount; ++pit) dialog->boardPtr->pits[pit] = pits[pit];
    dialog->boardPtr->turn = turn;
    dialog->RefreshBoard();
}
