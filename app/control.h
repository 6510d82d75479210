#pragma once
// The controls of the window as data. Each page describes its controls once, as rows of
// ControlSpec; the headless window builds its state from the rows and the Qt view builds its
// widgets from the same rows, so a control is added in one place.

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel {

enum class ControlKind {
    Label,
    TextBox,
    ComboBox,
    CheckBox,
    ScrollBar,    // vertical, 0 (top) to 1000
    Image,        // shows a bitmap resource at its own size
    PictureBox,   // background picture; may be cleared and drawn on
    ProgressBar,  // 0 to 100, not always whole
    Frame,        // captioned group
    Line,         // a fixed straight line
    CommandButton,
    Timer,
    TabControl,
};

enum class Align { Left, Right, Center };

// The events a control can raise; a handler is bound to a (control, event) pair.
enum class Event { Change, Click, Scroll, KeyUp, MouseDown, MouseUp, Tick };

// Colours are 0xRRGGBB; kDefaultColor means the system colour for that role.
inline constexpr std::int64_t kDefaultColor = -1;

struct FontSpec {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

struct ControlSpec {
    std::string name;
    ControlKind kind = ControlKind::Label;
    // The control that holds this one: "" for the window itself, a tab control's name (with
    // `tab` naming its page), a picture box or a frame.
    std::string container;
    int tab = -1;
    // Position and size in twips, relative to the container (15 twips a pixel at 96 dpi).
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // Caption of a label, frame, check box, button; text of a text box or combo box.
    std::string text;
    // Items of a combo box's list; captions of a tab control's tabs.
    std::vector<std::string> items;
    // Scroll bar position, check box state or a tab control's opening tab.
    int value = 0;
    Align align = Align::Left;
    std::int64_t foreColor = kDefaultColor;
    std::int64_t backColor = kDefaultColor;
    bool transparent = false;  // a label drawn without its own background
    bool border = false;       // a fixed single border, 30 twips a side inside the box
    FontSpec font{};
    bool visible = true;
    // Background picture of a picture box (a resource name such as "astable-diagram"), or the
    // bitmap id an image holds by design (0 for none).
    std::string pictureName;
    int picture = 0;
    // Tab controls: tabs down the left edge instead of along the top, and tabs per row.
    bool tabsOnLeft = false;
    int tabsPerRow = 0;
    int tabDepth = 0;  // twips
    // Lines: end points in twips inside the container (left/top/width/height unused).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int maxLength = 0;  // text boxes: characters a person may type, 0 for no limit
};

// One line drawn on a picture box, in its user scale (the scope uses 240 x 100 units).
struct ScopeLine {
    float x1, y1, x2, y2;
    std::uint32_t rgb;  // 0xRRGGBB
    bool operator==(const ScopeLine&) const = default;
};

// The window's caption; the About page's title line repeats it.
inline constexpr const char* kWindowCaption = "Quorvel  (Version 4.1)";

// Every control of the window in the design's order, built from the page tables.
const std::vector<ControlSpec>& designControls();

}  // namespace quorvel
