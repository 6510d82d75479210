#include "app/ui/widget_factory.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>
#include <QtGlobal>

#include "app/ui/blank_wrap_label.h"
#include "app/ui/check_box.h"
#include "app/ui/classic_style.h"
#include "app/ui/image_box.h"
#include "app/ui/level_bar.h"
#include "app/ui/line_shape.h"
#include "app/ui/list_box.h"
#include "app/ui/picture_box.h"
#include "app/ui/style.h"
#include "app/ui/tab_control.h"
#include "app/ui/text_box.h"
#include "app/ui/twips.h"

namespace quorvel::ui {

void ViewWidgets::add(const ControlSpec& spec, QWidget* widget) {
    entries_.push_back({&spec, widget});
    // Keys view the rows' names, which outlive this index.
    index_.emplace(std::string_view(spec.name), entries_.size() - 1);
}

QWidget* ViewWidgets::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : entries_[it->second].widget;
}

namespace {

// Picture boxes that are drawn on in units of their own rather than in twips.
struct UserScale {
    const char* control;
    double across;
    double down;
};
constexpr UserScale kUserScales[] = {{"Picture5", 240, 100}};  // the astable scope

Qt::Alignment alignmentOf(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Center:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

QString qtext(const std::string& text) {
    return QString::fromStdString(text);
}

QWidget* makeLabel(const ControlSpec& spec) {
    auto* label = new BlankWrapLabel(qtext(spec.text));
    label->setAlignment(alignmentOf(spec.align) | Qt::AlignTop);
    label->setAutoFillBackground(!spec.transparent);
    return label;
}

QWidget* makeTextBox(const ControlSpec& spec) {
    auto* box = new TextBox(qtext(spec.text), spec.maxLength);
    box->setAlignment(alignmentOf(spec.align) | Qt::AlignVCenter);
    return box;
}

QWidget* makeComboBox(const ControlSpec& spec) {
    auto* combo = new ListBox;
    combo->setStyle(ClassicStyle::instance());
    combo->setEditable(true);
    // The list is fixed, and typing is never completed from it nor added to it.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    for (const std::string& item : spec.items) combo->addItem(qtext(item));
    combo->setCurrentIndex(-1);
    combo->setEditText(qtext(spec.text));
    return combo;
}

QWidget* makeCheckBox(const ControlSpec& spec) {
    auto* box = new CheckBox(qtext(spec.text));
    box->setChecked(spec.value != 0);
    box->setAutoFillBackground(true);
    return box;
}

QWidget* makeScrollBar(const ControlSpec& spec) {
    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setRange(0, 1000);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(spec.value);
    // Reached by Tab in the page's order and by a click, so a potentiometer can be set from the
    // keyboard; the wheel works over it without the focus, as before.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setStyle(ClassicStyle::instance());
    return bar;
}

QWidget* makePictureBox(const ControlSpec& spec) {
    auto* box = new PictureBox(qtext(spec.pictureName), spec.border);
    for (const UserScale& scale : kUserScales) {
        if (spec.name == scale.control) box->setUserScale(QSizeF(scale.across, scale.down));
    }
    return box;
}

QWidget* makeLine(const ControlSpec& spec) {
    const QColor color = designColor(spec.foreColor).value_or(QColor(Qt::black));
    return new LineShape(QLine(twipsPoint(spec.x1, spec.y1), twipsPoint(spec.x2, spec.y2)), color);
}

QWidget* makeWidget(const ControlSpec& spec) {
    switch (spec.kind) {
        case ControlKind::Label:
            return makeLabel(spec);
        case ControlKind::TextBox:
            return makeTextBox(spec);
        case ControlKind::ComboBox:
            return makeComboBox(spec);
        case ControlKind::CheckBox:
            return makeCheckBox(spec);
        case ControlKind::ScrollBar:
            return makeScrollBar(spec);
        case ControlKind::Image: {
            auto* image = new ImageBox;
            image->setPicture(spec.picture);
            return image;
        }
        case ControlKind::PictureBox:
            return makePictureBox(spec);
        case ControlKind::ProgressBar:
            return new LevelBar;
        case ControlKind::Frame:
            return new QGroupBox(qtext(spec.text));
        case ControlKind::Line:
            return makeLine(spec);
        case ControlKind::CommandButton:
            return new QPushButton(qtext(spec.text));
        case ControlKind::TabControl: {
            auto* tabs = new TabControl(spec);
            tabs->setCurrentIndex(spec.value);
            return tabs;
        }
        case ControlKind::Timer:
            break;
    }
    return nullptr;
}

bool isDrawnOnContainer(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Image || kind == ControlKind::Line;
}

// The widget the controls of `spec`'s container stand on.
QWidget* containerOf(const ControlSpec& spec, const ViewWidgets& widgets, QWidget& window) {
    if (spec.container.empty()) return &window;
    QWidget* holder = widgets.find(spec.container);
    if (!holder) {
        qWarning("%s stands in an unknown container %s; placed on the window", spec.name.c_str(),
                 spec.container.c_str());
        return &window;
    }
    if (auto* tabs = qobject_cast<TabControl*>(holder)) {
        if (QWidget* canvas = tabs->canvas(spec.tab)) return canvas;
    }
    return holder;
}

// A wiper comes in the Tab order right after the list and the box it stands beside, so Tab runs
// down a potentiometer's column and then to its wiper on both circuit pages, whatever order the
// design lists them in; the order among the other controls stays the design's.
void placeWipersInTabOrder(const ViewWidgets& widgets) {
    for (const auto& [barSpec, bar] : widgets.entries()) {
        if (barSpec->kind != ControlKind::ScrollBar) continue;
        const QRect wiper = bar->geometry();
        QWidget* beside = nullptr;
        for (const auto& [spec, widget] : widgets.entries()) {
            if (spec->kind != ControlKind::ComboBox && spec->kind != ControlKind::TextBox) continue;
            const QRect place = widget->geometry();
            if (widget->parentWidget() == bar->parentWidget() && place.right() < wiper.left() &&
                place.top() <= wiper.bottom() && place.bottom() >= wiper.top()) {
                beside = widget;
            }
        }
        if (beside) QWidget::setTabOrder(beside, bar);
    }
}

}  // namespace

ViewWidgets buildWidgets(const std::vector<ControlSpec>& design, QWidget& window) {
    ViewWidgets widgets;
    // Every widget first, so a container may come after what it holds. A control the design
    // hides is state a person never sees (a counter, a phase, the last capacitor): it lives in the
    // headless window alone, and no tick spends a widget update on it.
    for (const ControlSpec& spec : design) {
        if (!spec.visible) continue;
        QWidget* widget = makeWidget(spec);
        if (!widget) continue;
        widget->setObjectName(qtext(spec.name));
        // A line has only its colour; a tab control gives its look to its captions alone.
        if (spec.kind != ControlKind::Line && spec.kind != ControlKind::TabControl) {
            applyLook(*widget, spec);
        }
        widgets.add(spec, widget);
    }
    // Then each into its container. Labels, images and lines are drawn on the container itself,
    // beneath every control that has a window of its own (a unit label overlapping a scroll bar
    // must not take its clicks); within each layer a later row stands above an earlier one.
    for (const bool drawnOnContainer : {true, false}) {
        for (const auto& [spec, widget] : widgets.entries()) {
            if (isDrawnOnContainer(spec->kind) != drawnOnContainer) continue;
            widget->setParent(containerOf(*spec, widgets, window));
            if (spec->kind != ControlKind::Line) widget->setGeometry(twipsRect(*spec));
            widget->setVisible(spec->visible);
        }
    }
    placeWipersInTabOrder(widgets);
    return widgets;
}

}  // namespace quorvel::ui
