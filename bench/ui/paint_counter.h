#pragma once
// Counts what is painted, so a figure shows how much a tick repaints and not only how long, and
// a benchmark can tell that the paint it names took place at all.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRect>

namespace quorvel::bench {

class PaintCounter : public QObject {
public:
    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long long>(r.width()) * r.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace quorvel::bench
