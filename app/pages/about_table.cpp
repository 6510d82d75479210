#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

namespace {

constexpr const char* kPage = "Picture7";
constexpr int kLineWidth = 6255;
constexpr int kLineHeight = 240;

// One centred line of the author's details, its top given from the top of the page.
Row detail(const char* name, int top, const char* text, int lines = 1) {
    Row row(name, Kind::Label, kPage, {120, top, kLineWidth, kLineHeight * lines});
    row.text(text).centred().whiteOnPicture();
    return row;
}

}  // namespace

std::vector<ControlSpec> aboutControls() {
    return {
        Row(kPage, Kind::PictureBox, "SSTab1", {540, 180, 6615, 6030})
            .tab(4)
            .picture("circuit-board"),
        // The same text as the window's caption.
        Row("Label76", Kind::Label, kPage, {120, 240, kLineWidth, 735})
            .text(kWindowCaption)
            .centred()
            .whiteOnPicture()
            .points(24),
        detail("Label68", 1080, "Written by the Quorvel team"),
        detail("Label72", 1440, "A calculator for 555 timing circuits"),
        detail("Label75", 1920, "First version: December 2026"),
        detail("Label77", 2280, "Latest version: December 2026"),
        // No web site and no e-mail: comments go through the project's issue tracker.
        detail("Label78", 2640, ""),
        detail("Label79", 3000, ""),
        detail("Label80", 3240, ""),
        detail("Label81", 3840,
               "Comments and suggestions are most welcome: please raise them on the project's "
               "issue tracker.",
               2),
    };
}

}  // namespace quorvel::pages
