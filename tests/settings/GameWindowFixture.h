#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/Wait.h"
#include "ui/GameDlg.h"

// A main window opened in an empty folder of its own, so that no settings file is read or
// written elsewhere. Waits are skipped; `onWait` runs at each of them instead.
class GameWindowFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        SetWaitHookForTesting([this](int) {
            if (onWait) onWait();
        });
        game = std::make_unique<CGameDlg>();
        game->Create();
    }
    void TearDown() override {
        game.reset();
        SetWaitHookForTesting(nullptr);
        QDir::setCurrent(previousFolder_);
    }

    std::unique_ptr<CGameDlg> game;
    std::function<void()> onWait;

  private:
    QTemporaryDir folder_;
    QString previousFolder_;
};
