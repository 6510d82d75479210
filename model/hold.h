#pragma once
// The rule "Hold Output" places a rescaled resistance by, on both pages.

namespace quorvel {

// Whether a resistance rescaled by "Hold Output" may be placed: inclusive at its minimum and at
// kResistorMax, in megohms. R Max takes no part: the hold keeps what the person had.
bool holdAccepts(double megohms, double minimum);

}  // namespace quorvel
