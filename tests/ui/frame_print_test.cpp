// The sunken edges and the lines as the print draws them. The widgets paint themselves again at
// the print's scale, which is seldom whole (a 1200-dpi print draws at 6.25 times the screen);
// these tests paint at a whole scale, so that every screen pixel maps to whole pixels of the
// picture, and every edge and line must then cover exactly the band of the screen pixels it
// covers on screen. A dense screen, for its part, must keep showing what Qt draws there.
#include <gtest/gtest.h>
#include <qdrawutil.h>

#include <QImage>
#include <QPainter>
#include <QPalette>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ui/device_pixels.h"
#include "app/ui/style.h"
#include "app/ui/sunken_edge.h"
#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

constexpr int kScale = 6;  // about what a 600-dpi print draws at
constexpr int kTolerance = 16;

QImage paintedAt(QWidget& widget, int scale) {
    QImage image(widget.size() * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    widget.render(&painter);
    return image;
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= kTolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance;
}

// No pixel of `got` that `compared` picks may differ from the one `want` shows there.
template <typename Picks>
void expectSamePixels(const QImage& want, const QImage& got, Picks compared) {
    ASSERT_EQ(got.size(), want.size());
    int wrong = 0;
    std::string first;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            if (!compared(QPoint(x, y))) continue;
            if (near(want.pixel(x, y), got.pixel(x, y))) continue;
            if (wrong++ == 0) {
                first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                        QColor(got.pixel(x, y)).name().toStdString() + " where " +
                        QColor(want.pixel(x, y)).name().toStdString() + " belongs";
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first " << first;
}

// The widget painted at kScale against its screen grab enlarged as many times.
template <typename Picks>
void expectPrintedAsOnScreen(QWidget& widget, Picks compared) {
    const QImage screen = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), widget.size());
    const QImage enlarged =
        screen.scaled(screen.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    expectSamePixels(enlarged, paintedAt(widget, kScale), compared);
}

// The printed pixels inside a border `pixels` deep on screen.
QRect printedInside(const QWidget& widget, int pixels) {
    const int inset = pixels * kScale;
    return QRect(QPoint(0, 0), widget.size() * kScale).adjusted(inset, inset, -inset, -inset);
}

struct Edge {
    const char* widget;
    int pixels;  // how many rings of pixels the edge is deep on screen
};

TEST_F(WindowTest, PrintsTheScopeAndBarEdgesAsTheScreenShowsThem) {
    runAstable();
    // A trace on the scope and a level in the bar, so the edges stand beside what they frame.
    for (int i = 0; i < 6; ++i) tick("Timer1");

    for (const Edge& edge : {Edge{"Picture5", 2}, Edge{"Bar1", 1}}) {
        SCOPED_TRACE(edge.widget);
        QWidget& widget = *window_->controlWidget(edge.widget);
        // The edge's band reaches the widget's very border: a line drawn half a pixel inward
        // leaves the background there, which shows as a dark hairline outside the frame.
        const QRect inside = printedInside(widget, edge.pixels);
        expectPrintedAsOnScreen(widget, [&](QPoint at) { return !inside.contains(at); });
    }
}

using Drawing = void (*)(QPainter&, const QRect&, const QPalette&);

struct Twins {
    const char* name;
    Drawing ours;
    Drawing qts;
};

// What a screen of twice the density shows of a drawing, over a colour the drawing lacks.
QImage drawnAtRatio2(Drawing draw) {
    constexpr qreal kRatio = 2;
    const QRect panel(0, 0, 40, 30);
    QImage image(panel.size() * kRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(kRatio);
    image.fill(Qt::blue);
    QPainter painter(&image);
    draw(painter, panel, classicPalette(QPalette()));
    return image;
}

// A dense screen shows what Qt draws at its device pixels, which whole widget pixels do not
// give there: Qt's win panel draws each ring one device pixel deep, not two, and a line's pen
// is centred on the line.
TEST(DenseScreenTest, DrawsTheEdgesAndLinesAsQtDoes) {
    // Slanting and between the pixels, where anything but Qt's own pen would show.
    static const QLineF line(3.25, 4.5, 36.5, 21.75);
    const Twins drawings[] = {
        {"win panel",
         [](QPainter& p, const QRect& r, const QPalette& pal) { drawSunkenWinPanel(p, r, pal); },
         [](QPainter& p, const QRect& r, const QPalette& pal) { qDrawWinPanel(&p, r, pal, true); }},
        {"shade panel",
         [](QPainter& p, const QRect& r, const QPalette& pal) {
             drawSunkenShadePanel(p, r, pal, pal.brush(QPalette::Window));
         },
         [](QPainter& p, const QRect& r, const QPalette& pal) {
             const QBrush fill = pal.brush(QPalette::Window);
             qDrawShadePanel(&p, r, pal, true, 1, &fill);
         }},
        {"line",
         [](QPainter& p, const QRect&, const QPalette&) { drawPixelLine(p, line, Qt::black); },
         [](QPainter& p, const QRect&, const QPalette&) {
             p.setPen(QPen(Qt::black, 1));
             p.drawLine(line);
         }},
    };
    for (const Twins& twins : drawings) {
        SCOPED_TRACE(twins.name);
        expectSamePixels(drawnAtRatio2(twins.qts), drawnAtRatio2(twins.ours),
                         [](QPoint) { return true; });
    }
}

// A line drawn black on white at `scale`, through `draw`.
template <typename Draw>
QImage lineDrawnAt(int scale, Draw draw) {
    QImage image(QSize(8, 8) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    draw(painter);
    return image;
}

// The scope's stretches shrink without end as the duty cycle nears either end, and Qt draws the
// shortest lines by rules of their own: ends at one point, ends within a 64th of a pixel, ends
// astride a pixel's edge. Every level and upright line here, from a pixel's corner to just
// beside an edge or a 64th, must print over exactly the pixels Qt's pen fills on screen.
TEST(ShortLineTest, PrintsThePixelsQtDrawsOnScreen) {
    std::vector<qreal> starts;
    for (int sixteenth = 0; sixteenth < 16; ++sixteenth) starts.push_back(sixteenth / 16.0);
    for (const qreal beside : {1e-6, 1e-3}) {
        for (const qreal edge : {1.0 / 64, 0.5, 1.0}) {
            starts.push_back(edge - beside);
            starts.push_back(edge + beside - 1);
        }
    }
    const qreal lengths[] = {0,    1e-13, 1e-6, 0.005, 0.015, 1.0 / 64, 0.02, 0.235,
                             0.49, 0.5,   0.75, 1,     1.25,  1.5,      2};
    int wrong = 0;
    std::string first;
    for (const bool upright : {false, true}) {
        for (const qreal across : {0.0, 0.5, 0.97}) {
            for (const qreal start : starts) {
                for (const qreal length : lengths) {
                    for (const qreal way : {-1.0, 1.0}) {
                        const qreal from = 3 + start;
                        const qreal to = from + way * length;
                        const QLineF line = upright ? QLineF(3 + across, from, 3 + across, to)
                                                    : QLineF(from, 3 + across, to, 3 + across);
                        const QImage screen = lineDrawnAt(1, [&](QPainter& p) {
                            p.setPen(QPen(Qt::black, 1));
                            p.drawLine(line);
                        });
                        const QImage printed = lineDrawnAt(
                            kScale, [&](QPainter& p) { drawPixelLine(p, line, Qt::black); });
                        if (printed == screen.scaled(printed.size(), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation)) {
                            continue;
                        }
                        if (wrong++ == 0) {
                            first = QStringLiteral("(%1, %2) to (%3, %4)")
                                        .arg(line.x1(), 0, 'g', 17)
                                        .arg(line.y1(), 0, 'g', 17)
                                        .arg(line.x2(), 0, 'g', 17)
                                        .arg(line.y2(), 0, 'g', 17)
                                        .toStdString();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "lines printed otherwise than the screen shows them, first " << first;
}

struct Lines {
    int page;
    const char* widget;
    int border;  // the pixels of edge around the lines, left to the test above
};

TEST_F(WindowTest, PrintsTheLinesAtTheWeightAndPlaceTheScreenShows) {
    runAstable();
    // The scope's own units fall between the screen's pixels, and so does the trace.
    for (int i = 0; i < 6; ++i) tick("Timer1");
    ASSERT_FALSE(widget<PictureBox>("Picture5").lines().empty());

    // The line controls span their widget's box exactly, so a pen centred on their edge would
    // lose half its width beyond it.
    for (const Lines& lines :
         {Lines{0, "Picture5", 2}, Lines{1, "Line1", 0}, Lines{1, "Line2", 0}, Lines{1, "Line5", 0},
          Lines{1, "Line13", 0}, Lines{1, "Line14", 0}}) {
        SCOPED_TRACE(lines.widget);
        widget<QTabWidget>("SSTab1").setCurrentIndex(lines.page);
        QApplication::processEvents();
        QWidget& widget = *window_->controlWidget(lines.widget);
        const QRect inside = printedInside(widget, lines.border);
        expectPrintedAsOnScreen(widget, [&](QPoint at) { return inside.contains(at); });
    }
}

// Ra far above Rb leaves the LOW stretch of each period under one screen pixel: at a duty
// cycle of 99.53 % it is a quarter of one.
TEST_F(WindowTest, PrintsTheScopeTraceAsTheScreenShowsItAtAHighDuty) {
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    pickFromList("Combo2", QStringLiteral(" 10 M"));
    pickFromList("Combo3", QStringLiteral("  47 K"));
    for (const char* wiper : {"Slider1", "Slider2"}) {
        auto& bar = widget<QScrollBar>(wiper);
        bar.setValue(bar.maximum());
    }
    pickFromList("Combo1", QStringLiteral("1 uF"));
    for (int i = 0; i < 6; ++i) tick("Timer1");
    ASSERT_EQ(labelText("Label47"), QStringLiteral("99.53"));

    QWidget& scope = *window_->controlWidget("Picture5");
    const QRect inside = printedInside(scope, 2);
    expectPrintedAsOnScreen(scope, [&](QPoint at) { return inside.contains(at); });
}

}  // namespace
}  // namespace quorvel::ui
