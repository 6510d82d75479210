// The state the load step leaves, for the controls it writes itself.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/form.h"

namespace quorvel {
namespace {

TEST(LoadStep, LeavesEveryListStateLabelAndPictureAtItsStartValue) {
    Form f;
    f.load();
    // Texts after load. Several differ from the design texts, such as Combo2 "100 K" against its
    // design text "Combo2".
    const std::vector<std::pair<const char*, const char*>> texts{
        {"Combo1", "1 uF"},  {"Combo2", "100 K"}, {"Combo3", "100 K"}, {"Combo4", "100 K"},
        {"Combo5", "1 uF"},  {"Combo6", "100 K"}, {"Combo8", "1 uF"},  {"Combo7", "  Hz"},
        {"Combo9", "Secs"},  {"Combo10", "Secs"}, {"Combo11", "Secs"}, {"Combo12", "12"},
        {"Label26", "1 uF"}, {"Label29", "1 uF"}, {"Label69", " "},    {"Label67", " "},
        {"Label19", " "},    {"Label14", "0"},    {"Label15", "0"},    {"Label22", "0"},
        {"Label21", " "},    {"Label25", "0"},    {"repon", "0"},      {"repoff", "0"},
        {"Label71", "16"},   {"Label93", "12 V"}, {"Label94", "12 V"}, {"Text8", "51"},
        {"Label73", ""},     {"Text6", ""},       {"Label97", ""},     {"Label98", "0"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(f.text(name), text) << name;
    // Image1 to Image3 show picture 100; the two LED images show 0.
    for (const char* image : {"Image1", "Image2", "Image3"})
        EXPECT_EQ(f.picture(image), 100) << image;
    for (const char* led : {"Image4", "Image5"}) EXPECT_EQ(f.picture(led), 0) << led;
    // SSTab1 opens on tab 2, SSTab4 and SSTab2 on tab 1, matching their design values.
    EXPECT_EQ(f.tab("SSTab1"), 2);
    EXPECT_EQ(f.tab("SSTab4"), 1);
    EXPECT_EQ(f.tab("SSTab2"), 1);
    EXPECT_EQ(f.value("VScroll2"), 0);
    EXPECT_EQ(f.printRequests(), 0);
}

// The monostable pot and capacitor writes run that page's handlers: no valid circuit yet.
TEST(LoadStep, LeavesTheMonostablePageWithoutACircuitAndTheFirstTickShowsItSo) {
    Form f;
    f.load();
    const std::vector<std::pair<const char*, const char*>> texts{
        {"Label28", " "}, {"Label46", "Ra >= 5K"}, {"Label23", "K"}, {"Text3", "0"},
        {"Label21", " "}, {"Label58", " "},        {"Label57", " "}, {"Label65", ""},
        {"Label96", ""},  {"Text7", ""},           {"Label19", " "},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(f.text(name), text) << name;
    EXPECT_EQ(f.value("Slider3"), 0);
    EXPECT_EQ(f.value("Check2"), 0);
    EXPECT_EQ(f.level("Bar2"), 0);

    // The first Timer2 tick shows picture 3 on Image5 and writes a single blank into each of the
    // page's four messages, where Label65 and Label96 held empty text.
    f.tick("Timer2");
    EXPECT_EQ(f.picture("Image5"), 3);
    for (const char* name : {"Label65", "Label96", "Label58", "Label57"})
        EXPECT_EQ(f.text(name), " ") << name;
}

TEST(LoadStep, RunsOnce) {
    Form f;
    f.load();
    // load may run only once; a second call throws logic_error.
    EXPECT_THROW(f.load(), std::logic_error);
}

TEST(LoadStep, HelpDemonstrationControlsChangeNothingElse) {
    Form f;
    f.load();
    // Every control's text before the demonstration controls are used. Only texts are compared,
    // not values or pictures.
    const std::vector<std::string> names = f.controlNames();
    std::vector<std::string> before;
    for (const auto& n : names) before.push_back(f.text(n));
    f.pick("Combo6", " 10 M");
    f.pick("Combo8", "470 uF");
    f.moveTo("VScroll2", 500);
    f.click("Command3");
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The two picked lists are skipped, since their own text changed.
        if (names[i] == "Combo6" || names[i] == "Combo8") continue;
        EXPECT_EQ(f.text(names[i]), before[i]) << names[i];
    }
}

}  // namespace
}  // namespace quorvel
