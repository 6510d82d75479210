#pragma once
// A list that the wheel turns only while it has the focus. A wheel turned over a list on its way
// down the page must not pick an item: a pick redesigns the circuit (a new capacitor rescales the
// held resistors), so the wheel passes on to what lies beneath instead.

#include <QComboBox>

namespace quorvel::ui {

class ListBox : public QComboBox {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace quorvel::ui
