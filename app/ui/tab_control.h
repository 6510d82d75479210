#pragma once
// A tab control whose pages share the control's own coordinates.
//
// The design places a page's controls relative to the tab control's top-left corner, tabs
// included, not relative to the area beside the tabs. Each page therefore holds a canvas as
// large as the whole control, shifted back by the page's offset, and the controls stand on it.

#include <QTabBar>
#include <QTabWidget>
#include <vector>

#include "app/control.h"

namespace quorvel::ui {

// Tabs of one fixed size: a share of the edge long, the design's depth deep.
class FixedTabBar : public QTabBar {
    Q_OBJECT
public:
    FixedTabBar(QSize tabSize, QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;

private:
    QSize tabSize_;
};

class TabControl : public QTabWidget {
    Q_OBJECT
public:
    // Builds the tabs of `spec`: its items are the captions; its font and text colour are the
    // captions' look.
    explicit TabControl(const ControlSpec& spec, QWidget* parent = nullptr);

    // Where the controls of tab `index` stand, in the tab control's coordinates.
    QWidget* canvas(int index) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCanvases();

    std::vector<QWidget*> canvases_;
};

}  // namespace quorvel::ui
