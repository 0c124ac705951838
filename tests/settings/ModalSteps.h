#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <utility>

#include "platform/Dialog.h"
#include "platform/WindowsConstants.h"

// Plays `steps` on every modal dialog of class Dialog once it is up, as a person would, and
// counts the openings. A dialog that the steps leave open fails the test and is cancelled, so
// that no test waits for a person.
template <class Dialog>
class ModalSteps {
  public:
    explicit ModalSteps(std::function<void(Dialog&)> steps) : steps_(std::move(steps)) {
        CDialog::SetModalHookForTesting([this](CDialog& shown) { Run(shown); });
    }
    ~ModalSteps() { CDialog::SetModalHookForTesting(nullptr); }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    int Openings() const { return openings_; }

  private:
    void Run(CDialog& shown) {
        ++openings_;
        if (auto* dialog = dynamic_cast<Dialog*>(&shown)) {
            steps_(*dialog);
        } else {
            ADD_FAILURE() << "unexpected dialog: " << shown.Template().caption;
        }
        if (shown.Widget()->isVisible()) {
            ADD_FAILURE() << "the steps left " << shown.Template().caption << " open";
            shown.EndDialog(IDCANCEL);
        }
    }

    std::function<void(Dialog&)> steps_;
    int openings_ = 0;
};
