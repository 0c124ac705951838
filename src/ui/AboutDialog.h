#pragma once

#include <QDialog>

#include "platform/TemplateLayout.h"

// The help window: the rules of the game and notes on the program, one line per list entry.
class AboutDialog : public QDialog {
  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The window's controls by their template ids.
    const TemplateControls& controls() const { return controls_; }
    // The list scrolled to the keys, which it holds last, with the focus there.
    void ShowTheKeys();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TemplateControls controls_;
};
