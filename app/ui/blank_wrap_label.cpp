#include "app/ui/blank_wrap_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringView>
#include <QStyle>
#include <QStyleOption>

namespace quorvel::ui {

namespace {

bool isBlank(QChar c) {
    return c == u' ';
}

// Width of a line as Qt's layout measures it against the room it has: the advances, plus the
// part of the last glyph that reaches past its advance.
qreal lineWidth(QStringView line, const QFontMetricsF& metrics) {
    const qreal bearing = line.isEmpty() ? 0 : metrics.rightBearing(line.back());
    return metrics.horizontalAdvance(line.toString()) + (bearing < 0 ? -bearing : 0);
}

// Appends one paragraph broken at blanks: a line takes words while they fit and always at least
// one; the blanks after a word stay at the end of its line, as in Qt's own wrapping.
void breakParagraph(QStringView paragraph, const QFontMetricsF& metrics, qreal width,
                    QString& out) {
    if (lineWidth(paragraph, metrics) <= width) {
        out += paragraph;
        return;
    }
    qsizetype lineStart = 0;
    qsizetype at = 0;
    while (at < paragraph.size()) {
        const qsizetype wordStart = at;
        while (at < paragraph.size() && !isBlank(paragraph[at])) ++at;
        const qsizetype wordEnd = at;
        while (at < paragraph.size() && isBlank(paragraph[at])) ++at;
        if (wordStart > lineStart && wordEnd > wordStart &&
            lineWidth(paragraph.mid(lineStart, wordEnd - lineStart), metrics) > width) {
            out += paragraph.mid(lineStart, wordStart - lineStart);
            out += u'\n';
            lineStart = wordStart;
        }
    }
    out += paragraph.mid(lineStart);
}

}  // namespace

BlankWrapLabel::BlankWrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    // The breaking is done here; Qt's would break inside words again.
    setWordWrap(false);
}

const QString& BlankWrapLabel::lines(int width) {
    const QString shown = text();
    if (width == linesWidth_ && shown == linesOf_) return lines_;
    const QFontMetricsF metrics(font());
    QString broken;
    broken.reserve(shown.size() + 8);
    qsizetype start = 0;
    while (true) {
        const qsizetype end = shown.indexOf(u'\n', start);
        const QStringView paragraph =
            QStringView(shown).mid(start, end < 0 ? shown.size() - start : end - start);
        breakParagraph(paragraph, metrics, width, broken);
        if (end < 0) break;
        broken += u'\n';
        start = end + 1;
    }
    linesOf_ = shown;
    linesWidth_ = width;
    lines_ = std::move(broken);
    return lines_;
}

void BlankWrapLabel::paintEvent(QPaintEvent*) {
    // As QLabel paints plain text without a frame, margin or indent, from the lines broken here.
    QPainter painter(this);
    const QRect area = contentsRect();
    const bool rightToLeft = text().isRightToLeft();
    const int flags =
        QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()) |
        (rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&painter, area, flags, option.palette, isEnabled(), lines(area.width()),
                          foregroundRole());
}

void BlankWrapLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) linesWidth_ = -1;
    QLabel::changeEvent(event);
}

}  // namespace quorvel::ui
