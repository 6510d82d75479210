/*
 * A gtest fixture that creates and shows the main window before each test and gives helpers that
 * find its widgets by control name and drive them with key, mouse and timer events sent straight
 * through QApplication. The window's print action is replaced by a counter, so tests can count
 * print requests without printing. The helpers that use ASSERT macros return from the helper
 * itself on failure, while widget throws when a control is missing or of another kind.
 * expectWidgetsShowTheControls compares every mapped widget with the state the form keeps for its
 * control.
 */
#pragma once
// A shown window and the hands that drive it: picks, keystrokes, clicks and timer ticks delivered
// to the real widgets as Qt delivers a person's.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/image_box.h"
#include "app/ui/level_bar.h"
#include "app/ui/main_window.h"
#include "app/ui/picture_box.h"

namespace quorvel::ui {

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>();
        window_->setPrintAction([this] { ++printed_; });
        window_->show();
        // Letting pending show and layout events run here means each test starts from a window
        // that has finished appearing.
        QApplication::processEvents();
    }

    template <typename W>
    W& widget(const char* name) {
        // qobject_cast yields null both for an absent control and for one of another class, so the
        // one exception covers both cases.
        auto* w = qobject_cast<W*>(window_->controlWidget(name));
        if (!w) throw std::runtime_error(std::string("no widget of the expected kind for ") + name);
        return *w;
    }

    QString labelText(const char* name) { return widget<QLabel>(name).text(); }

    // A pick from the open drop-down list with the keyboard, as a person picks an entry.
    void pickFromList(const char* name, const QString& item) {
        auto& combo = widget<QComboBox>(name);
        const int row = combo.findText(item, Qt::MatchExactly);
        // findText gives -1 when no entry matches exactly, which stops the pick before the popup
        // opens.
        ASSERT_GE(row, 0) << item.toStdString();
        combo.showPopup();
        // Making the row current in the popup's view and then sending Return to that view selects
        // it the way the keyboard does, and processEvents flushes the signals that follow.
        combo.view()->setCurrentIndex(combo.model()->index(row, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo.view(), &enter);
        QApplication::processEvents();
    }

    static void typeInto(QWidget& target, const QString& text) {
        for (const QChar c : text) {
            // Key code 0 with only the character text delivers plain typed input; no events are
            // processed between characters, so each keystroke is handled synchronously by
            // sendEvent.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&target, &press);
            QApplication::sendEvent(&target, &release);
        }
    }

    static void mouse(QWidget& target, QEvent::Type type, Qt::MouseButton button) {
        const QPointF at(target.width() / 2.0, target.height() / 2.0);
        // After a release Qt reports no buttons held, so the buttons mask is empty for releases
        // and holds the button otherwise.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, at, target.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }

    static void clickOn(QWidget& target) {
        mouse(target, QEvent::MouseButtonPress, Qt::LeftButton);
        mouse(target, QEvent::MouseButtonRelease, Qt::LeftButton);
    }

    // One tick of a timer of the window, delivered as the running timer delivers it.
    void tick(const char* name) {
        auto* timer = window_->findChild<QTimer*>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        // timerId is only valid while the timer runs, so an inactive timer fails here instead of
        // sending a meaningless id.
        ASSERT_TRUE(timer->isActive()) << name;
        // A QTimerEvent carrying the timer's own id makes it fire at once, without waiting out its
        // interval.
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
    }

    // The Astable page with both wipers at `wiper` and `text` typed over what `list` shows.
    void showAstable(int wiper, const char* list, const QString& text) {
        widget<QTabWidget>("SSTab1").setCurrentIndex(0);
        widget<QScrollBar>("Slider1").setValue(wiper);
        widget<QScrollBar>("Slider2").setValue(wiper);
        QLineEdit& box = *widget<QComboBox>(list).lineEdit();
        // Selecting everything first makes the typed text replace the list's current entry.
        box.selectAll();
        typeInto(box, text);
    }

    // The Astable page with both times above half a second: every tick moves the display.
    void runAstable() { showAstable(1000, "Combo1", QStringLiteral("10 uF")); }

    // Every widget shows what its control holds.
    void expectWidgetsShowTheControls() {
        const Window& controls = window_->form().window();
        for (const std::string& name : window_->form().controlNames()) {
            QWidget* w = window_->controlWidget(name);
            // Controls with no widget are skipped, and widgets of any class not tested below pass
            // unchecked.
            if (!w) continue;
            const Control& c = controls.control(name);
            const QString text = QString::fromStdString(c.text);
            if (auto* label = qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(label->text(), text) << name;
            } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
                EXPECT_EQ(box->text(), text) << name;
            } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
                EXPECT_EQ(combo->currentText(), text) << name;
            } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
                // A check box counts as ticked only when its control's value is exactly 1.
                EXPECT_EQ(check->isChecked(), c.value == 1) << name;
            } else if (auto* bar = qobject_cast<QScrollBar*>(w)) {
                EXPECT_EQ(bar->value(), c.value) << name;
            } else if (auto* image = qobject_cast<ImageBox*>(w)) {
                EXPECT_EQ(image->picture(), c.picture) << name;
            } else if (auto* level = qobject_cast<LevelBar*>(w)) {
                EXPECT_DOUBLE_EQ(level->level(), c.level) << name;
            } else if (auto* picture = qobject_cast<PictureBox*>(w)) {
                EXPECT_EQ(picture->lines(), c.drawing) << name;
            } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
                EXPECT_EQ(tabs->currentIndex(), c.value) << name;
            }
        }
    }

    std::unique_ptr<MainWindow> window_;
    // Incremented once by each call of the print action installed in SetUp.
    int printed_ = 0;
};

}  // namespace quorvel::ui
