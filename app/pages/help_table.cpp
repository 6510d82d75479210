/*
 * Builds the Help page's control rows. First comes an inner tab control with two tabs. The Basic
 * tab holds a picture box with explanatory labels and inert sample controls. The Advanced tab
 * holds a picture box with its labels, a "!" mark, a hidden label holding "0" and a timer.
 * helpControls puts the tab control first, then appends the Basic rows and then the Advanced rows,
 * so each container precedes what it holds.
 */
#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

namespace {

// These names are container links as well as control names: every row on a tab names kBasic or
// kAdvanced as its container, and both picture boxes name kTabs, so renaming one means renaming
// every row that refers to it.
constexpr const char* kTabs = "SSTab2";
constexpr const char* kBasic = "Picture4";
constexpr const char* kAdvanced = "Picture3";
constexpr const char* kTexture = "circuit-board";

// Every help text is a Label made white and transparent through whiteOnPicture, so the
// circuit-board texture shows behind the words; only the name, container, box and text differ
// between calls.
Row helpText(const char* name, const char* picture, Box box, const char* text) {
    Row row(name, Kind::Label, picture, box);
    row.text(text).whiteOnPicture();
    return row;
}

// The "Basic" tab: each text stands beside an inert copy of the control it explains.
void addBasic(std::vector<ControlSpec>& rows) {
    // The picture box leads this list because every following row names it as container. The
    // sample combos reuse the shared pot and capacitor lists, so they show exactly the items of
    // the working pages. Their boxes sit left of x 1200, where the texts begin.
    rows.insert(
        rows.end(),
        {
            Row(kBasic, Kind::PictureBox, kTabs, {120, 480, 6375, 5415}).tab(0).picture(kTexture),
            helpText("Label83", kBasic, {1200, 120, 4935, 375},
                     "Use these gadgets to select the value of the potentiometer."),
            helpText(
                "Label82", kBasic, {1200, 600, 4935, 615},
                "Use these sliders to adjust the value of resistance based on the value of the "
                "potentiometer that you have selected."),
            helpText(
                "Label60", kBasic, {1200, 1080, 4935, 615},
                "The corresponding value of resistance will be shown to the left of the slider."),
            helpText(
                "Label37", kBasic, {1200, 1560, 4935, 375},
                "You can also enter the resistance value directly in the box to the left of the "
                "slider."),
            helpText("Label64", kBasic, {1200, 2160, 4935, 375},
                     "Use these gadgets to select the value of the capacitor."),
            helpText("Label59", kBasic, {1200, 2640, 4935, 495},
                     "In monostable mode you can press the button like this to start the timing "
                     "process."),
            helpText("Label40", kBasic, {120, 3240, 6015, 375},
                     "Output ON and OFF times are given in minutes, seconds, milliseconds or "
                     "microseconds."),
            helpText(
                "Label39", kBasic, {120, 3600, 6015, 735},
                "In astable mode, if both ON and OFF are greater than 100 mS, then a flashing red "
                "light is displayed to demonstrate the output frequency. If both ON and OFF are "
                "greater than 500 mS, then a bar graph is displayed to indicate the voltage on "
                "pin 6."),
            helpText(
                "Label38", kBasic, {120, 4320, 6015, 615},
                "The scope shows the output waveform, if the frequency is greater than 2.5 Hz, "
                "then the trace turns yellow and demonstrates the duty cycle."),
            Row("Combo6", Kind::ComboBox, kBasic, {240, 120, 735, 315})
                .text("Combo2")
                .items(potValueTexts()),
            Row("VScroll2", Kind::ScrollBar, kBasic, {775, 600, 200, 1215}),
            Row("Combo8", Kind::ComboBox, kBasic, {80, 2160, 895, 315})
                .text("Combo1")
                .items(capacitorTexts()),
            Row("Command3", Kind::CommandButton, kBasic, {720, 2640, 255, 255}),
        });
}

// The "Advanced" tab, with the blinking mark that shows what a warning looks like.
void addAdvanced(std::vector<ControlSpec>& rows) {
    // tab(1) puts this box on "Advanced", the second caption. The mark Label97 at (120, 2530) sits
    // just left of Label99 at x 360, so it stands at the start of the warning text. The timer row
    // has an all-zero box.
    rows.insert(
        rows.end(),
        {
            Row(kAdvanced, Kind::PictureBox, kTabs, {120, 480, 6375, 5415})
                .tab(1)
                .picture(kTexture),
            helpText(
                "Label36", kAdvanced, {120, 120, 6015, 615},
                "You may enter the time(s) in the panels at the bottom of each window, this will "
                "adjust the other controls to show the required component values."),
            helpText(
                "Label35", kAdvanced, {120, 600, 6015, 615},
                "When calculating component values the current capacitor is used, if this value "
                "can't be used then the nearest possible value will be used."),
            helpText(
                "Label32", kAdvanced, {120, 1200, 6015, 615},
                "When the \"Hold Output\" box is ticked, each time you change the capacitor the "
                "resistors will alter to keep the output duration(s) the same."),
            helpText(
                "Label33", kAdvanced, {120, 1680, 6015, 615},
                "Pressing the \"Smallest\" button will calculate the lowest capacitor value for "
                "the output duration(s), and adjust the resistors as required."),
            helpText("Label99", kAdvanced, {360, 2520, 5775, 615},
                     "A flashing exclamation mark means either that the resistance is too high for "
                     "the supply voltage, or the output duration is too small."),
            helpText(
                "Label100", kAdvanced, {120, 3000, 6015, 615},
                "If the resistance is too high, try increasing the supply voltage, or try using "
                "the CMOS version of the IC. See the voltage tab for more information."),
            helpText(
                "Label101", kAdvanced, {120, 3600, 6015, 615},
                "The output duration cannot be smaller than 100 nS, (40 nS for CMOS), this is "
                "due to how the IC is made. Although output durations below 100 nS (40 nS) are "
                "calculated, they can never be achieved."),
            Row("Label97", Kind::Label, kAdvanced, {120, 2530, 135, 225})
                .centred()
                .mark()
                .transparent(),
            Row("Label98", Kind::Label, kAdvanced, {6180, 2520, 135, 255}).text("0").hidden(),
            Row("Timer3", Kind::Timer, kAdvanced, {}),
        });
}

}  // namespace

// tab(3) places this control on the fourth main tab, "Help" in the window's captions. The opening
// index 1 makes it open on "Advanced" rather than "Basic".
std::vector<ControlSpec> helpControls() {
    std::vector<ControlSpec> rows{
        Row(kTabs, Kind::TabControl, "SSTab1", {540, 180, 6615, 6030})
            .tab(3)
            .tabs({"Basic", "Advanced"}, 1, kInnerTabsPerRow, kInnerTabDepth),
    };
    // Basic must be appended before Advanced so tab 0's rows precede tab 1's; each block starts
    // with its own picture box, keeping containers ahead of contents.
    addBasic(rows);
    addAdvanced(rows);
    return rows;
}

}  // namespace quorvel::pages
