// The view follows only the controls a handler changed: a tick brings the widgets it changed up
// to date, on shown and hidden pages alike, and leaves every other widget alone.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>

#include "app/ui/picture_box.h"
#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

using RefreshTest = WindowTest;

// Nothing a tick does reaches the supply page's R max read-out, and a label sends nothing back,
// so text put straight into it shows whether a tick refreshed it anyway.
TEST_F(RefreshTest, ATickRefreshesTheWidgetsItChangedAndNoOther) {
    auto& untouched = widget<QLabel>("Label71");
    auto& mark = widget<QLabel>("Label97");  // the help page's blinking "!", on a page not shown
    untouched.setText(QStringLiteral("altered"));
    mark.setText(QStringLiteral("altered"));

    // Ticks until the mark shows, the first tick that changes it.
    const std::string markBefore = window_->form().text("Label97");
    for (int i = 0; i < 10 && window_->form().text("Label97") == markBefore; ++i) tick("Timer3");

    ASSERT_NE(window_->form().text("Label97"), markBefore);
    EXPECT_EQ(mark.text(), QString::fromStdString(window_->form().text("Label97")));
    EXPECT_EQ(untouched.text(), QStringLiteral("altered"));
    EXPECT_EQ(window_->form().text("Label71"), "16");
}

// The Astable page left running with a moving scope while another page is shown: when it comes
// back, the scope and every read-out show the last tick, not the one before the page was left.
TEST_F(RefreshTest, APageNotShownIsUpToDateWhenItIsShownAgain) {
    runAstable();
    tick("Timer1");
    const std::vector<ScopeLine> leftWith = window_->form().drawing("Picture5");

    widget<QTabWidget>("SSTab1").setCurrentIndex(2);
    for (int i = 0; i < 7; ++i) {
        tick("Timer1");
        tick("Timer2");
        tick("Timer3");
    }
    ASSERT_NE(window_->form().drawing("Picture5"), leftWith);
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    EXPECT_EQ(widget<PictureBox>("Picture5").lines(), window_->form().drawing("Picture5"));
    expectWidgetsShowTheControls();
}

}  // namespace
}  // namespace quorvel::ui
