/*
 * Drives the potentiometer helpers on a bare window that holds only the controls of the astable Ra
 * pot. showShownResistance is checked for the unit label, the hidden label and the box it writes,
 * and for the order of those writes. showPotPicture is checked for which values change the image,
 * and the pot tables for the controls and minimums each pot names.
 */
#include "app/potentiometer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/window.h"
#include "astable/recalc.h"
#include "monostable/recalc.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

// Just the controls of the astable Ra potentiometer.
class PotControlsTest : public ::testing::Test {
protected:
    // Declared before w so that the table exists when the Window is built from it; the Window
    // keeps pointers into these rows, so the vector must outlive it.
    std::vector<ControlSpec> design{
        row("Combo2", ControlKind::ComboBox, "Combo2"),
        row("Slider1", ControlKind::ScrollBar),
        row("Image1", ControlKind::Image),
        row("Text1", ControlKind::TextBox, "0"),
        row("Label16", ControlKind::Label, "K"),
        row("Label14", ControlKind::Label, "0"),
        row("Label44", ControlKind::Label, "Ra >= 5K"),
    };
    Window w{design};
};

TEST_F(PotControlsTest, ShownResistanceGoesToUnitLabelHiddenLabelAndBox) {
    struct Case {
        double shownK;
        std::string text;
        std::string unit;
    };
    // Past 999.9 K the unit turns to M: 1565.1 K becomes 1.5651 M, which is shown as 1.56.
    const Case cases[] = {
        {4.9, "4.9", "K"},
        {1565.1, "1.56", "M"},
        {999.9, "999.9", "K"},
        {0, "0", "K"},
    };
    for (const auto& c : cases) {
        showShownResistance(w, astable::kRaPot, c.shownK);
        EXPECT_EQ(w.text("Label16"), c.unit) << c.shownK;
        EXPECT_EQ(w.text("Label14"), c.text) << c.shownK;
        EXPECT_EQ(w.text("Text1"), c.text) << c.shownK;
    }
}

// The box is written last: anything its write sets off already sees the new unit and value.
TEST_F(PotControlsTest, BoxIsWrittenAfterTheLabels) {
    // Filled by the box's Change handler, so they hold the labels as they stood at the moment the
    // box was written.
    std::string unitSeen, shownSeen;
    w.on("Text1", Event::Change, [&] {
        unitSeen = w.text("Label16");
        shownSeen = w.text("Label14");
    });
    showShownResistance(w, astable::kRaPot, 2200);
    EXPECT_EQ(unitSeen, "M");
    EXPECT_EQ(shownSeen, "2.2");
}

TEST_F(PotControlsTest, PictureFollowsOnlyTheListValues) {
    showPotPicture(w, "Image1", 2200);
    EXPECT_EQ(w.picture("Image1"), 2200);
    showPotPicture(w, "Image1", 3);
    EXPECT_EQ(w.picture("Image1"), 2200);
    showPotPicture(w, "Image1", 47);
    EXPECT_EQ(w.picture("Image1"), 47);
}

TEST(PotControlsTable, EachPotentiometerNamesItsOwnControls) {
    EXPECT_EQ(astable::kRbPot.list, "Combo3");
    EXPECT_EQ(astable::kRbPot.warningText, "Rb >= 3K");
    EXPECT_EQ(astable::kRbPot.minimumK, 3);
    EXPECT_EQ(monostable::kPot.wiper, "Slider3");
    EXPECT_EQ(monostable::kPot.warningLabel, "Label46");
    EXPECT_EQ(monostable::kPot.warningText, "Ra >= 5K");
}

}  // namespace
}  // namespace quorvel
