/*
 * Builds the design rows of the astable page. A picture box on the first tab of SSTab1 holds the
 * circuit diagram, and helpers append its inputs, captions, outputs, hidden state labels and the
 * entry panel, in that order. The row order is the design's order, which the window and the view
 * both follow. Positions are twips relative to each row's container: the picture box, the Output
 * frame or the SSTab4 panel.
 */
#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

namespace {

// The picture box's own name, used as the container of every diagram row.
constexpr const char* kPage = "Picture1";
// The entry panel's tab control. It sits in SSTab1 beside the picture, not inside it.
constexpr const char* kPanel = "SSTab4";
// Page indices of SSTab4. The panel opens on kFrequencyTab.
constexpr int kOnOffTab = 0;
constexpr int kFrequencyTab = 1;

// Ra and Rb potentiometers, the capacitor and the hold box, down the diagram's left side.
void addInputs(std::vector<ControlSpec>& rows) {
    // Each potentiometer is a value list, a vertical scroll bar, a right-aligned text box with a K
    // unit beside it, an image and a red minimum caption. The Rb group repeats the Ra group 1440
    // twips lower, for example Combo2 at 480 and Combo3 at 1920, with the images alone spaced
    // differently. The capacitor list, the hold box and the Smallest button follow beneath, with
    // Label27 as a blank red line above the capacitor list.
    rows.insert(
        rows.end(),
        {
            Row("Combo2", Kind::ComboBox, kPage, {550, 480, 735, 315})
                .text("Combo2")
                .items(potValueTexts()),
            Row("Slider1", Kind::ScrollBar, kPage, {1370, 480, 200, 1215}),
            Row("Text1", Kind::TextBox, kPage, {560, 920, 520, 285})
                .text("0")
                .right()
                .maxLength(kEntryLength),
            Row("Label16", Kind::Label, kPage, {1140, 960, 255, 255}).text("K"),
            Row("Image1", Kind::Image, kPage, {1700, 675, 375, 855}),
            Row("Label44", Kind::Label, kPage, {480, 1320, 735, 255})
                .text("Ra >= 5K")
                .red()
                .right(),
            Row("Label95", Kind::Label, kPage, {1650, 1710, 135, 255}).mark(),
            Row("Combo3", Kind::ComboBox, kPage, {550, 1920, 735, 315})
                .text("Combo2")
                .items(potValueTexts()),
            Row("Slider2", Kind::ScrollBar, kPage, {1370, 1920, 200, 1215}),
            Row("Text2", Kind::TextBox, kPage, {560, 2360, 520, 285})
                .text("0")
                .right()
                .maxLength(kEntryLength),
            Row("Label17", Kind::Label, kPage, {1140, 2400, 255, 255}).text("K"),
            Row("Image2", Kind::Image, kPage, {1700, 2040, 375, 855}),
            Row("Label45", Kind::Label, kPage, {480, 2760, 735, 255})
                .text("Rb >= 3K")
                .red()
                .right(),
            Row("Label27", Kind::Label, kPage, {420, 3300, 1215, 255}).red(),
            Row("Combo1", Kind::ComboBox, kPage, {680, 3600, 895, 315})
                .text("Combo1")
                .items(capacitorTexts()),
            Row("Check1", Kind::CheckBox, kPage, {420, 3930, 1215, 375}).text("Hold Output"),
            Row("Command2", Kind::CommandButton, kPage, {730, 4300, 795, 315}).text("Smallest"),
        });
}

// Supply captions down the diagram's middle: Vcc over 12 V at the top and 0 V at the bottom.
// Label102 has no text by design and is drawn white straight on the picture.
void addCaptions(std::vector<ControlSpec>& rows) {
    rows.insert(
        rows.end(),
        {
            Row("Label9", Kind::Label, kPage, {3000, 240, 495, 255}).text("Vcc").centred(),
            Row("Label93", Kind::Label, kPage, {3000, 480, 495, 255}).text("12 V").centred(),
            Row("Label102", Kind::Label, kPage, {2820, 2640, 855, 255}).centred().whiteOnPicture(),
            Row("Label13", Kind::Label, kPage, {3000, 4440, 495, 255}).text("0 V").centred(),
        });
}

// LED, read-outs, scope and pin-6 bar on the diagram's empty right third.
void addOutputs(std::vector<ControlSpec>& rows) {
    // Read-out rows are 360 twips apart, at tops 1080, 1440 and 1800, each with a right-aligned
    // caption, a value at x 5040 and a unit at x 5760. The black bordered Picture5 lies below
    // them, then the OFF Time row at 2880. Label61 and Label41 are 135-twip mark labels beside ON
    // Time and OFF Time. The fruit label and Image4 sit inside Frame1, so their positions count
    // from the frame. Timer1 has no size.
    rows.insert(
        rows.end(),
        {
            Row("Frame1", Kind::Frame, kPage, {4320, 150, 1695, 735}).text("Output"),
            Row("fruit", Kind::Label, "Frame1", {120, 240, 1455, 375}).back(kBlack),
            Row("Image4", Kind::Image, "Frame1", {725, 310, 615, 255}),
            Row("Label49", Kind::Label, kPage, {4080, 1080, 855, 255}).text("Frequency").right(),
            Row("Label50", Kind::Label, kPage, {5040, 1080, 615, 255}).text(" ").right(),
            Row("Label56", Kind::Label, kPage, {5760, 1080, 615, 255}),
            Row("Label48", Kind::Label, kPage, {4080, 1440, 855, 255}).text("Duty Cycle").right(),
            Row("Label47", Kind::Label, kPage, {5040, 1440, 615, 255}).text(" ").right(),
            Row("Label55", Kind::Label, kPage, {5760, 1440, 615, 255}).text(" "),
            Row("Label61", Kind::Label, kPage, {4045, 1800, 135, 255}).mark(),
            Row("Label3", Kind::Label, kPage, {4200, 1800, 735, 255}).text(" ON Time").right(),
            Row("Label51", Kind::Label, kPage, {5040, 1800, 615, 255}).text(" ").right(),
            Row("Label53", Kind::Label, kPage, {5760, 1800, 615, 255}).text(" "),
            Row("Picture5", Kind::PictureBox, kPage, {4560, 2160, 1860, 600})
                .back(kBlack)
                .bordered(),
            Row("Label41", Kind::Label, kPage, {4045, 2880, 135, 255}).mark(),
            Row("Label4", Kind::Label, kPage, {4200, 2880, 750, 255}).text("OFF Time").right(),
            Row("Label52", Kind::Label, kPage, {5040, 2880, 615, 255}).text(" ").right(),
            Row("Label54", Kind::Label, kPage, {5760, 2880, 615, 255}).text(" "),
            Row("Label10", Kind::Label, kPage, {4440, 3960, 1335, 255}).text(" ").centred(),
            Row("Label11", Kind::Label, kPage, {3840, 4200, 735, 255}).text(" "),
            Row("Label12", Kind::Label, kPage, {5640, 4200, 735, 255}).text(" ").right(),
            Row("Bar1", Kind::ProgressBar, kPage, {3840, 4440, 2535, 255}),
            Row("Timer1", Kind::Timer, kPage, {}),
        });
}

// Labels that only hold numbers or texts between handlers; never shown.
void addState(std::vector<ControlSpec>& rows) {
    // Each row is hidden, so its position and design text such as "Label1" are never seen. The
    // load step overwrites Label14, Label15, Label26, repon and repoff with its start values.
    rows.insert(
        rows.end(),
        {
            Row("Label1", Kind::Label, kPage, {5160, 3240, 1095, 255}).text("Label1").hidden(),
            Row("Label2", Kind::Label, kPage, {4200, 3240, 1215, 255}).text("Label2").hidden(),
            Row("Label14", Kind::Label, kPage, {2160, 3360, 495, 255}).text("Label14").hidden(),
            Row("Label15", Kind::Label, kPage, {2160, 3720, 495, 255}).text("Label15").hidden(),
            Row("Label26", Kind::Label, kPage, {1440, 120, 1215, 255}).text("Label26").hidden(),
            Row("Label6", Kind::Label, kPage, {2400, 1320, 615, 255}).text("Label6").hidden(),
            Row("Label7", Kind::Label, kPage, {2280, 1080, 1095, 375}).text("Label7").hidden(),
            Row("Label8", Kind::Label, kPage, {2280, 1080, 735, 255}).text("Label8").hidden(),
            Row("Label85", Kind::Label, kPage, {3120, 3480, 255, 375}).text("0").hidden(),
            Row("repon", Kind::Label, kPage, {5400, 3840, 975, 255}).text("Label66").hidden(),
            Row("repoff", Kind::Label, kPage, {2040, 4080, 735, 255}).text("Label5").hidden(),
            Row("tim", Kind::Label, kPage, {5040, 3600, 735, 255}).text("0").hidden(),
        });
}

// The entry panel under the diagram: ON and OFF times, or frequency and duty cycle.
void addEntryPanel(std::vector<ControlSpec>& rows) {
    // The panel's top of 5265 clears the picture box, which ends at 180 + 4935 = 5115. The rows of
    // both pages share the top 480 and are told apart only by `tab`. Label62 and Label63, the duty
    // cycle's captions, are two of the three controls whose click requests a print. Combo7's "
    // Hz" keeps its two leading blanks, matching the text the load step writes into it.
    rows.insert(rows.end(),
                {
                    Row(kPanel, Kind::TabControl, "SSTab1", {540, 5265, 6615, 930})
                        .tab(0)
                        .tabs({"Enter ON and OFF Times", "Enter Frequency and Duty Cycle"},
                              kFrequencyTab, kInnerTabsPerRow, kInnerTabDepth),

                    Row("Label5", Kind::Label, kPanel, {120, 480, 735, 255})
                        .tab(kOnOffTab)
                        .text("ON Time")
                        .right(),
                    Row("Text4", Kind::TextBox, kPanel, {960, 480, 495, 285})
                        .tab(kOnOffTab)
                        .maxLength(kEntryLength),
                    Row("Combo9", Kind::ComboBox, kPanel, {1500, 480, 675, 315})
                        .tab(kOnOffTab)
                        .text("Combo9")
                        .items(entryTimeUnitTexts()),
                    Row("Label66", Kind::Label, kPanel, {2460, 480, 855, 255})
                        .tab(kOnOffTab)
                        .text("OFF Time")
                        .right(),
                    Row("Text5", Kind::TextBox, kPanel, {3360, 480, 555, 285})
                        .tab(kOnOffTab)
                        .maxLength(kEntryLength),
                    Row("Combo10", Kind::ComboBox, kPanel, {3960, 480, 675, 315})
                        .tab(kOnOffTab)
                        .text("Combo10")
                        .items(entryTimeUnitTexts()),
                    Row("Label69", Kind::Label, kPanel, {4740, 480, 1740, 255})
                        .tab(kOnOffTab)
                        .red()
                        .centred(),

                    Row("Label34", Kind::Label, kPanel, {60, 480, 795, 255})
                        .tab(kFrequencyTab)
                        .text("Frequency")
                        .right(),
                    Row("Text6", Kind::TextBox, kPanel, {900, 480, 555, 285})
                        .tab(kFrequencyTab)
                        .maxLength(kEntryLength),
                    Row("Combo7", Kind::ComboBox, kPanel, {1500, 480, 650, 315})
                        .tab(kFrequencyTab)
                        .text("Combo7")
                        .items({"  Hz", "KHz", "MHz"}),
                    Row("Label63", Kind::Label, kPanel, {2520, 480, 795, 255})
                        .tab(kFrequencyTab)
                        .text("Duty Cycle")
                        .right(),
                    Row("Text8", Kind::TextBox, kPanel, {3360, 480, 444, 285})
                        .tab(kFrequencyTab)
                        .text("51")
                        .maxLength(kEntryLength),
                    Row("Label62", Kind::Label, kPanel, {3810, 480, 495, 255})
                        .tab(kFrequencyTab)
                        .text(" %"),
                    // Two text lines high: the longest messages wrap.
                    Row("Label73", Kind::Label, kPanel, {4320, 375, 1875, 480})
                        .tab(kFrequencyTab)
                        .red()
                        .centred(),
                });
}

}  // namespace

// The picture box row comes first, ahead of every row placed inside it.
std::vector<ControlSpec> astableControls() {
    std::vector<ControlSpec> rows{
        Row(kPage, Kind::PictureBox, "SSTab1", {540, 180, 6615, 4935})
            .tab(0)
            .picture("astable-diagram"),
    };
    // The helpers run in this order because the row order is the design's order.
    addInputs(rows);
    addCaptions(rows);
    addOutputs(rows);
    addState(rows);
    addEntryPanel(rows);
    return rows;
}

}  // namespace quorvel::pages
