#include "app/ui/printing.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "app/ui/twips.h"

namespace quorvel::ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;
// Below 300 dots an inch the window's small captions and thin diagram lines print soft. Above
// 600 paper shows no difference, while the picture's memory, its time and the file grow with
// the square of the resolution.
constexpr int kLeastDotsPerInch = 300;
constexpr int kMostDotsPerInch = 600;

// The printer's own resolution, or a whole fraction of it, so that every drawn dot covers the
// same number of printer dots and no edge is resampled unevenly.
int drawingDotsPerInch(int printerDotsPerInch) {
    const int parts = std::max(1, (printerDotsPerInch + kMostDotsPerInch - 1) / kMostDotsPerInch);
    return std::max(kLeastDotsPerInch, printerDotsPerInch / parts);
}

// The window's size on paper, in printer dots: its design size, shrunk only to fit the page.
QSizeF sizeOnPage(QSize windowPixels, const QPrinter& printer) {
    const double dotsPerPixel = kTwipsPerPixel * printer.resolution() / kTwipsPerInch;
    QSizeF size = QSizeF(windowPixels) * dotsPerPixel;
    const QSizeF page(printer.width(), printer.height());
    if (size.width() > page.width() || size.height() > page.height()) {
        size.scale(page, Qt::KeepAspectRatio);
    }
    return size;
}

// The widgets paint themselves again at `scale` times their screen size, so texts, lines and
// the diagrams are drawn at that size instead of enlarging the screen's pixels.
QImage drawnAt(QWidget& window, double scale) {
    QImage image((QSizeF(window.size()) * scale).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    window.render(&painter);
    return image;
}

// A PDF file ends with its trailer's end mark; a write cut short by a full disk or a failing
// device leaves the file without it, or with nothing at all.
bool isWholePdf(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    constexpr qint64 kTail = 32;
    if (size <= 0 || !file.seek(std::max<qint64>(0, size - kTail))) return false;
    return file.readAll().trimmed().endsWith("%%EOF");
}

// The page goes to this file rather than to a printer.
bool writesAFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// A printer with the settings of `used` that has never printed. Qt's printer keeps the first
// failed write for good and writes nothing more, not even to another file; this one starts
// clean.
std::unique_ptr<QPrinter> printerWithSettingsOf(const QPrinter& used) {
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A file name ending in .pdf, or none, chooses the format by itself, so the format follows.
    fresh->setOutputFileName(used.outputFileName());
    fresh->setOutputFormat(used.outputFormat());
    if (used.outputFormat() == QPrinter::NativeFormat) fresh->setPrinterName(used.printerName());
    // The page is checked against the printer's own sizes, so it comes after the printer.
    fresh->setPageLayout(used.pageLayout());
    fresh->setResolution(used.resolution());
    fresh->setFullPage(used.fullPage());
    fresh->setCopyCount(used.copyCount());
    fresh->setCollateCopies(used.collateCopies());
    fresh->setColorMode(used.colorMode());
    fresh->setDuplex(used.duplex());
    fresh->setPageOrder(used.pageOrder());
    fresh->setPaperSource(used.paperSource());
    fresh->setPrintRange(used.printRange());
    if (used.fromPage() > 0) fresh->setFromTo(used.fromPage(), used.toPage());
    fresh->setDocName(used.docName());
    fresh->setCreator(used.creator());
    fresh->setPdfVersion(used.pdfVersion());
    fresh->setFontEmbeddingEnabled(used.fontEmbeddingEnabled());
    return fresh;
}

// The wait cursor over the whole application, from its making until end() or the end of its
// scope, whichever comes first.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { end(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void end() {
        if (!busy_) return;
        busy_ = false;
        QGuiApplication::restoreOverrideCursor();
    }

private:
    bool busy_ = true;
};

// What a failed print says, naming the file or the printer it was for.
QString printFailureText(const QPrinter& printer) {
    QString target = writesAFile(printer) ? printer.outputFileName() : printer.printerName();
    if (target.isEmpty()) target = QStringLiteral("the printer");
    return QStringLiteral("The window could not be printed to %1.").arg(target);
}

}  // namespace

WindowPrinter::WindowPrinter() = default;

WindowPrinter::~WindowPrinter() = default;

QPrinter& WindowPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void WindowPrinter::askAndPrint(QWidget& window) {
    {
        // The printer asks the printing system for its default printer and the dialog for every
        // printer it has; with a slow print server the click would look dead meanwhile. The
        // wait ends once the dialog is up, when its event loop runs.
        BusyCursor busy;
        // Gone before the print starts: it holds the printer, which a failed print replaces.
        QPrintDialog dialog(&printer(), &window);
        QTimer::singleShot(0, &dialog, [&busy] { busy.end(); });
        if (dialog.exec() != QDialog::Accepted) return;
    }
    // Drawn now, once the dialog is gone: the page, the values and the display of this moment.
    printAndTell(window);
}

bool WindowPrinter::printAndTell(QWidget& window) {
    QPrinter& used = printer();
    bool printed = false;
    {
        BusyCursor busy;
        printed = printWindowOn(used, window);
    }
    if (printed) return true;
    const QString failure = printFailureText(used);
    // The person's choices stay; only the spoiled printer goes, so the next click prints.
    printer_ = printerWithSettingsOf(used);
    QMessageBox::warning(&window, window.windowTitle(), failure);
    return false;
}

bool printWindowOn(QPrinter& printer, QWidget& window) {
    const int printerDpi = printer.resolution();
    if (printerDpi <= 0 || window.width() <= 0 || window.height() <= 0) return false;
    const int dpi = drawingDotsPerInch(printerDpi);
    const double printerDotsPerDrawnDot = double(printerDpi) / dpi;
    const double scale =
        sizeOnPage(window.size(), printer).width() / window.width() / printerDotsPerDrawnDot;
    // Drawn before the printer is opened, so a picture too large for memory sends nothing.
    const QImage picture = drawnAt(window, scale);
    if (picture.isNull()) return false;

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Stored as it is drawn: a JPEG would ring around every letter and line.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) * printerDotsPerDrawnDot),
                      picture);
    // Qt's PDF writer reports no failed write, neither here nor in the printer's state, so the
    // file itself is the proof.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted) {
        return false;
    }
    return !writesAFile(printer) || isWholePdf(printer.outputFileName());
}

}  // namespace quorvel::ui
