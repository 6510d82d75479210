#pragma once
// The window's print operation: the window drawn anew onto a printer or into a PDF file, at its
// own size and as sharp as the printer allows.

class QPrinter;
class QWidget;

namespace quorvel::ui {

// Asks for a printer (the dialog also offers printing to a PDF file) and prints `window` as it
// shows once the dialog has closed.
void printWindowPicture(QWidget& window);

// Prints `window` on one page: at its own size from the top-left corner of the printable area,
// or smaller, with its proportions kept, on a page that cannot hold it. False when nothing could
// be printed.
bool printWindowOn(QPrinter& printer, QWidget& window);

}  // namespace quorvel::ui
