#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <functional>
#include <string>

#include "ScriptedMessageBoxes.h"
#include "platform/MessageBox.h"

namespace {

const QMessageBox::StandardButtons kYesNo = QMessageBox::Yes | QMessageBox::No;
const QMessageBox::StandardButtons kYesNoCancel = kYesNo | QMessageBox::Cancel;
constexpr QMessageBox::StandardButton kNotAnswered = QMessageBox::NoButton;

// Opens a box over a window of its own, lets `press` answer it as a person would once it is up,
// and returns its answer.
QMessageBox::StandardButton Answer(const std::string& text, QMessageBox::StandardButtons buttons,
                                   const std::function<void(QMessageBox&)>& press) {
    QWidget owner;
    owner.show();
    QMessageBox::StandardButton answer = kNotAnswered;
    OpenMessageBox(&owner, text, buttons,
                   [&](QMessageBox::StandardButton button) { answer = button; });
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        EXPECT_EQ(kNotAnswered, answer) << "answered before the box closed";
        press(*box);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != kNotAnswered; }, 5000));
    return answer;
}

// The handler answers in place of a box, from the event loop, as a person would.
TEST(MessageBoxTest, GoesThroughTheHandlerWhenOneIsSet) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Save?\n  now", kYesNoCancel, QMessageBox::No);
    QWidget owner;
    QMessageBox::StandardButton answer = kNotAnswered;
    OpenMessageBox(&owner, "Save?\n  now", kYesNoCancel,
                   [&](QMessageBox::StandardButton button) { answer = button; });
    EXPECT_EQ(kNotAnswered, answer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer != kNotAnswered; }, 5000));
    EXPECT_EQ(QMessageBox::No, answer);
}

// A box whose window has gone answers nothing.
TEST(MessageBoxTest, BoxOfAWindowThatWentAnswersNothing) {
    bool answered = false;
    {
        QWidget owner;
        owner.show();
        OpenMessageBox(&owner, "Save?", kYesNo,
                       [&](QMessageBox::StandardButton) { answered = true; });
    }
    QTest::qWait(10);
    EXPECT_FALSE(answered);
    EXPECT_EQ(nullptr, QApplication::activeModalWidget());
}

struct RealBoxCase {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton pressed;  // NoButton: closed by its close box
    QMessageBox::StandardButton answer;
};

// A real box, answered once it is up.
TEST(MessageBoxTest, RealBoxHasTheButtonsNoIconAndTheProgramNameAsTitle) {
    const RealBoxCase cases[] = {
        {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok},
        {kYesNo, QMessageBox::Yes, QMessageBox::Yes},
        {kYesNo, QMessageBox::No, QMessageBox::No},
        {kYesNoCancel, QMessageBox::Cancel, QMessageBox::Cancel},
        {kYesNoCancel, QMessageBox::NoButton, QMessageBox::Cancel},
        {QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok},
    };
    for (const RealBoxCase& c : cases) {
        bool seen = false;
        const auto press = [&](QMessageBox& box) {
            seen = true;
            EXPECT_EQ(MessageBoxTitle(), box.windowTitle());
            EXPECT_EQ(QMessageBox::NoIcon, box.icon());
            EXPECT_EQ(c.buttons, box.standardButtons());
            EXPECT_EQ("Two  blanks\nand a line", box.text().toStdString());
            if (c.pressed == QMessageBox::NoButton) {
                box.close();
            } else {
                box.button(c.pressed)->click();
            }
        };
        EXPECT_EQ(c.answer, Answer("Two  blanks\nand a line", c.buttons, press));
        EXPECT_TRUE(seen);
    }
}

// A style that orders a box's buttons as the given desktop does; each desktop's order gives
// another button the focus when the box opens.
class ButtonOrderStyle : public QProxyStyle {
  public:
    explicit ButtonOrderStyle(QDialogButtonBox::ButtonLayout order)
        : QProxyStyle("Fusion"), order_(order) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonLayout) return order_;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

  private:
    QDialogButtonBox::ButtonLayout order_;
};

// Return answers with the first button whatever the desktop's order of the buttons: Yes, or OK.
TEST(MessageBoxTest, ReturnAnswersWithTheFirstButtonInEveryButtonOrder) {
    struct Case {
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton answer;
    };
    const Case cases[] = {
        {QMessageBox::Ok, QMessageBox::Ok},
        {kYesNo, QMessageBox::Yes},
        {kYesNoCancel, QMessageBox::Yes},
    };
    for (QDialogButtonBox::ButtonLayout order :
         {QDialogButtonBox::WinLayout, QDialogButtonBox::MacLayout, QDialogButtonBox::KdeLayout,
          QDialogButtonBox::GnomeLayout, QDialogButtonBox::AndroidLayout}) {
        QApplication::setStyle(new ButtonOrderStyle(order));
        for (const Case& c : cases) {
            const auto press = [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); };
            EXPECT_EQ(c.answer, Answer("Save?", c.buttons, press)) << "button order " << order;
        }
    }
    QApplication::setStyle("Fusion");
}

TEST(MessageBoxTest, TitleIsTheExecutableNameCapitalised) {
    const std::string name = MessageBoxTitle().toStdString();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(QCoreApplication::applicationName().mid(1).toStdString(), name.substr(1));
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
}

}  // namespace
