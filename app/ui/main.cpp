/*
 * Shows the main window and runs Qt's event loop until the program quits.
 */
#include <QApplication>

#include "app/ui/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvel::ui::MainWindow window;
    window.show();
    return app.exec();
}
