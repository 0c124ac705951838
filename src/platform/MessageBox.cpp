/*
 * Opens message boxes that do not block and reports the answer through a callback. When a test
 * handler is set, the handler answers at once, but its answer still comes through a zero-delay
 * timer. Callers therefore see the answer arrive later from the event loop either way, and in both
 * cases owner is the context, which drops the answer if owner is destroyed first.
 */
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <utility>

namespace {

MessageBoxHandler handler;

// Covers a box closed by Escape or its title bar. Example: a Yes|No box closed that way answers
// No.
QMessageBox::StandardButton AnswerWithoutAButton(QMessageBox::StandardButtons buttons) {
    if (buttons.testFlag(QMessageBox::Cancel)) return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No)) return QMessageBox::No;
    return QMessageBox::Ok;
}

void OpenBox(QWidget* owner, const std::string& text, QMessageBox::StandardButtons buttons,
             MessageBoxAnswer answered) {
    auto* box = new QMessageBox(owner);
    // The box deletes itself once it is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(MessageBoxTitle());
    box->setTextFormat(Qt::PlainText);
    box->setText(QString::fromStdString(text));
    box->setIcon(QMessageBox::NoIcon);
    box->setStandardButtons(buttons);
    // Return answers with the first button, as on Windows when a box names no other: Yes, or OK.
    // Without it each style picks its own, and Return would save in one and cancel in another.
    box->setDefaultButton(buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    for (QAbstractButton* button : box->buttons()) button->setIcon(QIcon());  // text only
    QObject::connect(box, &QMessageBox::finished, owner, [box, buttons, answered] {
        QAbstractButton* clicked = box->clickedButton();
        // clickedButton is null when the box was closed without a button.
        answered(clicked == nullptr ? AnswerWithoutAButton(buttons) : box->standardButton(clicked));
    });
    // open() makes the box window-modal and returns at once, without a nested event loop.
    box->open();
}

}  // namespace

void OpenMessageBox(QWidget* owner, const std::string& text, QMessageBox::StandardButtons buttons,
                    MessageBoxAnswer answered) {
    if (!handler) {
        OpenBox(owner, text, buttons, std::move(answered));
        return;
    }
    const QMessageBox::StandardButton answer = handler(text, buttons);
    QTimer::singleShot(0, owner, [answered = std::move(answered), answer] { answered(answer); });
}

void SetMessageBoxHandlerForTesting(MessageBoxHandler replacement) {
    handler = std::move(replacement);
}

QString MessageBoxTitle() {
    QString name = QCoreApplication::applicationName();
    // Only the first letter is raised; an empty name stays empty.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}
