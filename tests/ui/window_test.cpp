// The Qt window driven through its real widgets, as a person would, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <cmath>
#include <iterator>
#include <utility>

#include "app/ui/image_box.h"
#include "app/ui/level_bar.h"
#include "app/ui/picture_box.h"
#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

TEST_F(WindowTest, HasItsCaptionAndAFixedSizeWithoutMaximise) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Quorvel  (Version 4.1)"));
    // 7635 x 6630 twips at 15 twips a pixel.
    EXPECT_EQ(window_->minimumSize(), QSize(509, 442));
    EXPECT_EQ(window_->maximumSize(), QSize(509, 442));
    EXPECT_FALSE(window_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window_->windowIcon().pixmap(32, 32).isNull());
}

TEST_F(WindowTest, OpensOnTheVoltagePageAfterTheLoadStep) {
    auto& tabs = widget<QTabWidget>("SSTab1");
    EXPECT_EQ(tabs.tabText(tabs.currentIndex()), QStringLiteral("Voltage"));
    EXPECT_TRUE(widget<QLabel>("Label71").isVisibleTo(window_.get()));
    // The load step has run: the supply list holds "12", where the design says "Combo12".
    EXPECT_EQ(widget<QComboBox>("Combo12").currentText(), QStringLiteral("12"));
    EXPECT_EQ(labelText("Label71"), QStringLiteral("16"));
}

TEST_F(WindowTest, PickingASupplyShowsItsRMax) {
    pickFromList("Combo12", QStringLiteral("5"));
    EXPECT_EQ(window_->form().text("Combo12"), "5");
    EXPECT_EQ(labelText("Label71"), QStringLiteral(" 6.66"));
    EXPECT_EQ(labelText("Label93"), QStringLiteral("5 V"));
    EXPECT_EQ(labelText("Label94"), QStringLiteral("5 V"));
}

TEST_F(WindowTest, TickingCmosShowsItsRMaxAndCaptions) {
    widget<QCheckBox>("cmos").click();
    EXPECT_EQ(window_->form().value("cmos"), 1);
    EXPECT_EQ(labelText("Label71"), QStringLiteral(" 20+"));
    EXPECT_EQ(labelText("Label102"), QStringLiteral("CMOS"));
    EXPECT_EQ(labelText("Label103"), QStringLiteral("CMOS"));

    widget<QCheckBox>("cmos").click();
    EXPECT_FALSE(widget<QCheckBox>("cmos").isChecked());
    EXPECT_EQ(labelText("Label71"), QStringLiteral(" 16"));
    EXPECT_EQ(labelText("Label102"), QStringLiteral(" "));
}

TEST_F(WindowTest, TypedSupplyCountsOnlyAtTheNextToggle) {
    auto& combo = widget<QComboBox>("Combo12");
    combo.lineEdit()->selectAll();
    typeInto(*combo.lineEdit(), QStringLiteral("9"));
    EXPECT_EQ(window_->form().text("Combo12"), "9");
    EXPECT_EQ(labelText("Label71"), QStringLiteral("16"));

    widget<QCheckBox>("cmos").click();
    widget<QCheckBox>("cmos").click();
    EXPECT_EQ(labelText("Label71"), QStringLiteral(" 12"));
    EXPECT_EQ(labelText("Label93"), QStringLiteral("9 V"));
}

TEST_F(WindowTest, TypingKeepsItsPlaceWhileTheWindowRefreshes) {
    // Each keystroke runs the frequency design and a refresh; a refresh that reset the text or
    // the cursor would scramble the digits. The last digit goes in first and the others before
    // it: a caret left at the end of the text would hide a refresh that sends it there.
    auto& box = widget<QLineEdit>("Text6");
    box.setFocus();
    typeInto(box, QStringLiteral("0"));
    box.setCursorPosition(0);
    typeInto(box, QStringLiteral("25"));
    EXPECT_EQ(box.text(), QStringLiteral("250"));
    EXPECT_EQ(box.cursorPosition(), 2);
    EXPECT_EQ(window_->form().text("Text6"), "250");
}

TEST_F(WindowTest, DraggingAWiperFollowsTheThumbAndArrowsMoveItByOne) {
    auto& slider = widget<QScrollBar>("Slider1");
    slider.setSliderDown(true);
    slider.setSliderPosition(500);
    // Still held: the Ra box follows the thumb during the drag.
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QStringLiteral("50"));
    slider.setSliderDown(false);
    EXPECT_EQ(window_->form().value("Slider1"), 500);

    slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(window_->form().value("Slider1"), 501);
    slider.triggerAction(QAbstractSlider::SliderPageStepSub);
    EXPECT_EQ(window_->form().value("Slider1"), 491);
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QStringLiteral("49.1"));
}

