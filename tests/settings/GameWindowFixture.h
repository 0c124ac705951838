#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ui/MainWindow.h"

// A main window shown in an empty folder of its own, so that no settings file is read or
// written elsewhere.
class GameWindowFixture : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        game = std::make_unique<MainWindow>();
        game->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(game.get()));
        QTest::qWait(0);  // the game starts once the window is up
    }
    void TearDown() override {
        game.reset();
        QDir::setCurrent(previousFolder_);
    }

    // The command button or text of the window that shows `text`.
    template <class Widget>
    Widget* Showing(const char* text) const {
        for (Widget* widget : game->findChildren<Widget*>()) {
            if (widget->text() == QString::fromUtf8(text)) return widget;
        }
        ADD_FAILURE() << "nothing shows " << text;
        return nullptr;
    }
    void OnOptions() const { Showing<QPushButton>("Options")->click(); }
    void OnAbout() const { Showing<QPushButton>("About")->click(); }

    std::unique_ptr<MainWindow> game;

  private:
    QTemporaryDir folder_;
    QString previousFolder_;
};
