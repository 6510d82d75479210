#pragma once
// A line control: a fixed straight line between two points of its container.

#include <QColor>
#include <QLine>
#include <QWidget>

namespace quorvel::ui {

class LineShape : public QWidget {
    Q_OBJECT
public:
    // `line` in the container's pixels; the widget covers just the line's bounding box.
    LineShape(QLine line, QColor color, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine local_;
    QColor color_;
};

}  // namespace quorvel::ui
