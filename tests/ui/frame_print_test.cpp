// The sunken edges and the lines as the print draws them. The widgets paint themselves again at
// the print's scale, which is seldom whole (a 1200-dpi print draws at 6.25 times the screen);
// these tests paint at a whole scale, so that every screen pixel maps to whole pixels of the
// picture, and every edge and line must then cover exactly the band of the screen pixels it
// covers on screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <string>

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

// The widget painted at kScale against its screen grab enlarged as many times, over the
// printed pixels that `compared` picks: none may differ.
template <typename Picks>
void expectPrintedAsOnScreen(QWidget& widget, Picks compared) {
    const QImage screen = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(screen.size(), widget.size());
    const QImage enlarged =
        screen.scaled(screen.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage printed = paintedAt(widget, kScale);

    int wrong = 0;
    std::string first;
    for (int y = 0; y < printed.height(); ++y) {
        for (int x = 0; x < printed.width(); ++x) {
            if (!compared(QPoint(x, y))) continue;
            const QRgb want = enlarged.pixel(x, y);
            const QRgb got = printed.pixel(x, y);
            if (near(want, got)) continue;
            if (wrong++ == 0) {
                first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                        QColor(got).name().toStdString() + " where the screen shows " +
                        QColor(want).name().toStdString();
            }
        }
    }
    EXPECT_EQ(wrong, 0) << "first " << first;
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

}  // namespace
}  // namespace quorvel::ui
