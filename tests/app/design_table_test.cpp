// The window's design as the page tables give it: structure, handled controls, and the design
// values that the load step and the handlers start from.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/control.h"

namespace quorvel {
namespace {

// Linear search over the whole design table; returns nullptr when the name is absent.
const ControlSpec* find(const std::string& name) {
    for (const ControlSpec& c : designControls()) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

// Throws on a missing name, so the test fails naming it instead of dereferencing null.
const ControlSpec& get(const std::string& name) {
    const ControlSpec* c = find(name);
    if (c == nullptr) throw std::invalid_argument("no control " + name);
    return *c;
}

TEST(DesignTable, NamesAreUnique) {
    std::set<std::string> seen;
    for (const ControlSpec& c : designControls()) {
        // insert's second member is false when the name was already in the set.
        EXPECT_TRUE(seen.insert(c.name).second) << c.name << " appears twice";
    }
}

// A view builds each control inside its container, so the container must come first, be able
// to hold controls, and name a tab that exists.
TEST(DesignTable, EveryContainerComesFirstAndCanHoldControls) {
    // Holds only the controls seen so far, so a container listed after its child is not found.
    std::map<std::string, const ControlSpec*> earlier;
    for (const ControlSpec& c : designControls()) {
        if (c.container.empty()) {
            // A control with no container stands on the window itself and has no tab, marked -1.
            EXPECT_EQ(c.tab, -1) << c.name;
        } else {
            auto it = earlier.find(c.container);
            // ASSERT ends the test here, since the lines below read the holder through this
            // iterator.
            ASSERT_NE(it, earlier.end()) << c.name << " is in " << c.container;
            const ControlSpec& holder = *it->second;
            EXPECT_TRUE(holder.kind == ControlKind::TabControl ||
                        holder.kind == ControlKind::PictureBox || holder.kind == ControlKind::Frame)
                << c.name << " is in " << c.container;
            if (holder.kind == ControlKind::TabControl) {
                EXPECT_GE(c.tab, 0) << c.name;
                // A tab control's items are its tab captions, so tab must index one of them.
                EXPECT_LT(c.tab, static_cast<int>(holder.items.size())) << c.name;
            } else {
                EXPECT_EQ(c.tab, -1) << c.name;
            }
        }
        // Added only after its own checks, so a control can never count as its own container.
        earlier.emplace(c.name, &c);
    }
}

// Every control that runs a handler exists and is of the kind that raises that event.
TEST(DesignTable, HandledControlsHaveTheKindOfTheirEvent) {
    // Names whose handlers the program registers, grouped by the kind each must have. A missing
    // name stops the test, and a wrong kind reports the name.
    const std::map<ControlKind, std::vector<std::string>> handled{
        {ControlKind::Label, {"Label62", "Label63", "Label69", "Label73"}},
        {ControlKind::PictureBox, {"Picture6"}},
        {ControlKind::ComboBox,
         {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5", "Combo7", "Combo9", "Combo10",
          "Combo11", "Combo12"}},
        {ControlKind::ScrollBar, {"Slider1", "Slider2", "Slider3"}},
        {ControlKind::CheckBox, {"Check1", "Check2", "cmos"}},
        {ControlKind::TextBox,
         {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}},
        {ControlKind::CommandButton, {"Command1", "Command2", "Command4"}},
        {ControlKind::Timer, {"Timer1", "Timer2", "Timer3"}},
    };
    for (const auto& [kind, names] : handled) {
        for (const std::string& name : names) {
            const ControlSpec* c = find(name);
            // ASSERT, because the next line dereferences c.
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->kind, kind) << name;
        }
    }
}

TEST(DesignTable, OnlyTheStateLabelsAreHidden) {
    // Exactly these 21 hidden controls; comparing whole sets fails on any extra or missing name.
    const std::set<std::string> state{
        "Label1",  "Label2",  "Label14", "Label15", "Label26", "Label6",  "Label7",
        "Label8",  "repon",   "repoff",  "Label85", "tim",     "Label21", "Label22",
        "Label29", "Label19", "Label24", "Label25", "dig",     "Label70", "Label98"};
    std::set<std::string> hidden;
    int labels = 0;
    for (const ControlSpec& c : designControls()) {
        if (!c.visible) hidden.insert(c.name);
        if (c.kind == ControlKind::Label) ++labels;
    }
    EXPECT_EQ(hidden, state);
    EXPECT_EQ(labels, 109);  // every label of the window, shown or not
}

// Design values, not what the load step writes: the cascades at start-up read these.
TEST(DesignTable, DesignTextsAreTheWindowsOwn) {
    // Some design texts are another control's name (Combo3 holds "Combo2", dig holds "Label70");
    // they are checked as the table has them. An empty text and a single blank are different
    // values here, as Label61 and Label50 show.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Combo2", "Combo2"},
        {"Combo3", "Combo2"},
        {"Combo5", "Combo1"},
        {"Combo8", "Combo1"},
        {"Combo12", "Combo12"},
        {"Label6", "Label6"},
        {"dig", "Label70"},
        {"repoff", "Label5"},
        {"Label85", "0"},
        {"Label71", "16"},
        {"Label93", "12 V"},
        {"Label44", "Ra >= 5K"},
        {"Label45", "Rb >= 3K"},
        {"Label61", ""},
        {"Label73", ""},
        {"Label50", " "},
        {"Label3", " ON Time"},
        {"Label62", " %"},
        {"Text8", "51"},
        {"Text6", ""},
        {"Frame2", "Output"},
        {"Check1", "Hold Output"},
        {"Command4", "Smallest"},
        {"Label76", "Quorvel  (Version 4.1)"},
        {"Label32",
         "When the \"Hold Output\" box is ticked, each time you change the capacitor the "
         "resistors will alter to keep the output duration(s) the same."},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(get(name).text, text) << name;
    }
}

TEST(DesignTable, ListsHoldTheirItemsExactly) {
    // The 27 capacitor items, shared by Combo1, Combo5 and Combo8.
    const std::vector<std::string> capacitors{
        "1 pF",    "2.2 pF",  "4.7 pF",  "10 pF", "22 pF", "47 pF", "100 pF", "220 pF",  "470 pF",
        "1000 pF", "2200 pF", "4700 pF", "10 nF", "22 nF", "47 nF", "0.1 uF", "0.22 uF", "0.47 uF",
        "1 uF",    "2.2 uF",  "4.7 uF",  "10 uF", "22 uF", "47 uF", "100 uF", "220 uF",  "470 uF"};
    // Leading blanks are part of the items, and a pick must match them, as the " 10 M" picks in
    // the blink tests do.
    const std::vector<std::string> pots{"  47 K", "100 K", "220 K", "470 K",
                                        "   1 M", "2.2 M", "4.7 M", " 10 M"};
    const std::vector<std::string> times{"uS", "mS", "Secs", "Mins"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"Combo1", capacitors},
        {"Combo5", capacitors},
        {"Combo8", capacitors},
        {"Combo2", pots},
        {"Combo3", pots},
        {"Combo4", pots},
        {"Combo6", pots},
        {"Combo7", {"  Hz", "KHz", "MHz"}},
        {"Combo9", times},
        {"Combo10", times},
        {"Combo11", times},
        {"Combo12",
         {"4.5", "4.8", "5", "6", "7.2", "7.5", "8.4", "9", "9.6", "10", "10.5", "10.8", "12",
          "13.2", "13.5", "13.8", "14.4", "15"}},
    };
    for (const auto& [name, items] : cases) {
        // Compared as whole vectors, so order, count and padding must all agree.
        EXPECT_EQ(get(name).items, items) << name;
    }
}

