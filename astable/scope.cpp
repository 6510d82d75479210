#include "astable/scope.h"

#include <optional>

#include "model/blink.h"

namespace quorvel {

namespace {

constexpr std::string_view kScopeBox = "Picture5";

struct Point {
    double x;
    double y;
};

// The part of a line inside the drawing area (Liang-Barsky), or none when nothing of it is
// inside. A line that touches the area only at a single point of its border is left out, unless
// it was a point to begin with.
std::optional<ScopeLine> clipped(Point a, Point b, std::uint32_t rgb) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double t0 = 0;
    double t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x, kScopeWidthUnits - a.x, a.y, kScopeHeightUnits - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return std::nullopt;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return std::nullopt;
            if (t < t1) t1 = t;
        }
    }
    const bool wasPoint = dx == 0 && dy == 0;
    if (t0 == t1 && !wasPoint) return std::nullopt;
    const auto f = [](double v) { return static_cast<float>(v); };
    return ScopeLine{f(a.x + t0 * dx), f(a.y + t0 * dy), f(a.x + t1 * dx), f(a.y + t1 * dy), rgb};
}

double fractionOf(double elapsed, double length) {
    return length > 0 ? elapsed / length : 0;
}

}  // namespace

double scopeOffset(const ScopeInput& in) {
    if (in.hertz > kScopeStaticAboveHz) return 0;
    if (in.onPhase) return in.duty * fractionOf(in.onElapsed, in.onSeconds) - in.duty;
    return (kScopePeriodUnits - in.duty) * fractionOf(in.offElapsed, in.offSeconds) -
           kScopePeriodUnits;
}

std::vector<ScopeLine> scopeTraceLines(const ScopeInput& in) {
    std::vector<ScopeLine> lines;
    if (in.dutyText == kNoMessage) return lines;
    const std::uint32_t rgb =
        in.hertz > kScopeStaticAboveHz ? kScopeStaticColour : kScopeMovingColour;
    const double s = scopeOffset(in);
    lines.reserve(kScopePeriods * 5);
    const auto add = [&](Point a, Point b) {
        if (auto line = clipped(a, b, rgb)) lines.push_back(*line);
    };
    for (int k = 0; k < kScopePeriods; ++k) {
        const double x0 = s + kScopePeriodUnits * k;
        const double fall = x0 + in.duty;
        const double next = x0 + kScopePeriodUnits;
        add({x0, kScopeLowY}, {x0, kScopeHighY});
        add({x0, kScopeHighY}, {fall, kScopeHighY});
        add({fall, kScopeHighY}, {fall, kScopeLowY});
        add({fall, kScopeLowY}, {next, kScopeLowY});
        add({next, kScopeLowY}, {next, kScopeHighY});
    }
    return lines;
}

void drawScopeTrace(Window& w, const ScopeInput& in) {
    w.clearDrawing(kScopeBox);
    for (const ScopeLine& line : scopeTraceLines(in)) w.drawLine(kScopeBox, line);
}

}  // namespace quorvel
