#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <utility>

namespace {

MessageBoxHandler handler;

QWidget* Owner() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

QMessageBox::StandardButton AnswerWithoutAButton(QMessageBox::StandardButtons buttons) {
    if (buttons.testFlag(QMessageBox::Cancel)) return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No)) return QMessageBox::No;
    return QMessageBox::Ok;
}

QMessageBox::StandardButton ShowBox(const std::string& text, QMessageBox::StandardButtons buttons) {
    QMessageBox box(Owner());
    box.setWindowTitle(MessageBoxTitle());
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromStdString(text));
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(buttons);
    // Return answers with the first button, as on Windows when a box names no other: Yes, or OK.
    // Without it each style picks its own, and Return would save in one and cancel in another.
    box.setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());  // text only
    box.exec();
    if (box.clickedButton() == nullptr) return AnswerWithoutAButton(buttons);
    return box.standardButton(box.clickedButton());
}

}  // namespace

QMessageBox::StandardButton ShowMessageBox(const std::string& text,
                                           QMessageBox::StandardButtons buttons) {
    if (handler) return handler(text, buttons);
    return ShowBox(text, buttons);
}

void SetMessageBoxHandlerForTesting(MessageBoxHandler replacement) {
    handler = std::move(replacement);
}

QString MessageBoxTitle() {
    QString name = QCoreApplication::applicationName();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}
