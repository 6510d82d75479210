#pragma once
// A compact way to write the rows of the page tables, and the lists several pages share.
//
// A row starts from its name, kind, container and place, and the few properties that differ
// from the defaults are added by name, so each table reads like the window's own layout sheet:
//   Row("Label44", Kind::Label, "Picture1", {480, 1320, 735, 255}).text("Ra >= 5K").red().right()

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/control.h"

namespace quorvel::pages {

using Kind = ControlKind;

// Left, top, width and height in twips inside the container.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

inline constexpr std::int64_t kRed = 0xFF0000;
inline constexpr std::int64_t kWhite = 0xFFFFFF;
inline constexpr std::int64_t kBlack = 0x000000;
inline constexpr std::int64_t kBlue = 0x0000FF;

class Row {
public:
    Row(std::string name, Kind kind, std::string container, Box box) {
        spec_.name = std::move(name);
        spec_.kind = kind;
        spec_.container = std::move(container);
        spec_.left = box.left;
        spec_.top = box.top;
        spec_.width = box.width;
        spec_.height = box.height;
    }

    Row& bordered() {
        spec_.border = true;
        return *this;
    }
    Row& tab(int page) {
        spec_.tab = page;
        return *this;
    }
    Row& text(std::string text) {
        spec_.text = std::move(text);
        return *this;
    }
    Row& items(std::vector<std::string> items) {
        spec_.items = std::move(items);
        return *this;
    }
    Row& value(int value) {
        spec_.value = value;
        return *this;
    }
    Row& right() {
        spec_.align = Align::Right;
        return *this;
    }
    Row& centred() {
        spec_.align = Align::Center;
        return *this;
    }
    Row& fore(std::int64_t rgb) {
        spec_.foreColor = rgb;
        return *this;
    }
    Row& back(std::int64_t rgb) {
        spec_.backColor = rgb;
        return *this;
    }
    Row& red() { return fore(kRed); }
    Row& transparent() {
        spec_.transparent = true;
        return *this;
    }
    // White text straight on a picture: the texts over the textures and the diagrams' IC.
    Row& whiteOnPicture() { return fore(kWhite).transparent(); }
    Row& font(std::string family, double points) {
        spec_.font.family = std::move(family);
        spec_.font.points = points;
        return *this;
    }
    Row& points(double points) {
        spec_.font.points = points;
        return *this;
    }
    Row& bold() {
        spec_.font.bold = true;
        return *this;
    }
    // The blinking "!" marks all look alike.
    Row& mark() { return red().bold(); }
    Row& hidden() {
        spec_.visible = false;
        return *this;
    }
    Row& picture(std::string resource) {
        spec_.pictureName = std::move(resource);
        return *this;
    }
    Row& maxLength(int characters) {
        spec_.maxLength = characters;
        return *this;
    }
    Row& tabs(std::vector<std::string> captions, int opening, int perRow, int depth) {
        spec_.items = std::move(captions);
        spec_.value = opening;
        spec_.tabsPerRow = perRow;
        spec_.tabDepth = depth;
        return *this;
    }
    Row& tabsOnLeft() {
        spec_.tabsOnLeft = true;
        return *this;
    }
    Row& from(int x1, int y1) {
        spec_.x1 = x1;
        spec_.y1 = y1;
        return *this;
    }
    Row& to(int x2, int y2) {
        spec_.x2 = x2;
        spec_.y2 = y2;
        return *this;
    }

    operator ControlSpec() const { return spec_; }

private:
    ControlSpec spec_;
};

// Text boxes take at most this many typed characters.
inline constexpr int kEntryLength = 5;

// The inner tab controls: tabs along the top, two to a row.
inline constexpr int kInnerTabsPerRow = 2;
inline constexpr int kInnerTabDepth = 295;

// The potentiometer lists, blanks kept: they line the numbers up in the drop-down.
inline const std::vector<std::string>& potValueTexts() {
    static const std::vector<std::string> texts{"  47 K", "100 K", "220 K", "470 K",
                                                "   1 M", "2.2 M", "4.7 M", " 10 M"};
    return texts;
}

// The capacitor lists: 1 pF to 470 uF in steps of 1, 2.2 and 4.7 per decade.
inline const std::vector<std::string>& capacitorTexts() {
    static const std::vector<std::string> texts{
        "1 pF",    "2.2 pF",  "4.7 pF",  "10 pF", "22 pF", "47 pF", "100 pF", "220 pF",  "470 pF",
        "1000 pF", "2200 pF", "4700 pF", "10 nF", "22 nF", "47 nF", "0.1 uF", "0.22 uF", "0.47 uF",
        "1 uF",    "2.2 uF",  "4.7 uF",  "10 uF", "22 uF", "47 uF", "100 uF", "220 uF",  "470 uF"};
    return texts;
}

// The units of a typed time.
inline const std::vector<std::string>& entryTimeUnitTexts() {
    static const std::vector<std::string> texts{"uS", "mS", "Secs", "Mins"};
    return texts;
}

}  // namespace quorvel::pages
