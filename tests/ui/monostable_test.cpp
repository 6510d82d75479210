// The Monostable page driven through its real widgets on the offscreen platform: a design typed
// key by key, a unit picked from its list, and a pulse started and ended with the trigger button.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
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

namespace quorvel::ui {
namespace {

class MonostablePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>();
        window_->setPrintAction([] {});
        window_->show();
        widget<QTabWidget>("SSTab1").setCurrentIndex(1);
        QApplication::processEvents();
    }

    template <typename W>
    W& widget(const char* name) {
        auto* w = qobject_cast<W*>(window_->controlWidget(name));
        if (!w) throw std::runtime_error(std::string("no widget of the expected kind for ") + name);
        return *w;
    }

    std::string shown(const char* name) { return widget<QLabel>(name).text().toStdString(); }

    static void typeKey(QWidget& target, QChar c) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&target, &press);
        QApplication::sendEvent(&target, &release);
    }

    void pickFromList(const char* name, const QString& item) {
        auto& combo = widget<QComboBox>(name);
        const int row = combo.findText(item, Qt::MatchExactly);
        ASSERT_GE(row, 0) << item.toStdString();
        combo.showPopup();
        combo.view()->setCurrentIndex(combo.model()->index(row, 0));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(combo.view(), &enter);
        QApplication::processEvents();
    }

    static void mouse(QWidget& target, QEvent::Type type) {
        const QPointF at(target.width() / 2.0, target.height() / 2.0);
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }

    void tickTimer2() {
        auto* timer = window_->findChild<QTimer*>(QStringLiteral("Timer2"));
        ASSERT_NE(timer, nullptr);
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
    }

    std::string circuit() {
        return widget<QComboBox>("Combo5").currentText().toStdString() + "|" +
               widget<QComboBox>("Combo4").currentText().toStdString() + "|" +
               std::to_string(widget<QScrollBar>("Slider3").value());
    }

    std::unique_ptr<MainWindow> window_;
};

TEST_F(MonostablePageTest, DesignsPerKeyAndPerPickedUnitThenRunsAPulseFromTheTriggerButton) {
    auto& onTime = widget<QLineEdit>("Text7");
    onTime.setFocus();
    typeKey(onTime, QChar('1'));
    EXPECT_EQ(circuit(), "1 uF|1 M|909");
    typeKey(onTime, QChar('2'));
    EXPECT_EQ(circuit(), "2.2 uF|10 M|496");
    pickFromList("Combo11", QStringLiteral("mS"));
    EXPECT_EQ(circuit(), "1 uF|100 K|109");
    pickFromList("Combo11", QStringLiteral("Secs"));
    EXPECT_EQ(circuit(), "2.2 uF|10 M|496");
    EXPECT_EQ(shown("Label67"), " ");

    tickTimer2();
    EXPECT_EQ(shown("Label58") + shown("Label57"), "12Secs");
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);

    auto& trigger = widget<QPushButton>("Command1");
    mouse(trigger, QEvent::MouseButtonPress);
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 2);
    mouse(trigger, QEvent::MouseButtonRelease);
    for (int i = 0; i < 30; ++i) tickTimer2();
    // Three of 12.0032 seconds.
    EXPECT_DOUBLE_EQ(widget<LevelBar>("Bar2").level(), 100 * (3 / 12.0032));
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 2);
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(QUORVEL_SHOT_DIR)));
    EXPECT_TRUE(window_->grab().save(QStringLiteral(QUORVEL_SHOT_DIR "/monostable-mid-pulse.png")));

    for (int i = 0; i < 91; ++i) tickTimer2();
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);
    EXPECT_EQ(widget<LevelBar>("Bar2").level(), 0);
}

TEST_F(MonostablePageTest, AKeyPressOnTheTriggerStartsNothing) {
    widget<QScrollBar>("Slider3").setValue(600);
    tickTimer2();
    auto& trigger = widget<QPushButton>("Command1");
    trigger.setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(&trigger, &press);
    QApplication::sendEvent(&trigger, &release);
    EXPECT_EQ(window_->form().text("Label19"), "OFF");
    EXPECT_EQ(widget<ImageBox>("Image5").picture(), 1);
}

}  // namespace
}  // namespace quorvel::ui
