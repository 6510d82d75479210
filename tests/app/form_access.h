#pragma once
// The live window behind a Form, for fixtures. The program drives the window only through the
// Form's actions; a fixture at times needs a state no action makes (a message already showing, a
// read-out written by hand) or one operation run alone. It writes through the window's own
// operations, so the list of changes stays true.

#include "app/form.h"

namespace quorvel {

struct FormTestAccess {
    static Window& window(Form& form) { return form.window_; }
};

inline Window& windowOf(Form& form) {
    return FormTestAccess::window(form);
}

}  // namespace quorvel
