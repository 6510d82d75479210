// The print of the window, read back from the PDF file it makes, as a person would judge the
// paper: where the window lands, how large, how finely it was drawn and whether it is the window.
#include "app/ui/printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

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

// The share of a print's pixels, in percent, that come out more than a quarter of the colour
// range off when the print is shrunk to the screen's size and enlarged back, the better of the
// two ways Qt enlarges. A print drawn at its resolution has edges that fall between the
// screen's pixels; a screen grab enlarged has none, so either way brings nearly all of it back.
double detailFinerThanTheScreen(const QImage& printed, QSize screen) {
    const QImage print = printed.convertToFormat(QImage::Format_RGB888);
    const QImage small = print.scaled(screen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double least = 100.0;
    for (const Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
        const QImage back = small.scaled(print.size(), Qt::IgnoreAspectRatio, mode)
                                .convertToFormat(QImage::Format_RGB888);
        long long off = 0;
        for (int row = 0; row < print.height(); ++row) {
            const uchar* p = print.constScanLine(row);
            const uchar* q = back.constScanLine(row);
            for (int x = 0; x < print.width(); ++x) {
                int most = 0;
                for (int c = 0; c < 3; ++c) {
                    most = std::max(most, std::abs(int(p[3 * x + c]) - int(q[3 * x + c])));
                }
                off += most > 64;
            }
        }
        least = std::min(least, 100.0 * double(off) / (double(print.width()) * print.height()));
    }
    return least;
}

// Whether `fileName` holds a PDF page that this reader understands.
std::optional<PdfPage> pageOf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return readFirstPage(file.readAll());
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

        const auto page = pageOf(printer.outputFileName());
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
        // Drawn at that resolution, not enlarged from the screen: a print scores about 1.7, a
        // screen grab enlarged either way 0.06 at most.
        EXPECT_GT(detailFinerThanTheScreen(printed.pixels, onScreen.size()), 0.5);
    }
}

// A print that cannot be written says so, and the printer, with the person's choices, prints
// the next time.
TEST_F(WindowTest, AFailedPrintSaysSoAndTheNextPrintIsWrittenWhole) {
    runAstable();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString full = QStringLiteral("/dev/full");  // every write fails: no room left
    const QPageSize a6(QPageSize::A6);

    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(full);
        EXPECT_FALSE(printWindowOn(printer, *window_));
        // Qt's printer writes nothing more once a write has failed: it must not pass for done.
        printer.setOutputFileName(dir.filePath(QStringLiteral("same printer.pdf")));
        if (printWindowOn(printer, *window_)) {
            EXPECT_TRUE(pageOf(printer.outputFileName()).has_value());
        }
    }

    WindowPrinter printing;
    printing.printer().setOutputFormat(QPrinter::PdfFormat);
    printing.printer().setPageSize(a6);
    printing.printer().setPageOrientation(QPageLayout::Landscape);
    printing.printer().setOutputFileName(full);
    QString warning;
    bool busyOverTheWarning = true;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warning = box->text();
            busyOverTheWarning = QGuiApplication::overrideCursor() != nullptr;
            box->accept();
        }
    });
    answer.start();
    EXPECT_FALSE(printing.printAndTell(*window_));
    answer.stop();
    EXPECT_EQ(warning.toStdString(), "The window could not be printed to /dev/full.");
    EXPECT_FALSE(busyOverTheWarning);

    const QString good = dir.filePath(QStringLiteral("window.pdf"));
    printing.printer().setOutputFileName(good);
    warning.clear();
    answer.start();
    EXPECT_TRUE(printing.printAndTell(*window_));
    answer.stop();
    EXPECT_TRUE(warning.isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto page = pageOf(good);
    ASSERT_TRUE(page.has_value());
    ASSERT_EQ(page->pictures.size(), 1u);
    // Page size and orientation kept through the failure.
    const QSizeF landscape = a6.size(QPageSize::Point).transposed();
    EXPECT_NEAR(page->size.width(), landscape.width(), 1.0);
    EXPECT_NEAR(page->size.height(), landscape.height(), 1.0);
}

}  // namespace
}  // namespace quorvel::ui
