/*
 * Drives the headless window as a person would. Construction builds the window from the design
 * rows and binds every page's handlers, `load` runs the start step once, and each action checks
 * the control's kind before storing a value or raising an event. Reads pass through the same kind
 * check, so asking a control for something its kind lacks throws. Scroll bars keep a drag origin
 * between `scroll` and `moveTo`, so the end of a drag can tell whether the value moved from where
 * the drag began.
 */
#include "app/form.h"

#include <stdexcept>

#include "app/handlers.h"
#include "app/load.h"
#include "astable/bind.h"
#include "monostable/bind.h"

namespace quorvel {

namespace {
// Builds the exception thrown by `click` for a kind that takes no clicks, for example "Text1 does
// not take clicks".
std::invalid_argument refused(std::string_view name, const char* what) {
    return std::invalid_argument(std::string(name) + " does not take " + what);
}
}  // namespace

// Every handler is bound here, before `load` can run, because the load step's writes must cascade
// into them.
Form::Form() : window_(designControls()) {
    bindWindowHandlers(window_,
                       VoltageRedesigns{astable::voltageRedesign(), monostable::voltageRedesign()});
    astable::bindHandlers(window_);
    monostable::bindHandlers(window_);
}

void Form::load() {
    // A second call throws logic_error and leaves the window as the first load left it.
    if (loaded_) throw std::logic_error("the window is loaded once");
    loaded_ = true;
    onWindowLoad(window_);
}

// Returns the control only when its kind is one of `kinds`. A known control of any other kind
// throws invalid_argument, so each action refuses before anything is stored or raised.
const Control& Form::expect(std::string_view name, std::initializer_list<ControlKind> kinds) const {
    const Control& c = window_.control(name);
    for (ControlKind k : kinds) {
        if (c.spec->kind == k) return c;
    }
    throw std::invalid_argument(std::string(name) + " cannot do that");
}

void Form::type(std::string_view name, std::string_view text) {
    expect(name, {ControlKind::TextBox, ControlKind::ComboBox});
    // Typing changes the text and raises change; a text that stays the same raises nothing.
    window_.setText(name, text);
}

void Form::keyUp(std::string_view name) {
    expect(name, {ControlKind::TextBox});
    window_.raise(name, Event::KeyUp);
}

void Form::pick(std::string_view name, std::string_view item) {
    const Control& c = expect(name, {ControlKind::ComboBox});
    bool listed = false;
    // The item must equal a list entry exactly. A text not in the list throws before anything is
    // stored.
    for (const std::string& it : c.spec->items) listed = listed || it == item;
    if (!listed)
        throw std::invalid_argument(std::string(item) + " is not in the list of " +
                                    std::string(name));
    // A pick puts the item's text in place without a change event, then raises click.
    window_.store(name, item);
    window_.raise(name, Event::Click);
}

void Form::scroll(std::string_view name, int value) {
    expect(name, {ControlKind::ScrollBar});
    if (value < 0 || value > 1000) throw std::out_of_range("a scroll bar runs from 0 to 1000");
    // While the thumb is dragged the value follows it and scroll is raised, never change.
    dragOrigin_.try_emplace(std::string(name), window_.value(name));
    window_.store(name, value);
    window_.raise(name, Event::Scroll);
}

void Form::moveTo(std::string_view name, int value) {
    expect(name, {ControlKind::ScrollBar});
    if (value < 0 || value > 1000) throw std::out_of_range("a scroll bar runs from 0 to 1000");
    // The end of a drag reports change when the value differs from where the drag began.
    int before = window_.value(name);
    // With no drag in progress, `before` is the current value, so an arrow or track move to the
    // same value raises nothing.
    if (auto drag = dragOrigin_.find(name); drag != dragOrigin_.end()) {
        before = drag->second;
        dragOrigin_.erase(drag);
    }
    window_.store(name, value);
    // The new value is stored first, so a change handler reads it.
    if (value != before) window_.raise(name, Event::Change);
}

void Form::click(std::string_view name) {
    const Control& c = window_.control(name);
    switch (c.spec->kind) {
        case ControlKind::CheckBox: {
            // The box toggles before click is raised, so the click handler sees the new state. Any
            // nonzero value turns to 0, and 0 turns to 1.
            window_.store(name, c.value == 0 ? 1 : 0);
            window_.raise(name, Event::Click);
            return;
        }
        case ControlKind::CommandButton:
        case ControlKind::Label:
        case ControlKind::PictureBox:
            window_.raise(name, Event::Click);
            return;
        // Every other kind, including text boxes, lists, scroll bars and timers, throws.
        default:
            throw refused(name, "clicks");
    }
}

void Form::press(std::string_view name) {
    expect(name, {ControlKind::CommandButton});
    window_.raise(name, Event::MouseDown);
}

void Form::release(std::string_view name) {
    expect(name, {ControlKind::CommandButton});
    window_.raise(name, Event::MouseUp);
}

void Form::selectTab(std::string_view name, int tab) {
    const Control& c = expect(name, {ControlKind::TabControl});
    // The tab must index one of the captions in `items`. With two captions, only 0 and 1 pass.
    if (tab < 0 || tab >= static_cast<int>(c.spec->items.size())) {
        throw std::out_of_range(std::string(name) + " has no such tab");
    }
    window_.setValue(name, tab);
}

void Form::tick(std::string_view name) {
    expect(name, {ControlKind::Timer});
    window_.raise(name, Event::Tick);
}

std::string Form::text(std::string_view name) const {
    return window_.text(name);
}

int Form::value(std::string_view name) const {
    // Only scroll bars and check boxes answer here; a tab control's page is read through `tab`.
    return expect(name, {ControlKind::ScrollBar, ControlKind::CheckBox}).value;
}

double Form::level(std::string_view name) const {
    return expect(name, {ControlKind::ProgressBar}).level;
}

int Form::picture(std::string_view name) const {
    return expect(name, {ControlKind::Image}).picture;
}

int Form::pictureLoads(std::string_view name) const {
    return expect(name, {ControlKind::Image}).pictureLoads;
}

std::vector<ScopeLine> Form::drawing(std::string_view name) const {
    return expect(name, {ControlKind::PictureBox}).drawing;
}

int Form::tab(std::string_view name) const {
    return expect(name, {ControlKind::TabControl}).value;
}

int Form::printRequests() const {
    return window_.printRequests();
}

std::vector<std::string> Form::controlNames() const {
    std::vector<std::string> names;
    names.reserve(window_.controls().size());
    // Names come back in the window's control order.
    for (const auto& c : window_.controls()) names.push_back(c->spec->name);
    return names;
}

void Form::setPrintListener(std::function<void()> listener) {
    window_.setPrintListener(std::move(listener));
}

}  // namespace quorvel
