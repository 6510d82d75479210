#pragma once
// Hand-made designs of a few controls, for tests of the window's parts without the page tables.

#include <string>
#include <utility>

#include "app/control.h"

namespace quorvel::fixture {

inline ControlSpec row(std::string name, ControlKind kind, std::string text = "", int value = 0) {
    ControlSpec s;
    s.name = std::move(name);
    s.kind = kind;
    s.text = std::move(text);
    s.value = value;
    return s;
}

}  // namespace quorvel::fixture
