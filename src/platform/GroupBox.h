#pragma once

#include <QGroupBox>

// A group box drawn as on Windows: the frame's top line runs through the middle of the title,
// which breaks it. Controls placed below the title in dialog units then stay clear of the line,
// where a title set above the frame would push the line down onto them.
class GroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
