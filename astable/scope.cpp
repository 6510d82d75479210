/*
 * Builds the scope trace as line segments and draws it: scopeOffset places the first rising edge,
 * and scopeTraceLines lays four periods of five segments from there, in one colour chosen by
 * frequency. drawScopeTrace clears Picture5 first, so each call replaces the previous trace.
 */
#include "astable/scope.h"

#include "model/messages.h"

namespace quorvel::astable {

namespace {

struct Point {
    double x;
    double y;
};

// A phase length of 0 gives a fraction of 0 instead of a division by zero.
double fractionOf(double elapsed, double length) {
    return length > 0 ? elapsed / length : 0;
}

}  // namespace

double scopeOffset(const ScopeInput& in) {
    if (in.hertz > kScopeStaticAboveHz) return 0;
    // With duty 30, halfway through the ON phase the offset is 30 x 0.5 - 30 = -15, so the left
    // edge sits in the high part with 15 units of it still to the right.
    if (in.onPhase) return in.duty * fractionOf(in.onElapsed, in.onSeconds) - in.duty;
    return (kScopePeriodUnits - in.duty) * fractionOf(in.offElapsed, in.offSeconds) -
           kScopePeriodUnits;
}

std::vector<ScopeLine> scopeTraceLines(const ScopeInput& in) {
    std::vector<ScopeLine> lines;
    // A blank duty read-out gives an empty list, so drawScopeTrace only clears the picture.
    if (in.dutyText == kNoMessage) return lines;
    const std::uint32_t rgb =
        in.hertz > kScopeStaticAboveHz ? kScopeStaticColour : kScopeMovingColour;
    const double s = scopeOffset(in);
    lines.reserve(kScopePeriods * 5);
    // Coordinates are worked out in double precision and handed to the drawing in single.
    const auto add = [&](Point a, Point b) {
        const auto f = [](double v) { return static_cast<float>(v); };
        lines.push_back(ScopeLine{f(a.x), f(a.y), f(b.x), f(b.y), rgb});
    };
    for (int k = 0; k < kScopePeriods; ++k) {
        const double x0 = s + kScopePeriodUnits * k;
        const double fall = x0 + in.duty;
        const double next = x0 + kScopePeriodUnits;
        add({x0, kScopeLowY}, {x0, kScopeHighY});
        add({x0, kScopeHighY}, {fall, kScopeHighY});
        add({fall, kScopeHighY}, {fall, kScopeLowY});
        add({fall, kScopeLowY}, {next, kScopeLowY});
        // This closing rising edge falls on the same x as the next period's first segment.
        add({next, kScopeLowY}, {next, kScopeHighY});
    }
    return lines;
}

void drawScopeTrace(Window& w, const ScopeInput& in) {
    w.clearDrawing("Picture5");
    for (const ScopeLine& line : scopeTraceLines(in)) w.drawLine("Picture5", line);
}

}  // namespace quorvel::astable
