/*
 * Builds the Voltage page: one picture box on main tab 2, the tab the window opens on. It holds
 * explanatory labels, the CMOS check box, the supply-voltage list and the R Max read-out, returned
 * with the container first.
 */
#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

namespace {
constexpr const char* kPage = "Picture8";
}  // namespace

std::vector<ControlSpec> voltageControls() {
    // Unlike the other pages, this box names no picture resource.
    return {
        Row(kPage, Kind::PictureBox, "SSTab1", {540, 180, 6615, 6030}).tab(2),
        Row("Label84", Kind::Label, kPage, {120, 120, 6255, 495})
            .text("Although the supply voltage has no effect on the output timings, it does "
                  "however, determine the maximum value of the resistors, and thus the maximum "
                  "time durations."),
        Row("Label86", Kind::Label, kPage, {120, 720, 6255, 615})
            .text("Select the supply voltage below and the maximum value of resistance allowed "
                  "is displayed in MOhms."),
        Row("cmos", Kind::CheckBox, kPage, {120, 1320, 6255, 375})
            .text("Tick this box if you're using the CMOS version of the IC, it allows much "
                  "higher resistance values and slightly shorter time durations."),
        Row("Label88", Kind::Label, kPage, {600, 2240, 615, 255}).text("Supply:").right(),
        Row("Combo12", Kind::ComboBox, kPage, {1320, 2195, 675, 315})
            .text("Combo12")
            .items({"4.5", "4.8", "5", "6", "7.2", "7.5", "8.4", "9", "9.6", "10", "10.5", "10.8",
                    "12", "13.2", "13.5", "13.8", "14.4", "15"}),
        Row("Label87", Kind::Label, kPage, {2040, 2240, 735, 255}).text("Volts"),
        Row("Label89", Kind::Label, kPage, {2880, 2240, 855, 255}).text("R Max:").right(),
        // R Max for the design's 12 V bipolar supply, until the user picks one.
        Row("Label71", Kind::Label, kPage, {3780, 2240, 510, 255}).text("16").right(),
        Row("Label90", Kind::Label, kPage, {4380, 2240, 855, 255}).text("MOhms"),
        Row("Label91", Kind::Label, kPage, {120, 3000, 6255, 375})
            .text("It is important to set the voltage as this will be used in the calculations."),
        Row("Label92", Kind::Label, kPage, {120, 3480, 6255, 615})
            .text("In astable mode, R Max refers to Ra+Rb."),
    };
}

}  // namespace quorvel::pages
