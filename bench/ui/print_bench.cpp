// One print of the window into a PDF file, as the print dialog's printer makes it: the time the
// widgets take to paint themselves at print resolution and the file's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTabWidget>
#include <QTemporaryDir>

#include "app/ui/main_window.h"
#include "app/ui/printing.h"
#include "bench/checks.h"
#include "bench/ui/paint_counter.h"

namespace {

using quorvel::bench::holds;
using quorvel::ui::MainWindow;

void printIntoPdf(benchmark::State& state, int tab) {
    MainWindow window;
    window.setPrintAction([] {});
    window.show();
    qobject_cast<QTabWidget*>(window.controlWidget("SSTab1"))->setCurrentIndex(tab);
    QApplication::processEvents();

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
        if (!holds(state, printed, "the print failed") ||
            !holds(state, counter.paints > paintedBefore && QFile::exists(printer.outputFileName()),
                   "the widgets were not painted into a file")) {
            break;
        }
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
