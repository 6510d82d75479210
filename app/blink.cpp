/*
 * Keeps tick-driven numbers as text in labels: each tick reads a label's number back, advances it
 * and writes it again. The Help page's tick feeds its new blink count straight into its mark.
 */
#include "app/blink.h"

#include "model/blink.h"
#include "model/messages.h"
#include "model/number_text.h"

namespace quorvel {

int advanceBlinkCounter(Window& w, std::string_view counterLabel) {
    const int n = nextBlinkCount(parseLeadingNumber(w.text(counterLabel)));
    w.setText(counterLabel, formatNumberLeadingBlank(n));
    return n;
}

void advanceSimulatedSeconds(Window& w, std::string_view secondsLabel) {
    w.setText(secondsLabel, formatNumber(parseLeadingNumber(w.text(secondsLabel)) + kTickSeconds));
}

void showBlinkMark(Window& w, std::string_view markLabel, int blinkCount, bool warns) {
    w.setText(markLabel, warns && blinkMarkShows(blinkCount) ? kBlinkMark : kNoMessage);
}

void onHelpBlinkTick(Window& w) {
    // The counter advances first, so the mark is chosen from the new count. The mark's label and
    // counter's label are fixed to the Help page's pair.
    showBlinkMark(w, "Label97", advanceBlinkCounter(w, "Label98"), true);
}

}  // namespace quorvel
