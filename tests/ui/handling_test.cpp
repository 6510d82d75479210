// What a person's hands do to the window beyond a single action: typing while the display
// ticks, stepping through a list, a double click on a print picture, a click where two controls
// overlap, a wheel passing over a list, a potentiometer set from the keyboard.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <QWindow>
#include <ostream>

#include "tests/ui/window_fixture.h"

namespace quorvel::ui {
namespace {

class HandlingTest : public WindowTest {
protected:
    // Ra's list typed as a negative pot, then its wiper moved: the box gets a text of six
    // characters from code.
    void writeLongRaText() {
        auto& list = widget<QComboBox>("Combo2");
        list.lineEdit()->selectAll();
        typeInto(*list.lineEdit(), QStringLiteral("-470"));
        widget<QScrollBar>("Slider1").setValue(456);
    }

    static void key(QWidget& target, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
        QApplication::sendEvent(&target, &release);
    }

    // An event at a point of the window, delivered as the platform delivers one: spontaneous,
    // so Qt finds the widget under it, gives the focus by it and passes it on where ignored.
    // sendEvent would mark it as the program's own, which Qt neither focuses by nor passes on.
    void sendToWindow(QEvent& event) {
        QWindow* handle = window_->windowHandle();
        ASSERT_NE(handle, nullptr);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(handle, &event);
    }

    QPoint centreInWindow(const QWidget& target) const {
        return target.mapTo(window_.get(), target.rect().center());
    }

    // A click at a point of the window, found and delivered the way the platform's are.
    void clickWindowAt(QPoint at) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(type, QPointF(at), window_->windowHandle()->mapToGlobal(QPointF(at)),
                              Qt::LeftButton, held, Qt::NoModifier);
            sendToWindow(event);
        }
    }

