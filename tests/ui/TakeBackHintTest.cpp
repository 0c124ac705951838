#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GameWindowTest.h"
#include "ScriptedMessageBoxes.h"
#include "support/GameTexts.h"
#include "ui/Announcer.h"

// Entries of the menu by their texts, readable in a failure.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using Pits = std::array<int32_t, kPitCount>;

class TakeBackHintTest : public GameWindowTest {
  protected:
    // A key goes where a person's key goes: to the control that has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), key, modifiers);
    }

    Pits Shown() const {
        Pits pits;
        for (int pit = 0; pit < kPitCount; ++pit)
            pits[pit] = window->PitButton(pit)->text().toInt();
        return pits;
    }

    // What the window told screen readers last.
    QString Said() const {
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (const auto* announcer = dynamic_cast<const Announcer*>(widget))
                return announcer->LastText();
        }
        return {};
    }

    // The context menu as the Menu key opens it: each entry's text, whether it is enabled and
    // the key it shows.
    struct Entry {
        bool enabled;
        QString keys;
        bool operator==(const Entry&) const = default;
        friend void PrintTo(const Entry& entry, std::ostream* out) {
            *out << (entry.enabled ? "enabled" : "greyed") << " " << entry.keys.toStdString();
        }
    };
    std::map<QString, Entry> OpenMenu() {
        qDeleteAll(window->findChildren<QMenu*>());
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(10, 10),
                                window->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(window.get(), &event);
        auto* menu = window->findChild<QMenu*>();
        std::map<QString, Entry> entries;
        if (menu == nullptr) return entries;
        for (QAction* action : menu->actions()) {
            entries[action->text()] = {action->isEnabled(), action->shortcut().toString()};
        }
        return entries;
    }
    void Choose(const QString& entry) {
        auto* menu = window->findChild<QMenu*>();
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) action->trigger();
        }
        menu->close();
        QCoreApplication::processEvents();
    }

    static constexpr Pits kStart = {4, 4, 4, 4, 4, 4, 0, 4, 4, 4, 4, 4, 4, 0};
};

// Against the computer, 0.3 s a move: bottom bin 3 (a free move), bottom bin 1 and the
// computer's answer; Ctrl+Z goes to the position after bin 3, again to the start, Ctrl+Shift+Z
// to after bin 3 again, Ctrl+Y on to the computer's answer. H marks and focuses a bottom bin
// with stones, says which, and Space on it sows it.
TEST_F(TakeBackHintTest, TakeBackForwardAndHintByKeys) {
    WriteSettingsFile("maxSearchTime 300\nanimate? 0\n");
    Open();
    ASSERT_TRUE(WaitUntilIdle());
    Press(Qt::Key_3);
    const Pits afterBin3 = Shown();
    ASSERT_EQ(CurrentGame().Position().turn, 0);
    Press(Qt::Key_1);
    ASSERT_TRUE(WaitUntilIdle());
    const std::vector<int32_t> played = Moves();
    const Pits answered = Shown();
    ASSERT_GT(played.size(), 2u);

    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), afterBin3);
    EXPECT_EQ(Moves(), std::vector<int32_t>{2});
    EXPECT_EQ(CurrentGame().Position().turn, 0);
    EXPECT_TRUE(Said().startsWith("Taken back. Bottom bins 4, 4, 0, 5, 5, 5."))
        << Said().toStdString();
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), kStart);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), kStart);
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown(), afterBin3);
    EXPECT_TRUE(Said().startsWith("Played again.")) << Said().toStdString();
    Press(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Shown(), answered);
    EXPECT_EQ(Moves(), played);
    EXPECT_TRUE(CurrentGame().Idle());
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), afterBin3);

    Press(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Said().startsWith("Hint"); }, 10000));
    const int hinted = [&] {
        for (int pit = 0; pit < 6; ++pit) {
            if (window->PitButton(pit)->hasFocus()) return pit;
        }
        return -1;
    }();
    ASSERT_GE(hinted, 0);
    EXPECT_GT(afterBin3[hinted], 0);
    EXPECT_EQ(Said(), QString("Hint: bottom bin %1.").arg(hinted + 1));
    for (int pit = 0; pit < kPitCount; ++pit) {
        EXPECT_EQ(window->PitButton(pit)->font().bold(), pit == hinted) << pit;
    }
    Press(Qt::Key_Space);
    ASSERT_GE(Moves().size(), 2u);
    EXPECT_EQ(Moves()[1], hinted);
    EXPECT_FALSE(window->PitButton(hinted)->font().bold());
    ASSERT_TRUE(WaitUntilIdle());
}

