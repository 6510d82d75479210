#pragma once
// A label of plain text that breaks its lines only at blanks. Qt's word wrap follows the Unicode
// line-break rules, which also break inside a number such as "5.775e294" (after its ".") and so
// drop the rest of a one-line read-out onto a line the label is too low to show. Here a word
// wider than the label stays whole on its line, placed as the alignment says and clipped at the
// label's edge, while the pages' long texts wrap at their blanks as before.

#include <QLabel>

namespace quorvel::ui {

class BlankWrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit BlankWrapLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The text with a line break after each run of blanks where the next word no longer fits in
    // `width`; kept until the text, the width or the font change, since a tick repaints a
    // read-out far more often than it changes.
    const QString& lines(int width);

    QString linesOf_;
    int linesWidth_ = -1;
    QString lines_;
};

}  // namespace quorvel::ui
