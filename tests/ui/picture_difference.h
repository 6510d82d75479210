#pragma once
// How far one picture is from another, for judging a print against the window it was made of,
// in the tests and in the print benchmark alike.

#include <QImage>
#include <cstdlib>

namespace quorvel::ui {

// Mean difference of the colour channels, 0 to 255, of two pictures of one size.
inline double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    long long sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i) sum += std::abs(int(p[i]) - int(q[i]));
    }
    return double(sum) / (double(x.width()) * x.height() * 3);
}

}  // namespace quorvel::ui
