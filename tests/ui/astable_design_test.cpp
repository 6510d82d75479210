// The Astable page's designs driven through the real widgets, on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

class AstableDesignTest : public WindowTest {
protected:
    // Replaces the box's text key by key, as a person selects it and types over it.
    void typeOver(const char* name, const QString& text) {
        auto& box = widget<QLineEdit>(name);
        box.setFocus();
        // Selecting everything first makes the typed keys replace the box's text instead of adding
        // to it.
        box.selectAll();
        typeInto(box, text);
    }

    // Reads as "capacitor | Ra list and its wiper | Rb list and its wiper"; for example, "2.2 pF |
    // 100 K 52 | 100 K 657" means Combo1 shows 2.2 pF, Combo2 shows 100 K with Slider1 at 52, and
    // Combo3 shows 100 K with Slider2 at 657.
    QString design() {
        return widget<QComboBox>("Combo1").currentText() + " | " +
               widget<QComboBox>("Combo2").currentText() + " " +
               QString::number(widget<QScrollBar>("Slider1").value()) + " | " +
               widget<QComboBox>("Combo3").currentText() + " " +
               QString::number(widget<QScrollBar>("Slider2").value());
    }
};

TEST_F(AstableDesignTest, AFrequencyAndDutyTypedIntoTheBoxesPutTheirDesignOnThePage) {
    // The unit is picked before the numbers are typed, so that 4.8 reads as 4.8 MHz.
    pickFromList("Combo7", QStringLiteral("MHz"));
    typeOver("Text8", QStringLiteral("51.9"));
    typeOver("Text6", QStringLiteral("4.8"));
    EXPECT_EQ(design(), QStringLiteral("2.2 pF | 100 K 52 | 100 K 657"));
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QStringLiteral("5.2"));
    EXPECT_EQ(widget<QLineEdit>("Text2").text(), QStringLiteral("65.7"));
    EXPECT_EQ(widget<QLabel>("Label73").text(), QStringLiteral(" "));
    // Label56 is checked only after a tick of Timer1.
    tick("Timer1");
    EXPECT_EQ(widget<QLabel>("Label56").text(), QStringLiteral("MHz"));

    // A duty the IC cannot reach at this frequency invites a click, which adjusts it.
    typeOver("Text8", QStringLiteral("53"));
    // Typing 53 in place of 51.9 makes Label73 offer an adjustment.
    EXPECT_TRUE(widget<QLabel>("Label73").text().contains(QStringLiteral("Click Here To Adjust")));
    clickOn(widget<QLabel>("Label73"));
    // The click writes the duty back to 51.9, the value the first design reached at this
    // frequency.
    EXPECT_EQ(widget<QLineEdit>("Text8").text(), QStringLiteral("51.9"));
    EXPECT_EQ(widget<QLabel>("Label73").text(), QStringLiteral(" "));
}

TEST_F(AstableDesignTest, APickFromTheCapacitorListWithHoldOutputTickedKeepsTheTimes) {
    // The wipers are set and Check1 is ticked before the pick, so the pick happens while Hold
    // Output is on.
    widget<QScrollBar>("Slider1").setValue(1000);
    widget<QScrollBar>("Slider2").setValue(500);
    widget<QCheckBox>("Check1").click();
    pickFromList("Combo1", QStringLiteral("2.2 uF"));
    // Under the hold, the wipers move from 1000 and 500 to 455 and 227 for the new capacitor.
    EXPECT_EQ(design(), QStringLiteral("2.2 uF | 100 K 455 | 100 K 227"));
    EXPECT_TRUE(widget<QCheckBox>("Check1").isChecked());
    EXPECT_EQ(widget<QLabel>("Label27").text(), QStringLiteral(" "));

    // "Smallest" takes the times now shown.
    tick("Timer1");
    // Command2 runs only after Timer1 has ticked, and its result is read after pending events are
    // handled.
    widget<QPushButton>("Command2").click();
    QApplication::processEvents();
    EXPECT_EQ(widget<QComboBox>("Combo1").currentText(), QStringLiteral("22 nF"));
}

TEST_F(AstableDesignTest, OnAndOffTimesTypedIntoTheBoxesPutTheirDesignOnThePage) {
    pickFromList("Combo9", QStringLiteral("mS"));
    pickFromList("Combo10", QStringLiteral("mS"));
    typeOver("Text4", QStringLiteral("10"));
    typeOver("Text5", QStringLiteral("5"));
    EXPECT_EQ(design(), QStringLiteral("1 uF | 100 K 72 | 100 K 72"));
    // Slider1 is moved away from its designed 72, and clicking Label69 then sets it back to 72.
    widget<QScrollBar>("Slider1").setValue(300);
    clickOn(widget<QLabel>("Label69"));
    EXPECT_EQ(widget<QScrollBar>("Slider1").value(), 72);
}

}  // namespace
}  // namespace quorvel::ui
