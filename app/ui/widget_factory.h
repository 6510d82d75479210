#pragma once
// Builds the window's widgets from the design's rows, by kind and container: one widget per
// control, placed in its container at its design place and look. No control is special here
// but for the scope's user scale.

#include <QWidget>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/control.h"

namespace quorvel::ui {

// The widgets of the window in the design's order; timers have none.
class ViewWidgets {
public:
    struct Entry {
        const ControlSpec* spec;
        QWidget* widget;
    };

    void add(const ControlSpec& spec, QWidget* widget);
    QWidget* find(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string_view, std::size_t> index_;
};

// Creates the widgets of every row in `design` inside `window`. The rows must outlive the
// widgets, so a temporary table is not taken. Labels, images and lines stand beneath the other
// controls of their container; otherwise a later row stands above an earlier one.
ViewWidgets buildWidgets(const std::vector<ControlSpec>& design, QWidget& window);
ViewWidgets buildWidgets(const std::vector<ControlSpec>&&, QWidget&) = delete;

}  // namespace quorvel::ui
