#pragma once

#include <QGroupBox>

// A group box drawn as on Windows: the frame's top line runs half a line of text below the top
// of the box, through the middle of the title, which breaks it; without a title the line stays
// where it would be. Labels that end where a box begins, and controls placed below its title in
// dialog units, then stay clear of the line.
//
// The frame is drawn in whole device pixels inside the box, so that no side falls between two
// pixels or outside the box at a fractional scale.
class GroupBox : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
