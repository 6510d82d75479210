#pragma once
// Form: the window as a person drives it. Tests, benchmarks and the Qt view use only this.
// Each action is one delivered event, run to completion with all its cascades.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/control.h"
#include "app/window.h"

namespace quorvel {

class Form {
public:
    Form();  // every control at its design value, every handler bound; nothing has run
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void load();  // the load step, once

    // What a person does.
    void type(std::string_view control, std::string_view text);  // text box or combo edit field
    void keyUp(std::string_view textBox);
    void pick(std::string_view combo, std::string_view item);
    void scroll(std::string_view scrollBar, int value);  // thumb dragged to value
    void moveTo(std::string_view scrollBar, int value);  // arrow, track or end of drag
    void click(
        std::string_view control);  // check box (toggles, then click), button, label, picture
    void press(std::string_view button);
    void release(std::string_view button);
    void selectTab(std::string_view tabControl, int tab);
    void tick(std::string_view timer);  // "Timer1", "Timer2", "Timer3"

    // What a person sees.
    std::string text(std::string_view control) const;
    int value(std::string_view control) const;
    double level(std::string_view progressBar) const;
    int picture(std::string_view image) const;
    int pictureLoads(std::string_view image) const;
    std::vector<ScopeLine> drawing(std::string_view pictureBox) const;
    int tab(std::string_view tabControl) const;
    int printRequests() const;
    std::vector<std::string> controlNames() const;

    // For the view: the live controls, read-only; the controls changed since it last asked (see
    // Window::takeChanges); and a hook for carrying out a print request.
    const Window& window() const { return window_; }
    void takeChanges(std::vector<const Control*>& into) { window_.takeChanges(into); }
    void setPrintListener(std::function<void()> listener);

private:
    // Fixtures reach the live window through this, defined beside the tests, to put up a state
    // no action makes or to run one operation alone; everything else acts through the above.
    friend struct FormTestAccess;

    const Control& expect(std::string_view name, std::initializer_list<ControlKind> kinds) const;

    Window window_;
    bool loaded_ = false;
    // Where each scroll bar's thumb was when a drag began, until the drag ends.
    std::map<std::string, int, std::less<>> dragOrigin_;
};

}  // namespace quorvel
