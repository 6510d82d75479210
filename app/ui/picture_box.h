#pragma once
// A picture box: a background picture, the lines the calculator has drawn on it, and a click.

#include <QPixmap>
#include <QSizeF>
#include <QWidget>
#include <memory>
#include <vector>

#include "app/control.h"

class QSvgRenderer;

namespace quorvel::ui {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    // `pictureName` names a resource under :/pictures/: a drawing (.svg) or a bitmap (.png,
    // .bmp), shown at its own size from the top-left corner and cut at the box's edges.
    // A bordered box draws inside a sunken single border.
    PictureBox(const QString& pictureName, bool bordered, QWidget* parent = nullptr);
    ~PictureBox() override;

    // Units across and down the drawing area; by default the design's twips.
    void setUserScale(QSizeF units);
    void setLines(const std::vector<ScopeLine>& lines);
    const std::vector<ScopeLine>& lines() const { return lines_; }

    // The area inside the border that the user scale spans, in pixels.
    QRect drawingArea() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<QSvgRenderer> drawing_;
    QPixmap bitmap_;
    bool bordered_ = false;
    QSizeF userScale_;
    std::vector<ScopeLine> lines_;
};

}  // namespace quorvel::ui
