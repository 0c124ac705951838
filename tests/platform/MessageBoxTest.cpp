#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cctype>
#include <string>

#include "ScriptedMessageBoxes.h"
#include "platform/MessageBox.h"

namespace {

const QMessageBox::StandardButtons kYesNo = QMessageBox::Yes | QMessageBox::No;
const QMessageBox::StandardButtons kYesNoCancel = kYesNo | QMessageBox::Cancel;

TEST(MessageBoxTest, GoesThroughTheHandlerWhenOneIsSet) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Save?\n  now", kYesNoCancel, QMessageBox::No);
    EXPECT_EQ(QMessageBox::No, ShowMessageBox("Save?\n  now", kYesNoCancel));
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
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            seen = true;
            EXPECT_EQ(MessageBoxTitle(), box->windowTitle());
            EXPECT_EQ(QMessageBox::NoIcon, box->icon());
            EXPECT_EQ(c.buttons, box->standardButtons());
            EXPECT_EQ("Two  blanks\nand a line", box->text().toStdString());
            if (c.pressed == QMessageBox::NoButton) {
                box->close();
            } else {
                box->button(c.pressed)->click();
            }
        });
        EXPECT_EQ(c.answer, ShowMessageBox("Two  blanks\nand a line", c.buttons));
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
            QTimer::singleShot(0, [] {
                QWidget* box = QApplication::activeModalWidget();
                ASSERT_NE(nullptr, box);
                QTest::keyClick(box, Qt::Key_Return);
            });
            EXPECT_EQ(c.answer, ShowMessageBox("Save?", c.buttons)) << "button order " << order;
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
