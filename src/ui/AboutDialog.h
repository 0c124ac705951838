#pragma once

#include <QDialog>

#include "platform/TemplateLayout.h"

// The help window: the rules of the game and notes on the program, one line per list entry.
class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // The window's controls by their template ids.
    const TemplateControls& controls() const { return controls_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TemplateControls controls_;
};
