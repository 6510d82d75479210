#pragma once
// A check box whose caption wraps at blanks within the box, as a long caption must on the
// Voltage page; a click anywhere on the box or its caption toggles it.

#include <QCheckBox>

namespace quorvel::ui {

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

}  // namespace quorvel::ui
