#pragma once
// A progress bar that shows levels between whole percents: the pin-6 bars climb and fall in
// fractions of a percent, which a stock progress bar would round away.

#include <QWidget>

namespace quorvel::ui {

class LevelBar : public QWidget {
    Q_OBJECT
public:
    explicit LevelBar(QWidget* parent = nullptr);

    // 0 (empty) to 100 (full); values outside are shown at the nearer end.
    void setLevel(double level);
    double level() const { return level_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double level_ = 0;
};

}  // namespace quorvel::ui
