#include "app/handlers.h"

#include "app/blink.h"
#include "app/voltage.h"

namespace quorvel {

void bindWindowHandlers(Window& w, VoltageRedesigns redesigns) {
    // The printer picture and the two captions of the frequency entry each print the window.
    for (const char* name : {"Picture6", "Label62", "Label63"}) {
        w.on(name, Event::Click, [&w] { w.requestPrint(); });
    }
    w.on("Timer3", Event::Tick, [&w] { onHelpBlinkTick(w); });
    bindVoltagePage(w, std::move(redesigns));
}

}  // namespace quorvel