// Dragging both wipers through their thumbs, then the next tick shows the times of the page.
TEST_F(WindowTest, DraggingBothWipersShowsTheAstableTimesAtTheNextTick) {
    auto& tabs = widget<QTabWidget>("SSTab1");
    tabs.setCurrentIndex(0);
    for (const auto& [name, to] : {std::pair{"Slider1", 65}, std::pair{"Slider2", 35}}) {
        auto& slider = widget<QScrollBar>(name);
        slider.setSliderDown(true);
        for (int at = 0; at <= to; at += 5) slider.setSliderPosition(at);
        slider.setSliderDown(false);
    }
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QStringLiteral("6.5"));
    EXPECT_EQ(widget<QLineEdit>("Text2").text(), QStringLiteral("3.5"));
    EXPECT_EQ(labelText("Label44"), QStringLiteral(" "));
    EXPECT_EQ(labelText("Label45"), QStringLiteral(" "));
    // Nothing is shown until the display's tick.
    EXPECT_EQ(labelText("Label51"), QStringLiteral(" "));

    tick("Timer1");
    const std::pair<const char*, const char*> readOuts[] = {
        {"Label51", "6.92"},  {"Label53", "mS"}, {"Label52", "2.42"},   {"Label54", "mS"},
        {"Label47", "74.09"}, {"Label55", "%"},  {"Label50", "107.07"}, {"Label56", "Hz"},
    };
    for (const auto& [name, text] : readOuts) EXPECT_EQ(labelText(name), QString(text)) << name;
    // Too fast to flash: the LED stays dark and the still yellow trace stands on the scope.
    EXPECT_EQ(widget<ImageBox>("Image4").picture(), 3);
    EXPECT_EQ(widget<PictureBox>("Picture5").lines().size(), 20u);

    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUORVEL_SHOT_DIR)));
    EXPECT_TRUE(window_->grab().save(QStringLiteral(QUORVEL_SHOT_DIR "/astable-running.png")));
}

TEST_F(WindowTest, TicksBringTheLiveDisplayIntoEveryWidget) {
    // Both times above half a second: LED, pin-6 bar, read-outs and the sliding scope all move.
    widget<QScrollBar>("Slider1").setValue(1000);
    widget<QScrollBar>("Slider2").setValue(1000);
    auto& capacitor = widget<QComboBox>("Combo1");
    capacitor.lineEdit()->selectAll();
    typeInto(*capacitor.lineEdit(), QStringLiteral("10 uF"));

    bool fractionShown = false;
    for (int i = 0; i < 12; ++i) {
        for (const char* timer : {"Timer1", "Timer2", "Timer3"}) tick(timer);
        const double level = widget<LevelBar>("Bar1").level();
        fractionShown = fractionShown || level != std::floor(level);
        expectWidgetsShowTheControls();
    }
    EXPECT_TRUE(fractionShown) << "the pin-6 bar shows only whole levels";
    EXPECT_FALSE(widget<PictureBox>("Picture5").lines().empty());
    EXPECT_NE(widget<ImageBox>("Image4").picture(), 0);
    EXPECT_EQ(labelText("Label53"), QStringLiteral("Secs"));
}

TEST_F(WindowTest, AnyMouseButtonPressesTheTrigger) {
    widget<QScrollBar>("Slider3").setValue(600);
    auto& trigger = widget<QPushButton>("Command1");
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::LeftButton}) {
        mouse(trigger, QEvent::MouseButtonPress, button);
        // The LED lights at the press itself, before any tick.
        EXPECT_EQ(widget<ImageBox>("Image5").picture(), 2) << button;
        EXPECT_EQ(window_->form().text("Label25"), "1") << button;
        mouse(trigger, QEvent::MouseButtonRelease, button);
        EXPECT_EQ(window_->form().text("Label25"), "0") << button;
    }
}

TEST_F(WindowTest, EachPrintClickAsksOnceToPrint) {
    int expected = 0;
    for (const char* name : {"Picture6", "Label63", "Label62"}) {
        clickOn(*window_->controlWidget(name));
        // The request is carried out once the click's handler has finished.
        QApplication::processEvents();
        ++expected;
        EXPECT_EQ(printed_, expected) << name;
        EXPECT_EQ(window_->form().printRequests(), expected) << name;
    }
}

TEST_F(WindowTest, ChangingTheTabFollowsInTheWindowAndLeavesAPictureOfEachPage) {
    auto& tabs = widget<QTabWidget>("SSTab1");
    // The pages by caption: the walk below goes only over the pages the widget has, so one it
    // lacks would be neither visited nor pictured.
    const char* const captions[] = {"Astable", "Monostable", "Voltage", "Help", "About"};
    ASSERT_EQ(tabs.count(), static_cast<int>(std::size(captions)));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUORVEL_SHOT_DIR)));
    for (int page = 0; page < tabs.count(); ++page) {
        EXPECT_EQ(tabs.tabText(page), QString::fromLatin1(captions[page]));
        tabs.setCurrentIndex(page);
        QApplication::processEvents();
        EXPECT_EQ(window_->form().tab("SSTab1"), page);
        const QString file = QStringLiteral(QUORVEL_SHOT_DIR "/page-%1-%2.png")
                                 .arg(page)
                                 .arg(tabs.tabText(page).toLower());
        EXPECT_TRUE(window_->grab().save(file)) << file.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::ui
