#include "app/ui/picture_box.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "app/ui/device_pixels.h"
#include "app/ui/sunken_edge.h"
#include "app/ui/twips.h"

namespace quorvel::ui {

namespace {
// A fixed single border is two pixels of sunken edge on each side.
constexpr int kBorderPixels = 2;
}  // namespace

PictureBox::PictureBox(const QString& pictureName, bool bordered, QWidget* parent)
    : QWidget(parent), bordered_(bordered) {
    if (!pictureName.isEmpty()) {
        const QString base = QStringLiteral(":/pictures/") + pictureName;
        if (QFile::exists(base + QStringLiteral(".svg"))) {
            drawing_ = std::make_unique<QSvgRenderer>(base + QStringLiteral(".svg"));
        } else if (QFile::exists(base + QStringLiteral(".png"))) {
            bitmap_.load(base + QStringLiteral(".png"));
        } else {
            bitmap_.load(base + QStringLiteral(".bmp"));
        }
    }
    setAutoFillBackground(true);
}

PictureBox::~PictureBox() = default;

void PictureBox::setUserScale(QSizeF units) {
    userScale_ = units;
    update();
}

void PictureBox::setLines(const std::vector<ScopeLine>& lines) {
    if (lines == lines_) return;
    lines_ = lines;
    update();
}

QRect PictureBox::drawingArea() const {
    const int inset = bordered_ ? kBorderPixels : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = drawingArea();
    painter.setClipRect(area);
    if (drawing_ && drawing_->isValid()) {
        // At its own size, like a bitmap: the controls stand on it at fixed places.
        drawing_->render(&painter, QRectF(area.topLeft(), QSizeF(drawing_->defaultSize())));
    } else if (!bitmap_.isNull()) {
        painter.drawPixmap(area.topLeft(), bitmap_);
    }

    if (!lines_.empty()) {
        // Without a user scale the lines are in twips, as the design measures.
        const QSizeF units = userScale_.isEmpty() ? QSizeF(double(area.width()) * kTwipsPerPixel,
                                                           double(area.height()) * kTwipsPerPixel)
                                                  : userScale_;
        const double sx = area.width() / units.width();
        const double sy = area.height() / units.height();
        auto at = [&](float x, float y) {
            return QPointF(area.left() + x * sx, area.top() + y * sy);
        };
        for (const ScopeLine& line : lines_) {
            drawPixelLine(painter, QLineF(at(line.x1, line.y1), at(line.x2, line.y2)),
                          QColor::fromRgb(line.rgb & 0xFFFFFFu));
        }
    }

    if (bordered_) {
        painter.setClipping(false);
        drawSunkenWinPanel(painter, rect(), palette());
    }
}

// Taken here, so the release that makes the click comes back here too.
void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace quorvel::ui