// H while the computer is to move says so and searches nothing.
TEST_F(TakeBackHintTest, HintOnTheComputersTurnSaysTheComputerIsMoving) {
    WriteSettingsFile("maxSearchTime 10\nanimate? 0\n");
    Open();
    ASSERT_TRUE(WaitUntilIdle());
    SetPosition(kStart, 1);
    Press(Qt::Key_H);
    EXPECT_EQ(Said(), "The computer is moving.");
    EXPECT_FALSE(CurrentGame().CanHint());
}

// The menu's entries, their keys and which of them would do something now: at the start, after
// a move and its answer, after a take-back, while the computer searches (Take Back stops it and
// takes back), and after the end of the game.
TEST_F(TakeBackHintTest, ContextMenuEntriesFollowTheGame) {
    WriteSettingsFile("maxSearchTime 10\nanimate? 0\n");
    Open();
    ASSERT_TRUE(WaitUntilIdle());
    const auto expect = [&](bool idle, bool takeBack, bool forward, bool hint) {
        const std::map<QString, Entry> expected = {
            {"New", {idle, ""}},
            {"Take Back", {takeBack, "Ctrl+Z"}},
            {"Forward", {forward, "Ctrl+Shift+Z"}},
            {"Hint", {hint, "H"}},
            {"Options", {idle, ""}},
            {"About", {idle, ""}},
            {"Exit", {true, ""}},
        };
        EXPECT_EQ(OpenMenu(), expected);
    };
    {
        SCOPED_TRACE("start");
        expect(true, false, false, true);
        Choose("Hint");
        ASSERT_TRUE(QTest::qWaitFor([&] { return Said().startsWith("Hint"); }, 10000));
    }
    {
        SCOPED_TRACE("after a move and its answer");
        Press(Qt::Key_1);
        ASSERT_TRUE(WaitUntilIdle());
        expect(true, true, false, true);
        Choose("Take Back");
        EXPECT_EQ(Shown(), kStart);
    }
    {
        SCOPED_TRACE("after a take-back");
        expect(true, false, true, true);
        Choose("Forward");
        EXPECT_NE(Shown(), kStart);
    }
    {
        SCOPED_TRACE("while the computer searches");
        ChangeSettings([](Settings& settings) { settings.maxSearchTime = 60000; });
        expect(true, false, false, true);  // new settings: nothing to take back
        SetPosition(kStart, 0);
        Press(Qt::Key_1);
        ASSERT_TRUE(CurrentGame().ComputerMoving());
        expect(false, true, false, false);
        Choose("Take Back");
        EXPECT_EQ(Shown(), kStart);
        EXPECT_TRUE(CurrentGame().Idle());
        EXPECT_TRUE(CommandButtonsShown());
    }
    {
        SCOPED_TRACE("after the end of the game");
        SetPosition({0, 0, 0, 0, 0, 1, 20, 10, 0, 0, 0, 0, 0, 17}, 0);
        ScriptedMessageBoxes boxes;
        boxes.Expect(texts::kPersonBeatsComputer, QMessageBox::Yes | QMessageBox::No,
                     QMessageBox::No);
        Press(Qt::Key_6);
        boxes.DeliverAnswers();
        ASSERT_TRUE(CurrentGame().IsOver());
        expect(true, false, false, false);
        Choose("Take Back");
        EXPECT_TRUE(CurrentGame().IsOver());
    }
}

}  // namespace
