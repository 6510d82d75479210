// The print of the window, read back from the PDF file it makes, as a person would judge the
// paper: where the window lands, how large, how finely it was drawn and whether it is the window.
#include "app/ui/printing.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdlib>

#include "tests/ui/pdf_page.h"
#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

constexpr double kTwipsPerPoint = 20.0;
constexpr double kPointsPerInch = 72.0;
// The window's design size, 7635 x 6630 twips.
constexpr QSizeF kWindowPoints(7635 / kTwipsPerPoint, 6630 / kTwipsPerPoint);

// Mean difference of the colour channels, 0 to 255, of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    long long sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) sum += std::abs(int(p[i]) - int(q[i]));
    }
    return double(sum) / (double(x.width()) * x.height() * 3);
}

struct Paper {
    QPageSize::PageSizeId id;
    const char* name;
    bool holdsTheWindow;
};

TEST_F(WindowTest, PrintsTheWindowSharplyAtItsOwnSizeOrShrunkToFitThePaper) {
    runAstable();
    // The display has moved: LED, pin-6 bar and scope are in the print as they stand now.
    for (int i = 0; i < 12; ++i) tick("Timer1");
    const QImage onScreen = window_->grab().toImage();

    // A6 is narrower than the window.
    for (const Paper& paper :
         {Paper{QPageSize::A4, "A4", true}, Paper{QPageSize::A6, "A6", false}}) {
        SCOPED_TRACE(paper.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(paper.id));
        printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
        ASSERT_TRUE(printWindowOn(printer, *window_));

        QFile file(printer.outputFileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto page = readFirstPage(file.readAll());
        ASSERT_TRUE(page.has_value());
        const QSizeF paperPoints = QPageSize(paper.id).size(QPageSize::Point);
        EXPECT_NEAR(page->size.width(), paperPoints.width(), 1.0);
        EXPECT_NEAR(page->size.height(), paperPoints.height(), 1.0);
        ASSERT_EQ(page->pictures.size(), 1u);
        const PlacedPicture& printed = page->pictures.front();

        const QRectF printable = printer.pageRect(QPrinter::Point);
        EXPECT_NEAR(printed.onPage.left(), printable.left(), 0.5);
        EXPECT_NEAR(printed.onPage.top(), printable.top(), 0.5);
        if (paper.holdsTheWindow) {
            EXPECT_NEAR(printed.onPage.width(), kWindowPoints.width(), 0.5);
            EXPECT_NEAR(printed.onPage.height(), kWindowPoints.height(), 0.5);
        } else {
            EXPECT_NEAR(printed.onPage.width(), printable.width(), 0.5);
            EXPECT_NEAR(printed.onPage.height() / printed.onPage.width(),
                        kWindowPoints.height() / kWindowPoints.width(), 0.005);
        }

        const double dotsAcross =
            printed.pixels.width() / (printed.onPage.width() / kPointsPerInch);
        const double dotsDown =
            printed.pixels.height() / (printed.onPage.height() / kPointsPerInch);
        EXPECT_GE(dotsAcross, 300.0);
        EXPECT_GE(dotsDown, 300.0);

        // Brought back to the screen's size, the print is the window: the Astable page with its
        // values, not a blank, another page or a cut-off corner.
        const QImage reduced =
            printed.pixels.scaled(onScreen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(reduced, onScreen), 4.0);
    }
}

}  // namespace
}  // namespace quorvel::ui
