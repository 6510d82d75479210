/*
 * Builds the Monostable page rows: a picture box holding the diagram on main tab 1, then the
 * inputs, outputs, hidden labels and the entry panel, appended in that order. Inputs cover the pot
 * list, resistance box, wiper, capacitor list, hold box, "Smallest" button and the trigger button
 * over pin 2. Outputs cover the Output frame, the ON Time read-out, a five-line pulse drawing and
 * the pin-6 bar. Every row names kPage or Frame2 as its container, except the entry panel, which
 * sits in SSTab1 and holds its own rows.
 */
#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

namespace {

// kPage names the picture box created first in monostableControls. kPanel is the tab control that
// addEntryPanel creates below it.
constexpr const char* kPage = "Picture2";
constexpr const char* kPanel = "SSTab5";

// The R potentiometer, the capacitor, the hold box and the trigger button.
void addInputs(std::vector<ControlSpec>& rows) {
    // The resistance box Text3 takes at most kEntryLength (5) characters, with its unit label
    // Label23 showing "K" beside it. Label96 uses mark(), so it is red and bold like the other "!"
    // marks.
    rows.insert(
        rows.end(),
        {
            Row("Combo4", Kind::ComboBox, kPage, {550, 480, 735, 315})
                .text("Combo2")
                .items(potValueTexts()),
            Row("Text3", Kind::TextBox, kPage, {560, 920, 520, 285})
                .text("0")
                .right()
                .maxLength(kEntryLength),
            Row("Label23", Kind::Label, kPage, {1140, 960, 255, 255}).text("K"),
            Row("Slider3", Kind::ScrollBar, kPage, {1370, 480, 200, 1215}),
            Row("Image3", Kind::Image, kPage, {1700, 675, 375, 855}),
            Row("Label46", Kind::Label, kPage, {480, 1320, 735, 255})
                .text("Ra >= 5K")
                .red()
                .right(),
            Row("Label96", Kind::Label, kPage, {1650, 1710, 135, 255}).mark(),
            Row("Label30", Kind::Label, kPage, {3000, 240, 495, 255}).text("Vcc").centred(),
            Row("Label94", Kind::Label, kPage, {3000, 480, 495, 255}).text("12 V").centred(),
            Row("Label31", Kind::Label, kPage, {3000, 4440, 495, 255}).text("0 V").centred(),
            Row("Label103", Kind::Label, kPage, {2820, 2640, 855, 255}).centred().whiteOnPicture(),
            Row("Combo5", Kind::ComboBox, kPage, {680, 3600, 895, 315})
                .text("Combo1")
                .items(capacitorTexts()),
            Row("Label28", Kind::Label, kPage, {420, 3300, 1215, 255}).red(),
            Row("Check2", Kind::CheckBox, kPage, {420, 3930, 1215, 375}).text("Hold Output"),
            Row("Command4", Kind::CommandButton, kPage, {730, 4300, 795, 315}).text("Smallest"),
            // Over the push button drawn on pin 2.
            Row("Command1", Kind::CommandButton, kPage, {2520, 3480, 255, 255}),
        });
}

// LED, read-out, pulse symbol and pin-6 bar on the diagram's right third.
void addOutputs(std::vector<ControlSpec>& rows) {
    // Frame2 must come before Label1966 and Image5, which name it as container. Their boxes are
    // relative to the frame: (120, 240) lies inside its 1695 by 735 area. Image5 comes later, so
    // it stands over the black label. In the pulse lines a smaller y is higher, so 2280 is the
    // high level, and the high part spans 5400 - 4920 = 480 twips.
    rows.insert(
        rows.end(),
        {
            Row("Frame2", Kind::Frame, kPage, {4320, 150, 1695, 735}).text("Output"),
            Row("Label1966", Kind::Label, "Frame2", {120, 240, 1455, 375}).back(kBlack),
            Row("Image5", Kind::Image, "Frame2", {725, 310, 615, 255}),
            Row("Label20", Kind::Label, kPage, {4200, 1800, 735, 255}).text(" ON Time").right(),
            Row("Label65", Kind::Label, kPage, {4045, 1800, 135, 255}).mark(),
            Row("Label58", Kind::Label, kPage, {5040, 1800, 615, 255}).text(" ").right(),
            Row("Label57", Kind::Label, kPage, {5760, 1800, 615, 255}).text(" "),
            // One output pulse right of the output terminal: low, up, high, down, low.
            Row("Line1", Kind::Line, kPage, {}).from(4680, 2640).to(4920, 2640),
            Row("Line2", Kind::Line, kPage, {}).from(4920, 2640).to(4920, 2280),
            Row("Line5", Kind::Line, kPage, {}).from(4920, 2280).to(5400, 2280),
            Row("Line13", Kind::Line, kPage, {}).from(5400, 2640).to(5400, 2280),
            Row("Line14", Kind::Line, kPage, {}).from(5400, 2640).to(6360, 2640),
            Row("Label18", Kind::Label, kPage, {4440, 3960, 1335, 255})
                .text("Voltage on Pin 6")
                .centred(),
            Row("Label43", Kind::Label, kPage, {3840, 4200, 375, 255}).text("0 V"),
            Row("Label42", Kind::Label, kPage, {5640, 4200, 735, 255}).text("2/3 Vcc").right(),
            Row("Bar2", Kind::ProgressBar, kPage, {3840, 4440, 2535, 255}),
            Row("Timer2", Kind::Timer, kPage, {}),
        });
}

// Labels that only hold numbers or texts between handlers; never shown.
void addState(std::vector<ControlSpec>& rows) {
    // These rows still carry a place, size and starting text even though hidden; the texts are
    // their initial values.
    rows.insert(
        rows.end(),
        {
            Row("Label21", Kind::Label, kPage, {4680, 1080, 975, 255})
                .text("Label21")
                .right()
                .hidden(),
            Row("Label22", Kind::Label, kPage, {3000, 3960, 495, 255})
                .text("Label22")
                .right()
                .hidden(),
            Row("Label29", Kind::Label, kPage, {4440, 1440, 1455, 255}).text("Label29").hidden(),
            Row("Label19", Kind::Label, kPage, {3840, 960, 855, 375}).text("Label19").hidden(),
            Row("Label24", Kind::Label, kPage, {4800, 3480, 975, 255}).text("Label24").hidden(),
            Row("Label25", Kind::Label, kPage, {5520, 3120, 975, 255}).text("Label25").hidden(),
            Row("dig", Kind::Label, kPage, {5760, 2040, 735, 255}).text("Label70").hidden(),
            Row("Label70", Kind::Label, kPage, {2520, 600, 135, 375}).text("0").hidden(),
        });
}

// The entry panel under the diagram, with its single tab.
void addEntryPanel(std::vector<ControlSpec>& rows) {
    // SSTab5 sits in SSTab1 at top 5265, below the picture box's bottom edge at 180 + 4935 = 5115.
    // tab(1) shows it on the Monostable main tab like kPage. Its rows use tab(0), the only
    // caption. Label67 starts with no text.
    rows.insert(
        rows.end(),
        {
            Row(kPanel, Kind::TabControl, "SSTab1", {540, 5265, 6615, 930})
                .tab(1)
                .tabs({"Enter ON Time"}, 0, kInnerTabsPerRow, kInnerTabDepth),
            Row("Label74", Kind::Label, kPanel, {120, 480, 735, 255})
                .tab(0)
                .text("ON Time")
                .right(),
            Row("Text7", Kind::TextBox, kPanel, {900, 480, 555, 285})
                .tab(0)
                .maxLength(kEntryLength),
            Row("Combo11", Kind::ComboBox, kPanel, {1500, 480, 675, 315})
                .tab(0)
                .text("Combo11")
                .items(entryTimeUnitTexts()),
            Row("Label67", Kind::Label, kPanel, {3360, 480, 3060, 255}).tab(0).red().centred(),
        });
}

}  // namespace

// The picture box row must be first, since every row from the helpers names it, directly or
// through Frame2, as container.
std::vector<ControlSpec> monostableControls() {
    std::vector<ControlSpec> rows{
        Row(kPage, Kind::PictureBox, "SSTab1", {540, 180, 6615, 4935})
            .tab(1)
            .picture("monostable-diagram"),
    };
    // Call order sets stacking: within kPage, later rows stand above earlier ones, so outputs and
    // hidden labels lie over the inputs where they overlap.
    addInputs(rows);
    addOutputs(rows);
    addState(rows);
    addEntryPanel(rows);
    return rows;
}

}  // namespace quorvel::pages
