// One print of the window into a PDF file, as the print dialog's printer makes it: the time the
// widgets take to paint themselves at print resolution and the file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/ui/main_window.h"
#include "app/ui/printing.h"
#include "bench/holds.h"
#include "bench/ui/paint_counter.h"
#include "tests/ui/pdf_page.h"
#include "tests/ui/picture_difference.h"

namespace {

using quorvel::bench::holds;
using quorvel::ui::MainWindow;

// The most a print, brought back to the screen's size, may differ from the window on the
// screen, as the tests judge it. The Help page's fine texture comes nearest, at about 3.3; a
// blank page, or another page of the window, lies at 8 or more.
constexpr double kMostMeanDifference = 4.0;

// What the printed file is short of, or nothing when its page holds the window as `onScreen`
// shows it. A print that paints nothing, or the wrong page, still writes a whole file, and
// faster: only its picture tells.
const char* shortcomingOfPrint(const QString& fileName, const QImage& onScreen) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return "no file was written";
    const auto page = quorvel::ui::readFirstPage(file.readAll());
    if (!page) return "the file holds no page that can be read";
    if (page->pictures.size() != 1) return "the page does not hold one picture of the window";
    const QImage reduced = page->pictures.front().pixels.scaled(
        onScreen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (quorvel::ui::meanDifference(reduced, onScreen) >= kMostMeanDifference) {
        return "the printed picture is not the window as it shows";
    }
    return nullptr;
}

void printIntoPdf(benchmark::State& state, int tab) {
    MainWindow window;
    window.setPrintAction([] {});
    window.show();
    qobject_cast<QTabWidget*>(window.controlWidget("SSTab1"))->setCurrentIndex(tab);
    QApplication::processEvents();
    const QImage onScreen = window.grab().toImage();

    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("window.pdf")));
    quorvel::bench::PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        // The file of the run before goes first, so the one checked is this run's.
        state.PauseTiming();
        QFile::remove(printer.outputFileName());
        const long long paintedBefore = counter.paints;
        state.ResumeTiming();
        const bool printed = quorvel::ui::printWindowOn(printer, window);
        // Reading the page back is no part of a print, so it stays out of the figure.
        state.PauseTiming();
        const char* shortcoming = nullptr;
        if (!printed) {
            shortcoming = "the print failed";
        } else if (counter.paints <= paintedBefore) {
            shortcoming = "the widgets were not painted";
        } else {
            shortcoming = shortcomingOfPrint(printer.outputFileName(), onScreen);
        }
        state.ResumeTiming();
        if (!holds(state, shortcoming == nullptr, shortcoming)) break;
    }
    qApp->removeEventFilter(&counter);
    state.counters["pdf_bytes"] = static_cast<double>(QFile(printer.outputFileName()).size());
    state.counters["printer_dpi"] = printer.resolution();
}

// Flat faces, the diagram and the read-outs.
void BM_PrintAstablePage(benchmark::State& state) {
    printIntoPdf(state, 0);
}
BENCHMARK(BM_PrintAstablePage)->Unit(benchmark::kMillisecond);

// The circuit-board texture behind the Help page packs worst.
void BM_PrintHelpPage(benchmark::State& state) {
    printIntoPdf(state, 3);
}
BENCHMARK(BM_PrintHelpPage)->Unit(benchmark::kMillisecond);

}  // namespace
