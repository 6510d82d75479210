#pragma once
// The calculator's window: a Qt view over the headless window.
//
// Flow of data: a person acts on a widget -> Forwarder turns it into one Form action, which runs
// the calculator's handlers with all their cascades -> the view copies the values of the
// controls that changed back into their widgets (refresh). Timers tick the same way. The view
// computes nothing itself; all state lives in the Form's controls.

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/form.h"
#include "app/ui/printing.h"
#include "app/ui/widget_factory.h"

namespace quorvel::ui {

class Forwarder;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // Builds the widgets and runs the load step; the window is ready to be shown.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const Form& form() const { return *form_; }
    // The widget of a control of the design, or nullptr (timers have none).
    QWidget* controlWidget(std::string_view name) const { return widgets_.find(name); }

    // What a print request does; by default the print dialog. It runs after the handler that
    // asked has finished, never inside it, so no tick can run in the middle of a handler
    // while a dialog waits. One print at a time: requests that come while one waits or its
    // dialog is open are counted by the form but start no second one.
    void setPrintAction(std::function<void()> action) { printAction_ = std::move(action); }

private:
    void settle(const std::string& acted);
    void print();

    std::unique_ptr<Form> form_;
    ViewWidgets widgets_;
    Forwarder* forwarder_ = nullptr;
    // The widget of every control that has one, found by the control the window reports.
    std::unordered_map<const Control*, QWidget*> widgetOf_;
    std::vector<const Control*> changes_;  // reused, so settling allocates nothing
    WindowPrinter windowPrinter_;          // the person's print choices, kept for the run
    std::function<void()> printAction_;
    bool printing_ = false;
};

}  // namespace quorvel::ui
