#pragma once

#include <QDialog>

#include "resources/AboutDialogTemplate.h"

// The help window: the rules of the game and notes on the program, one line per list entry.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    const AboutDialogControls& controls() const { return controls_; }
    // The list scrolled to the keys, which it holds last, with the focus there.
    void ShowTheKeys();

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void TellCurrentLine();

    AboutDialogControls controls_;
    bool tellLineOnActivation_ = false;  // the keys are shown and the window not yet active
};