// For a tab control, value holds the index of the tab it opens on; SSTab1 opens on 2, "Voltage".
TEST(DesignTable, TabControlsOpenOnTheirTabs) {
    struct Case {
        std::string name;
        std::vector<std::string> captions;
        int opening;
        bool onLeft;
        int depth;
    };
    const std::vector<Case> cases{
        {"SSTab1", {"Astable", "Monostable", "Voltage", "Help", "About"}, 2, true, 300},
        {"SSTab4", {"Enter ON and OFF Times", "Enter Frequency and Duty Cycle"}, 1, false, 295},
        {"SSTab5", {"Enter ON Time"}, 0, false, 295},
        {"SSTab2", {"Basic", "Advanced"}, 1, false, 295},
    };
    for (const Case& c : cases) {
        const ControlSpec& tab = get(c.name);
        EXPECT_EQ(tab.kind, ControlKind::TabControl) << c.name;
        EXPECT_EQ(tab.items, c.captions) << c.name;
        EXPECT_EQ(tab.value, c.opening) << c.name;
        EXPECT_EQ(tab.tabsOnLeft, c.onLeft) << c.name;
        EXPECT_EQ(tab.tabDepth, c.depth) << c.name;
        // Tabs per row is checked only where the tabs are not on the left.
        if (!c.onLeft) {
            EXPECT_EQ(tab.tabsPerRow, 2) << c.name;
        }
    }
}

