#include "app/pages/page_rows.h"
#include "app/pages/pages.h"

namespace quorvel::pages {

std::vector<ControlSpec> windowControls() {
    return {
        // Five tabs in one column down the left edge; the window opens on "Voltage".
        Row("SSTab1", Kind::TabControl, "", {120, 135, 7395, 6375})
            .tabs({"Astable", "Monostable", "Voltage", "Help", "About"}, 2, 5, 300)
            .tabsOnLeft()
            .font("Arial", 9)
            .fore(kBlue),
        // After SSTab1, so it stands over the top end of the tab column.
        Row("Picture6", Kind::PictureBox, "", {10, 135, 400, 390}).picture("printer"),
    };
}

}  // namespace quorvel::pages
