#pragma once

#include <string>
#include <vector>

#include "platform/ControlSlot.h"

// A dialog described as data, as a resource editor would store it. Positions and sizes are in
// dialog units, which follow the dialog font (see DialogUnits.h).
enum class ControlKind {
    PushButton,
    DefaultPushButton,
    FlatPushButton,  // no frame, transparent background (the stores)
    CheckBox,        // automatic check box
    RadioButton,     // its group is the dialog's business
    Edit,
    ComboBox,       // drop-down list with an edit field
    ListBox,        // borderless, several lines selectable, its vertical scroll bar always shown
    Label,          // left-aligned static text
    CenteredLabel,  // centred static text
    GroupBox,
};

// Style bits of a control; they combine with |.
enum ControlStyle : unsigned {
    kNoStyle = 0,
    kHidden = 1u << 0,   // not visible when the dialog is created
    kTabStop = 1u << 1,  // reachable with the Tab key
    kSorted = 1u << 2,   // a combo box keeps its items sorted
};

struct ControlTemplate {
    ControlSlot slot;  // none for a control the window never reaches
    ControlKind kind;
    std::string text;
    int x, y, width, height;
    unsigned style = kNoStyle;
    std::vector<std::string> items = {};  // initial items of a combo box
    // The edit or combo box whose name for screen readers is this label's or check box's text; a
    // label also becomes its buddy. None for none.
    ControlSlot buddy = {};
};

struct DialogTemplate {
    std::string caption;
    std::string fontName;
    int fontPointSize;
    int width, height;
    bool minimizeBox;
    std::vector<ControlTemplate> controls;  // in tab order
};
