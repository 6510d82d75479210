#include "app/ui/printing.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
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

}  // namespace

void printWindowPicture(QWidget& window) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted) return;
    // Drawn now, once the dialog is gone: the page, the values and the display of this moment.
    printWindowOn(printer, window);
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
    return painter.end();
}

}  // namespace quorvel::ui
