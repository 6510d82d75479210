// The scope trace: its lines, colours and the offset that makes it slide.
#include "astable/scope.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/form.h"

namespace quorvel::astable {
namespace {

ScopeInput stillAt(double duty) {
    ScopeInput in;
    in.duty = duty;
    in.hertz = 4.81;
    in.dutyText = "66.67";
    in.onSeconds = 0.1386;
    in.offSeconds = 0.0693;
    return in;
}

ScopeLine line(double x1, double y1, double x2, double y2, std::uint32_t rgb) {
    return {static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
            static_cast<float>(y2), rgb};
}

// Rising edges at 0, 100, 200 and 300, high for the duty's width; the picture box shows the part
// up to 240.
std::vector<ScopeLine> stillTraceAt6667() {
    const std::uint32_t y = kScopeStaticColour;
    const double d = 66.67;
    std::vector<ScopeLine> lines;
    for (double x0 : {0.0, 100.0, 200.0, 300.0}) {
        lines.push_back(line(x0, 90, x0, 5, y));
        lines.push_back(line(x0, 5, x0 + d, 5, y));
        lines.push_back(line(x0 + d, 5, x0 + d, 90, y));
        lines.push_back(line(x0 + d, 90, x0 + 100, 90, y));
        lines.push_back(line(x0 + 100, 90, x0 + 100, 5, y));
    }
    return lines;
}

TEST(ScopeTrace, StillTraceAtTwoThirdsDutyIsFourPeriodsOfFiveLines) {
    EXPECT_EQ(scopeTraceLines(stillAt(66.67)), stillTraceAt6667());
}

TEST(ScopeTrace, ColourTurnsGreenAtTwoAndAHalfHertzAndBelow) {
    struct Case {
        double hertz;
        std::uint32_t rgb;
    };
    for (const Case& c : {Case{2.51, kScopeStaticColour}, Case{2.5, kScopeMovingColour},
                          Case{0.01, kScopeMovingColour}}) {
        ScopeInput in = stillAt(66.67);
        in.hertz = c.hertz;
        const std::vector<ScopeLine> lines = scopeTraceLines(in);
        ASSERT_FALSE(lines.empty());
        for (const ScopeLine& l : lines) EXPECT_EQ(l.rgb, c.rgb) << c.hertz;
    }
}

TEST(ScopeTrace, TheSlidingOffsetFollowsTheElapsedPartOfEachPhase) {
    struct Case {
        bool onPhase;
        double elapsed;
        double offset;
    };
    // ON 1 s and OFF 0.5 s: steps of a fifteenth of the period, -66.67 to 0 through ON and -100
    // to -66.67 through OFF.
    const Case cases[] = {
        {true, 0, -66.67}, {true, 0.1, -60.003},  {true, 0.5, -33.335}, {true, 1, 0},
        {false, 0, -100},  {false, 0.1, -93.334}, {false, 0.5, -66.67},
    };
    for (const Case& c : cases) {
        ScopeInput in = stillAt(66.67);
        in.hertz = 1 / 1.5;
        in.onSeconds = 1;
        in.offSeconds = 0.5;
        in.onPhase = c.onPhase;
        (c.onPhase ? in.onElapsed : in.offElapsed) = c.elapsed;
        EXPECT_NEAR(scopeOffset(in), c.offset, 1e-9) << c.onPhase << " " << c.elapsed;
    }
    // The still trace never moves.
    EXPECT_EQ(scopeOffset(stillAt(66.67)), 0);
}

TEST(ScopeTrace, EnteringTheOnPhaseThePeriodsFallingEdgeIsAtTheLeftEdge) {
    ScopeInput in = stillAt(66.67);
    in.hertz = 1 / 1.5;
    in.onSeconds = 1;
    in.offSeconds = 0.5;
    in.onPhase = true;
    const std::vector<ScopeLine> lines = scopeTraceLines(in);
    ASSERT_EQ(lines.size(), 20u);
    // The first period starts left of the picture and falls exactly at its left edge.
    EXPECT_EQ(lines[0], line(-66.67, 90, -66.67, 5, kScopeMovingColour));
    EXPECT_EQ(lines[2], line(0, 5, 0, 90, kScopeMovingColour));
}

TEST(ScopeTrace, NothingIsDrawnWhileTheDutyReadOutIsBlank) {
    ScopeInput in = stillAt(66.67);
    in.dutyText = " ";
    EXPECT_TRUE(scopeTraceLines(in).empty());
}

TEST(ScopeTrace, ThePageDrawsTheStillTraceOfItsCircuitEveryTick) {
    Form f;
    f.load();
    for (const char* list : {"Combo2", "Combo3"}) f.pick(list, "100 K");
    f.moveTo("Slider1", 1000);
    f.moveTo("Slider2", 1000);
    f.tick("Timer1");
    f.tick("Timer1");
    EXPECT_EQ(f.drawing("Picture5"), stillTraceAt6667());
    // Back below the minimum: the scope is cleared and stays black.
    f.moveTo("Slider2", 0);
    f.tick("Timer1");
    EXPECT_TRUE(f.drawing("Picture5").empty());
}

}  // namespace
}  // namespace quorvel::astable
