// The Qt window's steady work on the offscreen platform: the display's ticks with the view's
// refresh (and, for one tick, the paint of what it changed), and a drag step of a thumb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <vector>

#include "app/ui/main_window.h"

namespace {

using quorvel::ui::MainWindow;

// Counts what is painted, so a figure shows how much a tick repaints and not only how long.
class PaintCounter : public QObject {
public:
    long long paints = 0;
    long long pixels = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            for (const QRect& r : static_cast<QPaintEvent*>(event)->region()) {
                pixels += static_cast<long long>(r.width()) * r.height();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

template <typename W>
W* widget(MainWindow& window, const char* name) {
    return qobject_cast<W*>(window.controlWidget(name));
}

void typeInto(QWidget& target, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
    }
}

// Paints now whatever the window has marked as changed, as the event loop would next.
void paintPending(QWidget& window) {
    QEvent request(QEvent::UpdateRequest);
    QApplication::sendEvent(&window, &request);
}

// Shown, with a print that does nothing.
void showQuietly(MainWindow& window) {
    window.setPrintAction([] {});
    window.show();
}

// The Astable page with both times above half a second and a 10 uF capacitor: the LED blinks,
// the pin-6 bar climbs and falls and the scope slides on every tick.
void runAstable(MainWindow& window) {
    widget<QTabWidget>(window, "SSTab1")->setCurrentIndex(0);
    widget<QScrollBar>(window, "Slider1")->setValue(1000);
    widget<QScrollBar>(window, "Slider2")->setValue(1000);
    QLineEdit* capacitor = widget<QComboBox>(window, "Combo1")->lineEdit();
    capacitor->selectAll();
    typeInto(*capacitor, QStringLiteral("10 uF"));
    QApplication::processEvents();
}

// One tick of the running Astable page, with the refresh and the paint of what it changed.
void BM_AstableTickRefreshAndPaint(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    runAstable(window);

    auto* timer = window.findChild<QTimer*>(QStringLiteral("Timer1"));
    if (!timer || !timer->isActive()) {
        state.SkipWithError("no running Timer1");
        return;
    }
    // Warm up past the first ticks, which lay out the read-outs once.
    for (int i = 0; i < 20; ++i) {
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
        paintPending(window);
    }

    PaintCounter counter;
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
        paintPending(window);
    }
    qApp->removeEventFilter(&counter);
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["paints/tick"] = static_cast<double>(counter.paints) / ticks;
    state.counters["pixels/tick"] = static_cast<double>(counter.pixels) / ticks;
}
BENCHMARK(BM_AstableTickRefreshAndPaint)->Unit(benchmark::kMicrosecond);

// One tick of each of the window's three timers, each run with the view's refresh that follows
// it, as the event loop delivers them every 100 ms; nothing is painted.
class TickRound {
public:
    explicit TickRound(MainWindow& window) {
        for (const char* name : {"Timer1", "Timer2", "Timer3"}) {
            auto* timer = window.findChild<QTimer*>(QString::fromLatin1(name));
            if (timer && timer->isActive()) timers_.push_back(timer);
        }
    }
    bool complete() const { return timers_.size() == 3; }
    void run() {
        for (QTimer* timer : timers_) {
            QTimerEvent due(timer->timerId());
            QApplication::sendEvent(timer, &due);
        }
    }

private:
    std::vector<QTimer*> timers_;
};

void runTickRounds(benchmark::State& state, MainWindow& window) {
    TickRound round(window);
    if (!round.complete()) {
        state.SkipWithError("the three timers are not running");
        return;
    }
    for (int i = 0; i < 20; ++i) round.run();
    paintPending(window);
    for (auto _ : state) round.run();
}

// The window as it opens, on the Voltage page, with nobody touching it.
void BM_TickRoundOnStartPage(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    QApplication::processEvents();
    runTickRounds(state, window);
}
BENCHMARK(BM_TickRoundOnStartPage)->Unit(benchmark::kMicrosecond);

// The Astable page shown with times slow enough that the LED, the pin-6 bar and the scope move
// on every tick.
void BM_TickRoundOnAstablePage(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    runAstable(window);
    runTickRounds(state, window);
}
BENCHMARK(BM_TickRoundOnAstablePage)->Unit(benchmark::kMicrosecond);

// One move of Ra's thumb while it is dragged: the scroll handler recalculates the page and the
// view follows; the thumb goes back and forth so every step moves it.
void BM_DragStepOfSlider1(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    widget<QTabWidget>(window, "SSTab1")->setCurrentIndex(0);
    QApplication::processEvents();
    auto* slider = widget<QScrollBar>(window, "Slider1");
    slider->setSliderDown(true);
    bool up = false;
    for (auto _ : state) {
        slider->setSliderPosition(up ? 400 : 600);
        up = !up;
    }
    slider->setSliderDown(false);
}
BENCHMARK(BM_DragStepOfSlider1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
