#include "app/voltage.h"

#include <string>

#include "app/settings.h"
#include "model/messages.h"
#include "model/supply.h"

namespace quorvel {

namespace {

void showRMax(Window& w) {
    const IcVariant variant = readIcVariant(w);
    w.setText("Label71", formatRMax(computeRMax(w.text("Combo12"), variant), variant));
}

void showSupplyCaptions(Window& w) {
    // The supply text is shown as it stands, typed text included.
    const std::string caption = w.text("Combo12") + " V";
    w.setText("Label93", caption);
    w.setText("Label94", caption);
}

// Runs the entry's design again only while its own message says the supply was too low;
// any other message is simply cleared.
void revalidate(Window& w, std::string_view messageLine,
                const std::function<void(Window&)>& redesign) {
    const bool failedForVoltage = w.text(messageLine) == kVoltageTooLow;
    w.setText(messageLine, kNoMessage);
    if (failedForVoltage) redesign(w);
}

void applyFirstSteps(Window& w, const VoltageRedesigns& redesigns) {
    showRMax(w);
    showSupplyCaptions(w);
    revalidate(w, "Label69", redesigns.onOffTimes);
    revalidate(w, "Label67", redesigns.onTime);
}

void resetFrequencyDutyEntry(Window& w) {
    // Each write that changes its box runs the frequency design, nested.
    w.setText("Text6", " ");
    w.setText("Text8", kResetDutyText[readIcVariant(w)]);
}

void showIcCaptions(Window& w) {
    const std::string_view caption = readIcVariant(w) == IcVariant::Cmos ? "CMOS" : kNoMessage;
    w.setText("Label102", caption);
    w.setText("Label103", caption);
}

}  // namespace

void onSupplyPicked(Window& w, const VoltageRedesigns& redesigns) {
    applyFirstSteps(w, redesigns);
    w.setText("Label73", kNoMessage);
}

void onIcVariantToggled(Window& w, const VoltageRedesigns& redesigns) {
    applyFirstSteps(w, redesigns);
    resetFrequencyDutyEntry(w);
    w.setText("Label73", kNoMessage);
    showIcCaptions(w);
}

void bindVoltagePage(Window& w, VoltageRedesigns redesigns) {
    auto shared = std::make_shared<VoltageRedesigns>(std::move(redesigns));
    w.on("Combo12", Event::Click, [&w, shared] { onSupplyPicked(w, *shared); });
    w.on("cmos", Event::Click, [&w, shared] { onIcVariantToggled(w, *shared); });
}

}  // namespace quorvel
