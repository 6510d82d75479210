/*
 * Keeps one Control per design row, found by name through a map and in design order through a
 * parallel list, and sends every write through changed(), which bumps the revision and queues each
 * changed control once until takeChanges hands the queue over. setText and setValue run the
 * written control's handler through raise() before they return, so handlers nest; store writes the
 * same fields and raises nothing. Handlers are keyed by the Control's address, so on() needs the
 * name to exist already and throws for an unknown one, as every read and write does.
 */
#include "app/window.h"

#include <stdexcept>

namespace quorvel {

Window::Window(const std::vector<ControlSpec>& design) {
    controls_.reserve(design.size());
    inOrder_.reserve(design.size());
    for (const ControlSpec& spec : design) {
        auto c = std::make_unique<Control>();
        c->spec = &spec;
        c->text = spec.text;
        c->value = spec.value;
        c->picture = spec.picture;
        // A duplicate name throws while the unique_ptr still owns the new control, so it is freed
        // and never listed.
        if (!byName_.emplace(spec.name, c.get()).second) {
            throw std::logic_error("two controls are named " + spec.name);
        }
        inOrder_.push_back(c.get());
        controls_.push_back(std::move(c));
    }
}

Control& Window::writable(std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::invalid_argument("no control named " + std::string(name));
    return *it->second;
}

const Control& Window::control(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) throw std::invalid_argument("no control named " + std::string(name));
    return *it->second;
}

void Window::on(std::string_view name, Event event, Handler handler) {
    handlers_[HandlerKey{&control(name), event}] = std::move(handler);
}

bool Window::handles(std::string_view name, Event event) const {
    return handlers_.count(HandlerKey{&control(name), event}) != 0;
}

const std::string& Window::text(std::string_view name) const {
    return control(name).text;
}
int Window::value(std::string_view name) const {
    return control(name).value;
}
double Window::level(std::string_view name) const {
    return control(name).level;
}
int Window::picture(std::string_view name) const {
    return control(name).picture;
}

void Window::raise(std::string_view name, Event event) {
    auto it = handlers_.find(HandlerKey{&control(name), event});
    if (it == handlers_.end()) return;
    // Copy: a handler may run again inside itself, and the map must not be touched meanwhile.
    Handler handler = it->second;
    handler();
}

void Window::setText(std::string_view name, std::string_view text) {
    Control& c = writable(name);
    // An equal text returns before changed(), so the revision stays put and a handler that writes
    // back the text its box already holds does not run itself again.
    if (c.text == text) return;
    c.text.assign(text);
    changed(c);
    const ControlKind kind = c.spec->kind;
    // Only text boxes and combo boxes raise Change here; raise() does nothing when no handler is
    // bound.
    if (kind == ControlKind::TextBox || kind == ControlKind::ComboBox) raise(name, Event::Change);
}

void Window::setValue(std::string_view name, int value) {
    Control& c = writable(name);
    const ControlKind kind = c.spec->kind;
    // A tab control takes a value but raises nothing when it changes.
    if (kind != ControlKind::ScrollBar && kind != ControlKind::CheckBox &&
        kind != ControlKind::TabControl) {
        throw std::invalid_argument(std::string(name) + " holds no value");
    }
    if (kind == ControlKind::ScrollBar && (value < 0 || value > 1000)) {
        throw std::out_of_range(std::string(name) + " takes 0 to 1000");
    }
    if (kind == ControlKind::CheckBox && value != 0 && value != 1) {
        throw std::out_of_range(std::string(name) + " takes 0 or 1");
    }
    if (c.value == value) return;
    c.value = value;
    changed(c);
    if (kind == ControlKind::ScrollBar) raise(name, Event::Change);
    if (kind == ControlKind::CheckBox) raise(name, Event::Click);
}

void Window::setLevel(std::string_view name, double level) {
    Control& c = writable(name);
    if (c.level == level) return;
    c.level = level;
    changed(c);
}

void Window::setPicture(std::string_view name, int id) {
    Control& c = writable(name);
    // pictureLoads counts every call, even one that sets the id already shown, while the revision
    // moves only on a real change.
    ++c.pictureLoads;
    if (c.picture == id) return;
    c.picture = id;
    changed(c);
}

void Window::clearDrawing(std::string_view name) {
    Control& c = writable(name);
    // As with pictureLoads, clears counts a clear of an empty drawing too.
    ++c.clears;
    if (c.drawing.empty()) return;
    c.drawing.clear();
    changed(c);
}

void Window::drawLine(std::string_view name, const ScopeLine& line) {
    Control& c = writable(name);
    // Every line drawn is a change, even one equal to a line already there.
    c.drawing.push_back(line);
    changed(c);
}

void Window::store(std::string_view name, std::string_view text) {
    Control& c = writable(name);
    if (c.text == text) return;
    c.text.assign(text);
    changed(c);
}

// Unlike setValue, this takes any value for any kind of control.
void Window::store(std::string_view name, int value) {
    Control& c = writable(name);
    if (c.value == value) return;
    c.value = value;
    changed(c);
}

void Window::changed(Control& c) {
    ++revision_;
    // The flag keeps a control in changes_ once, at the place of its first change; writes to A, B,
    // A give the list A, B and raise the revision by three.
    if (c.changePending_) return;
    c.changePending_ = true;
    changes_.push_back(&c);
}

void Window::takeChanges(std::vector<const Control*>& into) {
    into.clear();
    for (Control* c : changes_) {
        // Clearing the flag lets the next change queue the control again.
        c->changePending_ = false;
        into.push_back(c);
    }
    changes_.clear();
}

void Window::requestPrint() {
    // The request is counted even when no listener is set.
    ++printRequests_;
    if (printListener_) printListener_();
}

}  // namespace quorvel
