#pragma once
// Brings widgets up to date from the headless window's controls. The widgets' signals are
// blocked meanwhile, so nothing shown here travels back as a user action, and a text is set only
// where it differs, so a box being typed in keeps its cursor.

#include "app/ui/widget_factory.h"
#include "app/window.h"

namespace quorvel::ui {

void refreshWidget(const Control& control, QWidget& widget);
void refreshAll(const Window& window, const ViewWidgets& widgets);

}  // namespace quorvel::ui
