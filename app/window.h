#pragma once
// The headless window: every control's live value, and the one place where a write by code
// raises the written control's event.
//
// Flow of data: a person's action (through Form, or the Qt view through Form) raises one event;
// its handler reads and writes controls here; four kinds of write (text of a text box or combo
// box, value of a scroll bar or check box) run the written control's handler at once, nested,
// before the write returns; the view then copies the values of the controls that changed back
// into their widgets.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/control.h"

namespace quorvel {

// The live state of one control. Its design stays in `spec`. The window hands controls out
// read-only: every change goes through its writes, which keep its list of changes.
struct Control {
    const ControlSpec* spec = nullptr;
    std::string text;                // caption or text
    int value = 0;                   // scroll bar, check box, tab control
    double level = 0;                // progress bar, 0 to 100
    int picture = 0;                 // image: bitmap resource id, 0 for none
    int pictureLoads = 0;            // how often a picture was set
    std::vector<ScopeLine> drawing;  // picture box: lines since the last clear
    int clears = 0;                  // picture box: how often it was cleared

private:
    friend class Window;
    bool changePending_ = false;  // in the window's list of changes not yet taken
};

class Window {
public:
    using Handler = std::function<void()>;

    // The controls keep pointers into `design`, which must outlive the window; a temporary
    // table would leave them dangling, so none is taken.
    explicit Window(const std::vector<ControlSpec>& design);
    explicit Window(const std::vector<ControlSpec>&&) = delete;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Binds the code that runs when `control` raises `event`. One handler per pair.
    void on(std::string_view control, Event event, Handler handler);
    bool handles(std::string_view control, Event event) const;

    // Reads: what the control holds now, including what a nested handler just wrote.
    const std::string& text(std::string_view control) const;
    int value(std::string_view control) const;
    double level(std::string_view control) const;
    int picture(std::string_view control) const;

    // Writes by code. setText of a text box or combo box raises change when the text differs
    // and the control has a change handler; setValue of a scroll bar raises change, of a check
    // box click, when the value differs. Every other write raises nothing.
    void setText(std::string_view control, std::string_view text);
    void setValue(std::string_view control, int value);
    void setLevel(std::string_view progressBar, double level);
    void setPicture(std::string_view image, int id);
    void clearDrawing(std::string_view pictureBox);
    void drawLine(std::string_view pictureBox, const ScopeLine& line);

    // Writes as a person's action makes them (a pick, a drag, a toggle): the control takes the
    // text or value and nothing is raised; the action raises its own event afterwards.
    void store(std::string_view control, std::string_view text);
    void store(std::string_view control, int value);

    // Runs the handler bound to (control, event), if any.
    void raise(std::string_view control, Event event);

    // The window's own print operation: counted here, carried out by whoever listens.
    void requestPrint();
    int printRequests() const { return printRequests_; }
    void setPrintListener(std::function<void()> listener) { printListener_ = std::move(listener); }

    const Control& control(std::string_view name) const;
    // Every control, in the design's order.
    const std::vector<const Control*>& controls() const { return inOrder_; }

    // Bumped on every change that goes through this window's writes, by code or by a person's
    // action (setText, setValue, ..., store): two readings tell whether anything changed in
    // between without taking the list of changes, which belongs to the view. A write that leaves
    // what the control shows as it was (the same text, value, level or picture; a clear of an
    // empty drawing) is no change.
    std::uint64_t revision() const { return revision_; }

    // Hands over the controls changed since the last call, each once, in the order of their
    // first change, and starts a new list. `into` is emptied first and keeps its room, so a view
    // that takes them after every event pays only for what changed.
    void takeChanges(std::vector<const Control*>& into);

private:
    Control& writable(std::string_view name);
    void changed(Control& c);

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept {
            return std::hash<std::string_view>{}(s);
        }
    };
    struct HandlerKey {
        const Control* control;
        Event event;
        bool operator==(const HandlerKey&) const = default;
    };
    struct HandlerKeyHash {
        std::size_t operator()(const HandlerKey& k) const noexcept {
            return std::hash<const void*>{}(k.control) * 31u + static_cast<std::size_t>(k.event);
        }
    };

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<const Control*> inOrder_;  // the same, as handed out
    std::unordered_map<std::string, Control*, Hash, std::equal_to<>> byName_;
    std::unordered_map<HandlerKey, Handler, HandlerKeyHash> handlers_;
    std::function<void()> printListener_;
    int printRequests_ = 0;
    std::uint64_t revision_ = 0;
    std::vector<Control*> changes_;
};

}  // namespace quorvel
