#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <cstdlib>
#include <functional>
#include <string>

#include "ModalSteps.h"
#include "ScriptedMessageBoxes.h"
#include "WidgetReading.h"
#include "platform/DialogUnits.h"
#include "resources/AboutDialogTemplate.h"
#include "resources/OptionsDialogTemplate.h"
#include "ui/AboutDialog.h"
#include "ui/OptionsDialog.h"

// The help and options windows as they look on screen. The test runs once as it is and again
// under QT_SCALE_FACTOR 1.5 and 2 (see CMakeLists.txt): the layout must hold at each scale.
namespace {

template <class Dialog>
void WhileShown(Dialog& dialog, const std::function<void(Dialog&)>& look) {
    ScriptedMessageBoxes boxes;
    ModalSteps<Dialog> person([&](Dialog& shown) {
        look(shown);
        shown.reject();
    });
    dialog.open();
    ASSERT_TRUE(person.WaitForOpenings(1));
}

// A picture of the window as drawn, in device pixels, read in the window's own coordinates.
class Picture {
  public:
    explicit Picture(QWidget* window)
        : image_(window->grab().toImage()),
          scale_(image_.devicePixelRatio()),
          background_(window->palette().color(QPalette::Window)) {}

    // Something is drawn at this device pixel: it stands out from the window's background.
    bool Ink(int x, int y) const {
        const QColor pixel = image_.pixelColor(x, y);
        return std::abs(pixel.red() - background_.red()) +
                   std::abs(pixel.green() - background_.green()) +
                   std::abs(pixel.blue() - background_.blue()) >
               60;
    }
    int Device(int logical) const { return static_cast<int>(logical * scale_); }

    // The first device row from the top of `area` with ink in the device column `x`; -1: none.
    int FirstInkDown(int x, const QRect& area) const {
        for (int y = Device(area.top()); y < Device(area.bottom()); ++y) {
            if (Ink(x, y)) return y;
        }
        return -1;
    }

    // The device rows with ink in the given device columns of `area`: [first, last].
    std::pair<int, int> InkRows(int left, int right, const QRect& area) const {
        std::pair<int, int> rows{-1, -1};
        for (int y = Device(area.top()); y < Device(area.bottom()); ++y) {
            for (int x = left; x < right; ++x) {
                if (!Ink(x, y)) continue;
                if (rows.first < 0) rows.first = y;
                rows.second = y;
                break;
            }
        }
        return rows;
    }

  private:
    QImage image_;
    double scale_;
    QColor background_;
};

QWidget* GroupBoxTitled(QDialog& dialog, const char* title) {
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
        if (child->inherits("QGroupBox") && child->property("title").toString() == title)
            return child;
    }
    return nullptr;
}

TEST(WindowLayoutTest, RunsAtTheScaleAskedFor) {
    AboutDialog about;
    WhileShown<AboutDialog>(about, [](AboutDialog& shown) {
        const char* asked = std::getenv("QT_SCALE_FACTOR");
        EXPECT_DOUBLE_EQ(asked != nullptr ? std::atof(asked) : 1.0, shown.devicePixelRatioF());
    });
}

// The list ends above Close, and every line can be read to its end: scrolled to, and sideways
// where the stand-in font makes it wider than the list.
TEST(WindowLayoutTest, HelpListEndsAboveCloseAndEveryLineReadsWhole) {
    AboutDialog about;
    WhileShown<AboutDialog>(about, [](AboutDialog& shown) {
        QListWidget* list = shown.controls().helpList;
        const QRect close = shown.controls().close->geometry();
        EXPECT_LT(list->geometry().bottom(), close.top());
        ASSERT_GT(list->count(), 43) << "the 43 lines and the keys";
        const QRect viewport = list->viewport()->rect();
        const int sideways = list->horizontalScrollBar()->maximum();
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem* line = list->item(row);
            list->scrollToItem(line);
            const QRect place = list->visualItemRect(line);
            EXPECT_TRUE(viewport.contains(QRect(viewport.left(), place.top(), 1, place.height())))
                << "line " << row + 1 << " cannot be scrolled into view";
            const int textWidth = list->fontMetrics().horizontalAdvance(line->text());
            EXPECT_GE(place.width(), textWidth) << "line " << row + 1;
            EXPECT_LE(place.left() + textWidth, viewport.width() + sideways) << "line " << row + 1;
        }
    });
}

// As on Windows, each title sits on its frame's top line, which runs through its middle, and
// the controls below the title stay clear of the line.
TEST(WindowLayoutTest, GroupTitlesSitOnTheirFramesClearOfTheControlsInside) {
    OptionsDialog options{Settings{}};
    WhileShown<OptionsDialog>(options, [&](OptionsDialog& shown) {
        struct Group {
            const char* title;
            const QWidget* firstControl;
        };
        const OptionsDialogControls& controls = shown.controls();
        const Group groups[] = {{"Top Player", controls.topHuman},
                                {"Bottom Player", controls.bottomHuman},
                                {"Computer Strength", controls.autoAdjust}};
        const Picture picture(&shown);
        const int gap = BaseUnitsOf(shown.font()).y / 4;  // two dialog units
        for (const Group& group : groups) {
            QWidget* box = GroupBoxTitled(shown, group.title);
            ASSERT_NE(nullptr, box) << group.title;
            const QRect frame = box->geometry();
            const QWidget* first = group.firstControl;
            const QRect inside(first->mapTo(&shown, QPoint(0, 0)), first->size());
            const int topLine = picture.FirstInkDown(picture.Device(frame.left() + 4), frame);
            ASSERT_GE(topLine, 0) << group.title;
            const int titleLeft = picture.Device(frame.left() + 10);
            const auto [titleTop, titleBottom] = picture.InkRows(
                titleLeft, titleLeft + picture.Device(20),
                QRect(frame.left(), frame.top(), frame.width(), inside.top() - frame.top()));
            EXPECT_LT(titleTop, topLine) << group.title << ": the title stands on the line";
            EXPECT_GT(titleBottom, topLine) << group.title << ": the title stands on the line";
            EXPECT_LE(topLine + picture.Device(gap), picture.Device(inside.top()))
                << group.title << ": the line runs into " << inside.top();
            EXPECT_GE(inside.left() - frame.left(), gap) << group.title;
        }
    });
}

// Where the delay edit leaves too little room, the animation box narrows its letters but keeps
// the height of the check boxes above it.
TEST(WindowLayoutTest, AnimationCheckBoxTextIsTheSizeOfItsNeighbours) {
    OptionsDialog options{Settings{}};
    WhileShown<OptionsDialog>(options, [&](OptionsDialog& shown) {
        const OptionsDialogControls& controls = shown.controls();
        const QCheckBox* animation = controls.animate;
        EXPECT_TRUE(ShowsWholeText(animation));
        EXPECT_LT(animation->geometry().right(), controls.delayEdit->geometry().left());
        for (const QCheckBox* neighbour :
             {controls.takeStealer, controls.skipOpponent, controls.switchFirst}) {
            const QFont font = neighbour->font();
            const std::string name = neighbour->text().toStdString();
            EXPECT_EQ(font.pointSizeF(), animation->font().pointSizeF()) << name;
            EXPECT_EQ(QFontMetrics(font).height(), animation->fontMetrics().height()) << name;
        }
    });
}

}  // namespace
