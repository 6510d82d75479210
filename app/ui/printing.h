#pragma once
// The window's print operation: a picture of the window, on a printer or into a PDF file.

class QPixmap;
class QPrinter;
class QWidget;

namespace quorvel::ui {

// Asks for a printer (the dialog also offers printing to a PDF file) and prints a picture of
// `window` as it shows now.
void printWindowPicture(QWidget& window);

// Prints `picture` on one page, as large as fits with its proportions kept. False when the
// printer cannot be opened.
bool printPicture(QPrinter& printer, const QPixmap& picture);

}  // namespace quorvel::ui
