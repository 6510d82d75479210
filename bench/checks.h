#pragma once
// What the benchmarks check inside their loops. A path that stopped halfway, or ran only on the
// first iteration, would otherwise show as a speed-up; so every iteration has to leave a state
// that only the path it names can produce, and a run that does not is reported as an error.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/form.h"
#include "bench/holds.h"

namespace quorvel::bench {

// A control the measured path writes anew on every run, such as a tick's blink counter or the
// seconds of a running pulse: moved() tells whether its text changed since the last reading.
class TextWatch {
public:
    TextWatch(const Form& form, std::string_view control)
        : form_(form), control_(control), last_(form.text(control)) {}

    bool moved() {
        std::string now = form_.text(control_);
        const bool changed = now != last_;
        last_.swap(now);
        return changed;
    }

private:
    const Form& form_;
    std::string_view control_;
    std::string last_;
};

// The controls the window changed since the last look, as the Qt view takes them after every
// event. A design that fails the same way each time blanks its message line before it writes the
// message again, so a run that designed has the line among its changes, although it reads as
// before, and a run that skipped the design has not.
class ChangeLog {
public:
    explicit ChangeLog(Form& form) : form_(form) { form_.takeChanges(taken_); }

    // Whether `control` changed since the last call and reads `text` now.
    bool wrote(std::string_view control, std::string_view text) {
        form_.takeChanges(taken_);
        for (const Control* c : taken_) {
            if (c->spec->name == control) return c->text == text;
        }
        return false;
    }

private:
    Form& form_;
    std::vector<const Control*> taken_;
};

}  // namespace quorvel::bench
