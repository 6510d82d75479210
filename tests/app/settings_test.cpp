/*
 * Checks, on a window of two controls, that readRMax reads the leading number of the Label71
 * caption whatever surrounds it, and that readIcVariant reports Cmos while the cmos box is set and
 * Bipolar when it is cleared.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/window.h"
#include "tests/app/control_rows.h"

namespace quorvel {
namespace {

using fixture::row;

class SettingsTest : public ::testing::Test {
protected:
    std::vector<ControlSpec> design{
        row("Label71", ControlKind::Label, "16"),
        row("cmos", ControlKind::CheckBox),
    };
    Window w{design};
};

TEST_F(SettingsTest, RMaxIsTheCaptionsLeadingNumber) {
    // Leading blanks are skipped, a trailing + is ignored, and an empty caption reads 0.
    const std::pair<std::string, double> cases[] = {
        {"16", 16}, {" 6.66", 6.66}, {" 20+", 20}, {"-6.67", -6.67}, {" 0", 0}, {"", 0},
    };
    for (const auto& [caption, rMax] : cases) {
        w.setText("Label71", caption);
        EXPECT_EQ(readRMax(w), rMax) << '"' << caption << '"';
    }
}

TEST_F(SettingsTest, VariantFollowsTheCheckBox) {
    EXPECT_EQ(readIcVariant(w), IcVariant::Bipolar);
    w.setValue("cmos", 1);
    EXPECT_EQ(readIcVariant(w), IcVariant::Cmos);
    w.setValue("cmos", 0);
    EXPECT_EQ(readIcVariant(w), IcVariant::Bipolar);
}

}  // namespace
}  // namespace quorvel
