#include "app/ui/main_window.h"

#include <QIcon>
#include <QMetaObject>
#include <QScopeGuard>

#include "app/ui/forwarding.h"
#include "app/ui/refresh.h"
#include "app/ui/style.h"
#include "app/ui/twips.h"

// The pictures live in this static library; a program that links it finds them only once they
// are registered. Qt wants this outside any namespace.
static void registerPictures() {
    Q_INIT_RESOURCE(resources);
}

namespace quorvel::ui {

namespace {
// The window's client area and where it opens on the screen, in twips.
constexpr int kClientWidth = 7635;
constexpr int kClientHeight = 6630;
constexpr int kOpenLeft = 1335;
constexpr int kOpenTop = 1470;
}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent),
      form_(std::make_unique<Form>()),
      printAction_([this] { windowPrinter_.askAndPrint(*this); }) {
    registerPictures();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromLatin1(kWindowCaption));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    setPalette(classicPalette(palette()));
    setAutoFillBackground(true);
    setGeometry(QRect(twipsPoint(kOpenLeft, kOpenTop),
                      twipsRect(0, 0, kClientWidth, kClientHeight).size()));
    setFixedSize(twipsRect(0, 0, kClientWidth, kClientHeight).size());

    const std::vector<ControlSpec>& design = designControls();
    widgets_ = buildWidgets(design, *this);
    const Window& window = form_->window();
    for (const auto& [spec, widget] : widgets_.entries()) {
        widgetOf_.emplace(&window.control(spec->name), widget);
    }
    form_->load();
    // Every widget once, as the load step left its control; from here on only what changes.
    refreshAll(window, widgets_);
    form_->takeChanges(changes_);

    forwarder_ = new Forwarder(
        *form_, [this](const std::string& acted) { settle(acted); }, this);
    forwarder_->connectWidgets(widgets_);
    forwarder_->startTimers(design);
    form_->setPrintListener([this] {
        // A double click asks twice before the first print starts, and a click that reaches
        // the window while the dialog is open would start a second one inside it.
        if (printing_) return;
        printing_ = true;
        QMetaObject::invokeMethod(this, &MainWindow::print, Qt::QueuedConnection);
    });
}

void MainWindow::print() {
    const auto done = qScopeGuard([this] { printing_ = false; });
    if (printAction_) printAction_();
}

MainWindow::~MainWindow() {
    // Widgets still emit signals while they are torn down; none may reach the form by then.
    delete forwarder_;
    form_->setPrintListener(nullptr);
}

void MainWindow::settle(const std::string& acted) {
    const Window& window = form_->window();
    // An action the form refused leaves the acted-on widget showing what its control does not
    // hold, so it is matched even when nothing moved.
    if (QWidget* widget = widgets_.find(acted)) refreshWidget(window.control(acted), *widget);
    // Only what the handlers wrote: a tick changes a few read-outs of a window of hundreds.
    // Widgets of pages not shown follow too, so a page is right the moment it is shown; Qt
    // paints none of them meanwhile. The list is walked as a copy of its own, so a settle that Qt
    // might nest inside a refresh takes its own changes without disturbing these.
    std::vector<const Control*> changes = std::move(changes_);
    form_->takeChanges(changes);
    for (const Control* control : changes) {
        if (auto it = widgetOf_.find(control); it != widgetOf_.end()) {
            refreshWidget(*control, *it->second);
        }
    }
    changes_ = std::move(changes);
}

}  // namespace quorvel::ui
