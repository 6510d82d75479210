#pragma once
// Turns what a person does with the widgets into the headless window's events, one Form action
// each, and drives the timers. After every action it reports the control that was acted on, so
// the view can bring itself up to date.

#include <QObject>
#include <functional>
#include <string>
#include <unordered_map>

#include "app/form.h"
#include "app/ui/widget_factory.h"

namespace quorvel::ui {

class Forwarder : public QObject {
    Q_OBJECT
public:
    using Settle = std::function<void(const std::string& control)>;

    // Deleting the forwarder cuts every connection and stops the timers, so it must go before
    // the form does.
    Forwarder(Form& form, Settle settle, QObject* parent = nullptr);

    void connectWidgets(const ViewWidgets& widgets);
    // One 100 ms timer for every timer of the design, started at once.
    void startTimers(const std::vector<ControlSpec>& design);

    static constexpr int kTickIntervalMs = 100;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <typename Action>
    void act(const std::string& control, Action&& action);

    void connectWidget(const ControlSpec& spec, QWidget* widget);
    void watch(QObject* object, const std::string& control);

    Form& form_;
    Settle settle_;
    // Widgets whose clicks or keys are read from their events, by the control they stand for.
    std::unordered_map<QObject*, std::string> watched_;
};

}  // namespace quorvel::ui
