// Starts the window as a person does, in a process of its own so that nothing run before can
// have loaded anything, and says which pieces of the print system the process holds: once the
// window is shown, and once the printer picture's print dialog has opened. One line each,
// "shown:" and "dialog:", followed by the pieces' file names, or by nothing.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QSet>
#include <QTimer>
#include <cstdio>

#include "app/ui/main_window.h"

namespace {

// The print-support plugins and the printing system's own libraries that they bring.
QString printSystemLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return QStringLiteral("(unreadable)");
    QSet<QString> found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        const QString file = path.section(QLatin1Char('/'), -1);
        if (path.contains(QStringLiteral("/printsupport/")) ||
            file.startsWith(QStringLiteral("libcups"))) {
            found.insert(file);
        }
    }
    QStringList names = found.values();
    names.sort();
    return names.join(QLatin1Char(' '));
}

void say(const char* when) {
    std::printf("%s: %s\n", when, qPrintable(printSystemLoaded()));
    std::fflush(stdout);
}

void clickOn(QWidget& target) {
    const QPointF at(target.width() / 2.0, target.height() / 2.0);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quorvel::ui::MainWindow window;
    window.show();
    QApplication::processEvents();
    say("shown");

    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            say("dialog");
            dialog->reject();
            QTimer::singleShot(0, &app, &QCoreApplication::quit);
        }
    });
    answer.start();
    // A dialog that never opens ends the run all the same, with no "dialog:" line.
    QTimer::singleShot(30000, &app, &QCoreApplication::quit);
    clickOn(*window.controlWidget("Picture6"));
    return app.exec();
}
