// The Monostable page driven through its real widgets on the offscreen platform: a design typed
// key by key, a unit picked from its list, and a pulse started and ended with the trigger button.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

// Each test starts on the window's second tab, the Monostable page, and lets the switch settle
// before typing.
class MonostablePageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        widget<QTabWidget>("SSTab1").setCurrentIndex(1);
        QApplication::processEvents();
    }

    std::string shown(const char* name) { return labelText(name).toStdString(); }

    // The texts of two lists and the slider's value, joined by "|", so that one comparison checks
    // the whole design.
    std::string circuit() {
        return widget<QComboBox>("Combo5").currentText().toStdString() + "|" +
               widget<QComboBox>("Combo4").currentText().toStdString() + "|" +
               std::to_string(widget<QScrollBar>("Slider3").value());
    }
};

TEST_F(MonostablePageTest, DesignsPerKeyAndPerPickedUnitThenRunsAPulseFromTheTriggerButton) {
    auto& onTime = widget<QLineEdit>("Text7");
    onTime.setFocus();
    // Each key redesigns at once: "1" gives 1 uF|1 M|909, and "12" gives 2.2 uF|10 M|496.
    typeInto(onTime, QStringLiteral("1"));
    EXPECT_EQ(circuit(), "1 uF|1 M|909");
    typeInto(onTime, QStringLiteral("2"));
    EXPECT_EQ(circuit(), "2.2 uF|10 M|496");
    // Picking a unit redesigns too: mS gives 1 uF|100 K|109, and Secs brings back the 12-second
    // design.
    pickFromList("Combo11", QStringLiteral("mS"));
    EXPECT_EQ(circuit(), "1 uF|100 K|109");
    pickFromList("Combo11", QStringLiteral("Secs"));
    EXPECT_EQ(circuit(), "2.2 uF|10 M|496");
    EXPECT_EQ(shown("Label67"), " ");

    tick("Timer2");
    // One tick refreshes the display labels, which then read 12 and Secs.
    EXPECT_EQ(shown("Label58") + shown("Label57"), "12Secs");
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);

    auto& trigger = widget<QPushButton>("Command1");
    // The pulse starts on the press, not on the release: the picture is 2 while the button is
    // still down.
    mouse(trigger, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 2);
    mouse(trigger, QEvent::MouseButtonRelease, Qt::LeftButton);
    // Thirty ticks come to three seconds, so each tick counts a tenth of a second.
    for (int i = 0; i < 30; ++i) tick("Timer2");
    // Three of 12.0032 seconds.
    EXPECT_DOUBLE_EQ(widget<LevelBar>("Bar2").level(), 100 * (3 / 12.0032));
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 2);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUORVEL_SHOT_DIR)));
    EXPECT_TRUE(window_->grab().save(QStringLiteral(QUORVEL_SHOT_DIR "/monostable-mid-pulse.png")));

    // With 91 more ticks the total is 121, or 12.1 seconds, just past the 12.0032-second pulse.
    for (int i = 0; i < 91; ++i) tick("Timer2");
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);
    EXPECT_EQ(widget<LevelBar>("Bar2").level(), 0);
}

TEST_F(MonostablePageTest, AKeyPressOnTheTriggerStartsNothing) {
    widget<QScrollBar>("Slider3").setValue(600);
    tick("Timer2");
    auto& trigger = widget<QPushButton>("Command1");
    trigger.setFocus();
    // The space key reaches the focused button as real key events, and the page still stays OFF.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&trigger, &press);
    QApplication::sendEvent(&trigger, &release);
    EXPECT_EQ(window_->form().text("Label19"), "OFF");
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);
}

}  // namespace
}  // namespace quorvel::ui
