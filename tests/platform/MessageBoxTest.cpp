#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cctype>
#include <string>

#include "ScriptedMessageBoxes.h"
#include "platform/MessageBox.h"
#include "platform/WinApp.h"
#include "platform/WindowsConstants.h"

namespace {

TEST(MessageBoxTest, GoesThroughTheHandlerWhenOneIsSet) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Save?\n  now", MB_YESNOCANCEL, IDNO);
    EXPECT_EQ(IDNO, AfxMessageBox("Save?\n  now", MB_YESNOCANCEL, 0));
}

struct RealBoxCase {
    unsigned type;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton pressed;
    int answer;
};

// A real box, answered by a click once it is up.
TEST(MessageBoxTest, RealBoxHasTheButtonsNoIconAndTheProgramNameAsTitle) {
    const RealBoxCase cases[] = {
        {MB_OK, QMessageBox::Ok, QMessageBox::Ok, IDOK},
        {MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES},
        {MB_YESNO, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Cancel, IDCANCEL},
    };
    for (const RealBoxCase& c : cases) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            seen = true;
            EXPECT_EQ(AfxGetAppName(), box->windowTitle().toStdString());
            EXPECT_EQ(QMessageBox::NoIcon, box->icon());
            EXPECT_EQ(c.buttons, box->standardButtons());
            EXPECT_EQ("Two  blanks\nand a line", box->text().toStdString());
            box->button(c.pressed)->click();
        });
        EXPECT_EQ(c.answer, AfxMessageBox("Two  blanks\nand a line", c.type, 0));
        EXPECT_TRUE(seen);
    }
}

TEST(MessageBoxTest, ProgramNameIsTheExecutableNameCapitalised) {
    const std::string name = AfxGetAppName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(QCoreApplication::applicationName().mid(1).toStdString(), name.substr(1));
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])));
}

}  // namespace
