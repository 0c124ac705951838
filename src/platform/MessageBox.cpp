#include "platform/MessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "platform/Dialog.h"
#include "platform/WinApp.h"
#include "platform/WindowsConstants.h"

namespace {

MessageBoxHandler handler;

struct Answer {
    QMessageBox::StandardButton button;
    int id;
};

constexpr Answer kAnswers[] = {
    {QMessageBox::Ok, IDOK},
    {QMessageBox::Yes, IDYES},
    {QMessageBox::No, IDNO},
    {QMessageBox::Cancel, IDCANCEL},
};

QMessageBox::StandardButtons ButtonsOf(unsigned type) {
    switch (type & 0xF) {
        case MB_YESNO:
            return QMessageBox::Yes | QMessageBox::No;
        case MB_YESNOCANCEL:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const CWinApp* app = AfxGetApp();
    return app != nullptr && app->mainWindow != nullptr ? app->mainWindow->Widget() : nullptr;
}

// Closed without a button (its close box), a box answers as its Cancel, No or OK button.
int ShowBox(const std::string& text, unsigned type) {
    QMessageBox box(Owner());
    box.setWindowTitle(QString::fromStdString(AfxGetAppName()));
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(ButtonsOf(type));
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());  // text only
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const Answer& answer : kAnswers) {
        if (clicked != nullptr && clicked == box.button(answer.button)) return answer.id;
    }
    return (type & 0xF) == MB_YESNOCANCEL ? IDCANCEL : (type & 0xF) == MB_YESNO ? IDNO : IDOK;
}

}  // namespace

int AfxMessageBox(const std::string& text, unsigned type, unsigned) {
    if (handler) return handler(text, type);
    return ShowBox(text, type);
}

void SetMessageBoxHandlerForTesting(MessageBoxHandler replacement) {
    handler = std::move(replacement);
}
