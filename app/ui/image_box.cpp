#include "app/ui/image_box.h"

#include <QPainter>
#include <QPixmapCache>

namespace quorvel::ui {

// No background of its own: without a picture the container shows through.
ImageBox::ImageBox(QWidget* parent) : QWidget(parent) {}

void ImageBox::setPicture(int id) {
    if (id == id_) return;
    id_ = id;
    bitmap_ = QPixmap();
    if (id != 0) {
        // The LED pictures change every few ticks; load each file once.
        const QString path = QStringLiteral(":/bitmaps/%1.bmp").arg(id);
        if (!QPixmapCache::find(path, &bitmap_) && bitmap_.load(path)) {
            QPixmapCache::insert(path, bitmap_);
        }
    }
    declareOpacity();
    update();
}

void ImageBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    declareOpacity();
}

// A picture that covers the whole box hides what is behind it, so a new picture (the LED
// blinking) repaints only the box.
void ImageBox::declareOpacity() {
    const QSize covered = bitmap_.deviceIndependentSize().toSize();
    const bool opaque = !bitmap_.isNull() && !bitmap_.hasAlphaChannel() &&
                        covered.width() >= width() && covered.height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void ImageBox::paintEvent(QPaintEvent*) {
    if (bitmap_.isNull()) return;
    QPainter painter(this);
    // Pixel pictures stay sharp-edged when a high-density screen scales them up.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(0, 0, bitmap_);
}

}  // namespace quorvel::ui
