#pragma once
// The window's print operation: a picture of the window, on a printer or into a PDF file.

class QWidget;

namespace quorvel::ui {

// Asks for a printer (the dialog also offers printing to a PDF file) and prints a picture of
// `window` as it shows now, as large as fits the page with its proportions kept.
void printWindowPicture(QWidget& window);

}  // namespace quorvel::ui