    // One notch of the wheel, towards the person (down the list) for a negative `delta`.
    void wheelWindowAt(QPoint at, int delta) {
        QWheelEvent event(QPointF(at), window_->windowHandle()->mapToGlobal(QPointF(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        sendToWindow(event);
    }
};

TEST_F(HandlingTest, ATextWrittenByCodeShowsWholeThoughLongerThanATypedOne) {
    writeLongRaText();
    const std::string written = window_->form().text("Text1");
    ASSERT_GT(written.size(), 5u) << written;
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QString::fromStdString(written));
}

TEST_F(HandlingTest, TypingIntoRaKeepsTheCaretAndTheTextWhileTheDisplayTicks) {
    runAstable();
    auto& box = widget<QLineEdit>("Text1");
    box.setFocus();
    box.selectAll();
    // A tick after each key: the sixth character is refused, nothing else moves.
    for (const QChar c : QStringLiteral("100.01")) {
        typeInto(box, QString(c));
        tick("Timer1");
    }
    EXPECT_EQ(box.text(), QStringLiteral("100.0"));
    EXPECT_EQ(box.cursorPosition(), 5);
    EXPECT_EQ(window_->form().text("Text1"), "100.0");

    // A longer text from code stays whole and the caret where the person put it.
    writeLongRaText();
    // From the control, not the box: a box that cut the text would otherwise agree with itself.
    const QString written = QString::fromStdString(window_->form().text("Text1"));
    ASSERT_GT(written.size(), 5) << written.toStdString();
    box.setCursorPosition(3);
    for (int i = 0; i < 3; ++i) tick("Timer1");
    EXPECT_EQ(box.text(), written);
    EXPECT_EQ(box.cursorPosition(), 3);
}

TEST_F(HandlingTest, TheDownArrowOnAListPicksTheItemAfterTheShownOne) {
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    auto& list = widget<QComboBox>("Combo2");
    ASSERT_EQ(list.currentText(), QStringLiteral("100 K"));
    list.showPopup();
    EXPECT_EQ(list.view()->currentIndex().row(), list.findText(QStringLiteral("100 K")));
    list.hidePopup();
    int picks = 0;
    QObject::connect(&list, &QComboBox::activated, [&picks] { ++picks; });
    key(list, Qt::Key_Down);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(window_->form().text("Combo2"), "220 K");
    EXPECT_EQ(list.currentText(), QStringLiteral("220 K"));

    // A text that is no item selects none, so the drop-down highlights nothing.
    list.lineEdit()->selectAll();
    typeInto(*list.lineEdit(), QStringLiteral("150"));
    EXPECT_EQ(list.currentIndex(), -1);
    EXPECT_EQ(list.lineEdit()->text(), QStringLiteral("150"));

    // A design writes "1 M" for the list's "   1 M": the arrow goes on from there, not from the
    // top of the list, and the text stays as written until the pick.
    list.lineEdit()->selectAll();
    typeInto(*list.lineEdit(), QStringLiteral("1 M"));
    EXPECT_EQ(list.currentIndex(), list.findText(QStringLiteral("   1 M")));
    EXPECT_EQ(list.lineEdit()->text(), QStringLiteral("1 M"));
    key(list, Qt::Key_Down);
    EXPECT_EQ(window_->form().text("Combo2"), "2.2 M");
}

TEST_F(HandlingTest, ADoubleClickOnThePrinterOpensOneDialog) {
    auto& printer = *window_->controlWidget("Picture6");
    int open = 0;
    int mostOpen = 0;
    window_->setPrintAction([&] {
        ++printed_;
        ++open;
        mostOpen = std::max(mostOpen, open);
        // The dialog runs its own event loop; a click that reaches the window meanwhile must
        // not open another one inside it.
        if (printed_ == 1) clickOn(printer);
        QApplication::processEvents();
        --open;
    });
    clickOn(printer);
    mouse(printer, QEvent::MouseButtonDblClick, Qt::LeftButton);
    mouse(printer, QEvent::MouseButtonRelease, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::processEvents();

    EXPECT_EQ(printed_, 1);
    EXPECT_EQ(mostOpen, 1);
    // The window still counts every request it was given: two clicks and the one in the dialog.
    EXPECT_EQ(window_->form().printRequests(), 3);

    clickOn(printer);
    QApplication::processEvents();
    EXPECT_EQ(printed_, 2) << "a print once finished allows the next";
}

TEST_F(HandlingTest, AClickWhereAUnitLabelOverlapsItsScrollBarReachesTheScrollBar) {
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    QApplication::processEvents();
    auto& bar = widget<QScrollBar>("Slider1");
    bar.setValue(1000);
    QWidget& label = *window_->controlWidget("Label16");
    const QRect overlap = label.geometry() & bar.geometry();
    ASSERT_FALSE(overlap.isEmpty());
    const QPoint at = label.parentWidget()->mapTo(window_.get(), overlap.center());
    clickWindowAt(at);
    // Above the thumb: the track click pages the wiper up.
    EXPECT_EQ(window_->form().value("Slider1"), 990);
}

// The wheel over a list on the Astable page while "Hold Output" holds a 2.2 uF design.
struct WheelCase {
    const char* list;
    bool focused;
    const char* shown;  // the list's text afterwards
    int held;           // Check1
    const char* message;
    int picks;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.list << (c.focused ? " focused" : " unfocused");
}

class ListWheelTest : public HandlingTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(ListWheelTest, TheWheelPicksOnlyInTheListWithTheFocus) {
    const WheelCase& c = GetParam();
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    auto& capacitor = widget<QComboBox>("Combo1");
    capacitor.lineEdit()->selectAll();
    typeInto(*capacitor.lineEdit(), QStringLiteral("2.2 uF"));
    clickOn(widget<QCheckBox>("Check1"));
    ASSERT_EQ(window_->form().value("Check1"), 1);
    QApplication::processEvents();

    auto& list = widget<QComboBox>(c.list);
    // Unfocused, the person is typing Ra and scrolls the page past the list.
    QWidget& focus = c.focused ? static_cast<QWidget&>(list) : widget<QLineEdit>("Text1");
    focus.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focus.hasFocus());
    int picks = 0;
    QObject::connect(&list, &QComboBox::activated, [&picks] { ++picks; });

    wheelWindowAt(centreInWindow(list), -120);

    EXPECT_EQ(window_->form().text(c.list), c.shown);
    EXPECT_EQ(list.currentText(), QString::fromLatin1(c.shown));
    EXPECT_EQ(window_->form().value("Check1"), c.held);
    EXPECT_EQ(window_->form().text("Label27"), c.message);
    EXPECT_EQ(picks, c.picks);
    EXPECT_TRUE(focus.hasFocus()) << "the wheel moves no focus";
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWheelTest,
                         ::testing::Values(WheelCase{"Combo1", false, "2.2 uF", 1, " ", 0},
                                           WheelCase{"Combo3", false, "100 K", 1, " ", 0},
                                           WheelCase{"Combo1", true, "4.7 uF", 0, "Unable To Hold",
                                                     1}));

TEST_F(HandlingTest, AScrollBarReachedByTabMovesByItsKeysAndTheTimesFollow) {
    // On both circuit pages Tab runs down a potentiometer's list and box, then to its wiper.
    struct Column {
        int page;
        const char* list;
        const char* box;
        const char* wiper;
        const char* next;
    };
    for (const Column& c : {Column{0, "Combo2", "Text1", "Slider1", "Combo3"},
                            Column{1, "Combo4", "Text3", "Slider3", "Combo5"}}) {
        SCOPED_TRACE(c.wiper);
        widget<QTabWidget>("SSTab1").setCurrentIndex(c.page);
        QApplication::processEvents();
        widget<QComboBox>(c.list).setFocus(Qt::TabFocusReason);
        for (const char* next : {c.box, c.wiper, c.next}) {
            key(*QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), window_->controlWidget(next)) << next;
        }
        key(*QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget(), window_->controlWidget(c.wiper));
    }
    widget<QTabWidget>("SSTab1").setCurrentIndex(0);
    QApplication::processEvents();
    auto& bar = widget<QScrollBar>("Slider1");
    // A click gives it the focus too.
    widget<QLineEdit>("Text1").setFocus(Qt::TabFocusReason);
    clickWindowAt(centreInWindow(bar));
    EXPECT_EQ(QApplication::focusWidget(), &bar);

    // Both wipers half way: both resistances valid, so the times show.
    widget<QScrollBar>("Slider2").setValue(500);
    bar.setValue(500);
    Form reference;
    reference.load();
    reference.moveTo("Slider2", 500);

    struct Step {
        Qt::Key key;
        int value;
    };
    // 0 is the thumb at the top: Up goes towards it, as the arrow at the top does.
    const Step steps[] = {{Qt::Key_Up, 499},       {Qt::Key_Down, 500}, {Qt::Key_PageUp, 490},
                          {Qt::Key_PageDown, 500}, {Qt::Key_Home, 0},   {Qt::Key_End, 1000}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.value);
        key(bar, step.key);
        tick("Timer1");
        reference.moveTo("Slider1", step.value);
        reference.tick("Timer1");
        EXPECT_EQ(bar.value(), step.value);
        EXPECT_EQ(window_->form().value("Slider1"), step.value);
        // As an arrow or track click would: the shown Ra and the times follow.
        for (const char* shown : {"Text1", "Label44", "Label51", "Label52", "Label50"}) {
            EXPECT_EQ(window_->form().text(shown), reference.text(shown)) << shown;
        }
        expectWidgetsShowTheControls();
    }
}

}  // namespace
}  // namespace quorvel::ui
