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

namespace {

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
    for (auto _ : state) {
        if (!quorvel::ui::printWindowOn(printer, window)) {
            state.SkipWithError("the print failed");
            return;
        }
    }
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
