#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "ui/MainWindow.h"

// A main window opened in an empty folder of its own, so that no settings file is read or
// written elsewhere.
class GameWindowFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        game = std::make_unique<MainWindow>();
    }
    void TearDown() override {
        game.reset();
        QDir::setCurrent(previousFolder_);
    }

    std::unique_ptr<MainWindow> game;

  private:
    QTemporaryDir folder_;
    QString previousFolder_;
};
