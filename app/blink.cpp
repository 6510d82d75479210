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

void onHelpBlinkTick(Window& w) {
    const int n = advanceBlinkCounter(w, "Label98");
    if (blinkMarkShows(n)) w.setText("Label97", kBlinkMark);
    if (!blinkMarkShows(n)) w.setText("Label97", kNoMessage);
}

}  // namespace quorvel