TEST(DesignTable, ControlsStandWhereTheLayoutPutsThem) {
    struct Case {
        std::string name;
        std::string container;
        int tab, left, top, width, height;
    };
    const std::vector<Case> cases{
        {"Picture6", "", -1, 10, 135, 400, 390},
        {"Picture1", "SSTab1", 0, 540, 180, 6615, 4935},
        {"Picture8", "SSTab1", 2, 540, 180, 6615, 6030},
        {"Picture3", "SSTab2", 1, 120, 480, 6375, 5415},
        {"Image4", "Frame1", -1, 725, 310, 615, 255},
        {"Label73", "SSTab4", 1, 4320, 375, 1875, 480},
        {"Text4", "SSTab4", 0, 960, 480, 495, 285},
        {"Label67", "SSTab5", 0, 3360, 480, 3060, 255},
        {"Combo12", "Picture8", -1, 1320, 2195, 675, 315},
        {"Label97", "Picture3", -1, 120, 2530, 135, 225},
    };
    for (const Case& c : cases) {
        const ControlSpec& s = get(c.name);
        EXPECT_EQ(s.container, c.container) << c.name;
        EXPECT_EQ(s.tab, c.tab) << c.name;
        // The four numbers are compared as one vector, so a failure prints all of them.
        EXPECT_EQ((std::vector<int>{s.left, s.top, s.width, s.height}),
                  (std::vector<int>{c.left, c.top, c.width, c.height}))
            << c.name;
    }
    // A line is given by end points, not a box: equal x values of 4920 make it vertical, running
    // from y 2640 to 2280.
    const ControlSpec& riser = get("Line2");
    EXPECT_EQ(riser.kind, ControlKind::Line);
    EXPECT_EQ((std::vector<int>{riser.x1, riser.y1, riser.x2, riser.y2}),
              (std::vector<int>{4920, 2640, 4920, 2280}));
}

TEST(DesignTable, WarningsMarksAndMessagesAreRed) {
    // The warning and message labels: red, not bold.
    for (const char* name :
         {"Label44", "Label45", "Label46", "Label27", "Label28", "Label73", "Label69", "Label67"}) {
        EXPECT_EQ(get(name).foreColor, 0xFF0000) << name;
        EXPECT_FALSE(get(name).font.bold) << name;
    }
    // The six blink marks: red, bold and 135 wide. Label97 is the help-page mark of the blink
    // tests.
    for (const char* name : {"Label61", "Label41", "Label95", "Label65", "Label96", "Label97"}) {
        EXPECT_EQ(get(name).foreColor, 0xFF0000) << name;
        EXPECT_TRUE(get(name).font.bold) << name;
        EXPECT_EQ(get(name).width, 135) << name;
    }
}

TEST(DesignTable, TextsOnPicturesAreWhiteAndTransparent) {
    for (const char* name : {"Label102", "Label103", "Label83", "Label101", "Label76"}) {
        EXPECT_EQ(get(name).foreColor, 0xFFFFFF) << name;
        EXPECT_TRUE(get(name).transparent) << name;
    }
    EXPECT_EQ(get("Label76").font.points, 24);
    // SSTab1 carries the main font, Arial at 9 points, in its own fore colour.
    const ControlSpec& main = get("SSTab1");
    EXPECT_EQ(main.font.family, "Arial");
    EXPECT_EQ(main.font.points, 9);
    EXPECT_EQ(main.foreColor, 0x0000FF);
}

TEST(DesignTable, EntryBoxesTakeFiveCharacters) {
    // Text1 through Text8 each hold at most five characters.
    for (int i = 1; i <= 8; ++i) {
        const std::string name = "Text" + std::to_string(i);
        EXPECT_EQ(get(name).maxLength, 5) << name;
        // Text1 to Text3 align right and Text4 to Text8 align left.
        EXPECT_EQ(get(name).align, i <= 3 ? Align::Right : Align::Left) << name;
    }
}

}  // namespace
}  // namespace quorvel
