/*
 * Builds the design's tab control as a Qt tab widget whose tabs all have one fixed size worked out
 * from the design, and whose pages each carry a canvas for the controls placed on them. The tab
 * size comes from the control's edge divided among the tabs of a row, so the captions never resize
 * the tabs. Each canvas is laid over the whole tab control rather than just its page, and is
 * placed again on every resize and show.
 */
#include "app/ui/tab_control.h"

#include <algorithm>

#include "app/ui/style.h"
#include "app/ui/twips.h"

namespace quorvel::ui {

FixedTabBar::FixedTabBar(QSize tabSize, QWidget* parent) : QTabBar(parent), tabSize_(tabSize) {
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
}

// Both hints return the same size, so a long caption neither widens its tab nor lets the bar
// squeeze it.
QSize FixedTabBar::tabSizeHint(int) const {
    return tabSize_;
}
QSize FixedTabBar::minimumTabSizeHint(int) const {
    return tabSize_;
}

namespace {

QSize tabSizeOf(const ControlSpec& spec) {
    // With no tabs per row given, all items share one row; max keeps an empty item list from
    // dividing by zero. Example: width 4800 twips, three items, so each tab is 1600 twips long
    // before conversion to pixels.
    const int perRow =
        std::max(1, spec.tabsPerRow > 0 ? spec.tabsPerRow : static_cast<int>(spec.items.size()));
    const int edge = spec.tabsOnLeft ? spec.height : spec.width;
    const int length = twipsToPixels(edge / perRow);
    const int depth = twipsToPixels(spec.tabDepth);
    return spec.tabsOnLeft ? QSize(depth, length) : QSize(length, depth);
}

}  // namespace

TabControl::TabControl(const ControlSpec& spec, QWidget* parent) : QTabWidget(parent) {
    auto* bar = new FixedTabBar(tabSizeOf(spec), this);
    bar->setFont(designFont(spec.font));
    setTabBar(bar);
    setTabPosition(spec.tabsOnLeft ? QTabWidget::West : QTabWidget::North);
    // The bar keeps the design's caption font; the widget itself gets the default design font.
    setFont(designFont(FontSpec{}));
    const auto captionColor = designColor(spec.foreColor);
    for (const std::string& caption : spec.items) {
        auto* page = new QWidget;
        auto* canvas = new QWidget(page);
        // The page is button face, as the labels on it are, whatever the style's pane colour.
        canvas->setAutoFillBackground(true);
        canvases_.push_back(canvas);
        const int index = addTab(page, QString::fromStdString(caption));
        if (captionColor) bar->setTabTextColor(index, *captionColor);
    }
}

// Any index outside the pages gives nullptr.
QWidget* TabControl::canvas(int index) const {
    if (index < 0 || index >= static_cast<int>(canvases_.size())) return nullptr;
    return canvases_[static_cast<std::size_t>(index)];
}

void TabControl::placeCanvases() {
    // Every page fills the page stack, so all share the stack's offset; the hidden pages have
    // no geometry of their own yet.
    QWidget* stack = widget(0) ? widget(0)->parentWidget() : nullptr;
    if (!stack) return;
    // Each canvas starts at minus the stack's offset with the tab control's full size, so canvas
    // point (0,0) is the control's top-left corner and children keep the design's coordinates.
    const QPoint offset = stack->mapTo(this, QPoint(0, 0));
    for (QWidget* canvas : canvases_) canvas->setGeometry(QRect(-offset, size()));
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QTabWidget::resizeEvent(event);
    placeCanvases();
}

void TabControl::showEvent(QShowEvent* event) {
    QTabWidget::showEvent(event);
    placeCanvases();
}

}  // namespace quorvel::ui
