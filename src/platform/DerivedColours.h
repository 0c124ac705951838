#pragma once

#include <QObject>
#include <QPalette>
#include <vector>

class QWidget;

// The colours a window works out from its palette rather than taking them as they are: greyed
// text readable on every face, and the pressed look of its buttons. They are worked out when the
// window is laid out and again whenever its palette changes, whether the desktop's theme changed
// while the game runs (light to dark, say) or the window was given a palette of its own, so that
// no colour chosen for one palette stays behind in another. The group boxes' frame needs nothing
// here: its colour is worked out each time it is drawn.
//
// The controls, the window's children and the radio buttons its group boxes hold, keep no palette
// of their own but the pressed look: they take the window's. qt6ct gives every widget the theme's
// palette as well, after it changed the application's; that change reaches the window last and
// gives the controls the window's back.
class DerivedColours : public QObject {
  public:
    // Gives `window`, whose controls exist, its colours and keeps them in step with its palette;
    // the window owns it.
    explicit DerivedColours(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DeriveWindowColours();
    void DeriveControlColours();
    std::vector<QWidget*> Controls() const;

    QWidget* window_;
    // The roles given to the window itself, before the colours worked out here; every other role
    // comes from the desktop's palette.
    QPalette given_;
    QPalette derived_;  // what the window was last given here
};
