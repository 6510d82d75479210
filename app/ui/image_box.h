#pragma once
// An image: one bitmap resource by its numeric id, at its own size from the top-left corner.

#include <QPixmap>
#include <QWidget>

namespace quorvel::ui {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // Shows :/bitmaps/<id>.bmp; 0 shows nothing.
    void setPicture(int id);
    int picture() const { return id_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void declareOpacity();

    int id_ = 0;
    QPixmap bitmap_;
};

}  // namespace quorvel::ui
