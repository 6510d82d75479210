// The Qt window's steady work on the offscreen platform: the display's ticks with the view's
// refresh (and, for one tick, the paint of what it changed), and a drag step of a thumb.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <vector>

#include "app/ui/level_bar.h"
#include "app/ui/main_window.h"
#include "bench/checks.h"
#include "bench/ui/paint_counter.h"

namespace {

using quorvel::bench::holds;
using quorvel::bench::TextWatch;
using quorvel::ui::MainWindow;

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

    quorvel::bench::PaintCounter counter;
    TextWatch blink(window.form(), "Label85");
    qApp->installEventFilter(&counter);
    for (auto _ : state) {
        const long long paintedBefore = counter.paints;
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
        paintPending(window);
        if (!holds(state, blink.moved() && counter.paints > paintedBefore,
                   "a tick did not run or painted nothing")) {
            break;
        }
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
    explicit TickRound(MainWindow& window)
        : astable_(window.form(), "Label85"),
          monostable_(window.form(), "Label70"),
          help_(window.form(), "Label98") {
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
    // Each timer's blink counter moves on every one of its ticks. All three are read, so each
    // watch starts the next round from what it shows now.
    bool ticked() {
        const bool astable = astable_.moved();
        const bool monostable = monostable_.moved();
        const bool help = help_.moved();
        return astable && monostable && help;
    }

private:
    std::vector<QTimer*> timers_;
    TextWatch astable_;
    TextWatch monostable_;
    TextWatch help_;
};

// `viewFollowed` tells after each round whether the view shows what the round changed.
template <typename ViewFollowed>
void runTickRounds(benchmark::State& state, MainWindow& window, ViewFollowed viewFollowed) {
    TickRound round(window);
    if (!round.complete()) {
        state.SkipWithError("the three timers are not running");
        return;
    }
    for (int i = 0; i < 20; ++i) round.run();
    paintPending(window);
    round.ticked();
    viewFollowed();
    for (auto _ : state) {
        round.run();
        if (!holds(state, round.ticked(), "a timer's tick did not advance its blink counter") ||
            !holds(state, viewFollowed(), "the view did not follow the round")) {
            break;
        }
    }
}

// The window as it opens, on the Voltage page, with nobody touching it. All the round shows is
// the Help page's blinking mark, which changes twice every ten rounds; its label must show what
// the window holds after each.
void BM_TickRoundOnStartPage(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    QApplication::processEvents();
    const auto* mark = widget<QLabel>(window, "Label97");
    runTickRounds(state, window, [&window, mark] {
        return mark->text() == QString::fromStdString(window.form().text("Label97"));
    });
}
BENCHMARK(BM_TickRoundOnStartPage)->Unit(benchmark::kMicrosecond);

// The Astable page shown with times slow enough that the LED, the pin-6 bar and the scope move
// on every tick; the bar's widget must have moved after each round.
void BM_TickRoundOnAstablePage(benchmark::State& state) {
    MainWindow window;
    showQuietly(window);
    runAstable(window);
    const auto* bar = widget<quorvel::ui::LevelBar>(window, "Bar1");
    double shown = bar->level();
    runTickRounds(state, window, [bar, &shown] {
        const double before = shown;
        shown = bar->level();
        return shown != before;
    });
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
    const auto* shownRa = widget<QLineEdit>(window, "Text1");
    QString shown = shownRa->text();
    slider->setSliderDown(true);
    bool up = false;
    for (auto _ : state) {
        slider->setSliderPosition(up ? 400 : 600);
        up = !up;
        // Ra's box shows 40 K at one end and 60 K at the other.
        QString now = shownRa->text();
        const bool moved = now != shown;
        shown.swap(now);
        if (!holds(state, moved, "the step did not recalculate Ra's box")) break;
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
