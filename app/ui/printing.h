#pragma once
// The window's print operation: the window drawn anew onto a printer or into a PDF file, at its
// own size and as sharp as the printer allows.

#include <memory>

class QPrinter;
class QWidget;

namespace quorvel::ui {

// The printer a person chose, kept for the whole run as Qt applications keep theirs, so the
// print dialog opens the next time with the same printer or file, page size and orientation.
// Made on first use: a printer loads the print-support plugin and its printing system and asks
// that for the default printer, which a window that never prints should not wait or pay for.
class WindowPrinter {
public:
    WindowPrinter();
    ~WindowPrinter();
    WindowPrinter(const WindowPrinter&) = delete;
    WindowPrinter& operator=(const WindowPrinter&) = delete;

    // Asks with the print dialog and prints `window` as it shows once the dialog has closed. The
    // wait cursor shows from the call until the dialog is up.
    void askAndPrint(QWidget& window);

    // Prints `window` on the kept printer without asking; a print that fails is told to the
    // person in a warning over `window`. False when it failed.
    bool printAndTell(QWidget& window);

    // The printer the next print goes to, with the person's choices, for the dialog and for
    // whoever sets a print up without one. A failed print replaces it with a fresh printer that
    // carries the same choices, so a reference kept across a print may be left dangling.
    QPrinter& printer();

private:
    std::unique_ptr<QPrinter> printer_;
};

// Prints `window` on one page: at its own size from the top-left corner of the printable area,
// or smaller, with its proportions kept, on a page that cannot hold it. False whenever the page
// was not written: the painter or the printer reported an error, or the PDF file it was to
// write is missing, empty or cut short.
bool printWindowOn(QPrinter& printer, QWidget& window);

}  // namespace quorvel::ui
