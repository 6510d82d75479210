// Labels break their text only at blanks: a read-out without one stays on its line, and the
// pages' long texts still wrap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>

#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

// The lines a label shows: bands of pixel rows with text in them.
int shownLines(QLabel& label) {
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Without the window's background; a label that fills its own still does.
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    const QRgb ground = label.autoFillBackground()
                            ? label.palette().color(label.backgroundRole()).rgba()
                            : qRgba(0, 0, 0, 0);
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x) ink = image.pixel(x, y) != ground;
        if (ink && !inLine) ++lines;
        inLine = ink;
    }
    return lines;
}

class ReadOutTest : public WindowTest {
protected:
    // Ra's list typed far beyond any real potentiometer: the ON time runs to hundreds of digits'
    // worth of exponent and its read-out to more characters than its box holds.
    void showAHugeOnTime() {
        showAstable(500, "Combo2", QStringLiteral("1e300"));
        tick("Timer1");
        QApplication::processEvents();
    }
};

TEST_F(ReadOutTest, ALabelBreaksOnlyAtBlanks) {
    struct Case {
        const char* label;
        std::function<void()> show;
        int lines;
    };
    const Case cases[] = {
        {"Label51", [this] { showAHugeOnTime(); }, 1},  // the ON time
        {"Label39", [] {}, 3},                          // a help text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.show();
        auto& label = widget<QLabel>(c.label);
        const QString text = label.text();
        const bool hasBlank = text.contains(u' ');
        EXPECT_EQ(hasBlank, c.lines > 1) << text.toStdString();
        ASSERT_GT(label.fontMetrics().horizontalAdvance(text), label.width())
            << text.toStdString() << " fits, so nothing would break";
        EXPECT_EQ(shownLines(label), c.lines) << text.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::ui
