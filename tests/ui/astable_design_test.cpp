// The Astable page's designs driven through the real widgets, on the offscreen platform.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTimerEvent>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ui/main_window.h"

namespace quorvel::ui {
namespace {

class AstableDesignTest : public ::testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<MainWindow>();
        window_->show();
        QApplication::processEvents();
    }

    template <typename W>
    W& widget(const char* name) {
        auto* w = qobject_cast<W*>(window_->controlWidget(name));
        if (!w) throw std::runtime_error(std::string("no widget of the expected kind for ") + name);
        return *w;
    }

    // Replaces the box's text key by key, as a person selects it and types over it.
    void typeOver(const char* name, const QString& text) {
        auto& box = widget<QLineEdit>(name);
        box.setFocus();
        box.selectAll();
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(&box, &press);
            QApplication::sendEvent(&box, &release);
        }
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

    static void clickOn(QWidget& target) {
        const QPointF at(target.width() / 2.0, target.height() / 2.0);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held =
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton, held,
                              Qt::NoModifier);
            QApplication::sendEvent(&target, &event);
        }
    }

    void tick(const char* name) {
        auto* timer = window_->findChild<QTimer*>(QString::fromLatin1(name));
        ASSERT_NE(timer, nullptr) << name;
        QTimerEvent due(timer->timerId());
        QApplication::sendEvent(timer, &due);
    }

    QString design() {
        return widget<QComboBox>("Combo1").currentText() + " | " +
               widget<QComboBox>("Combo2").currentText() + " " +
               QString::number(widget<QScrollBar>("Slider1").value()) + " | " +
               widget<QComboBox>("Combo3").currentText() + " " +
               QString::number(widget<QScrollBar>("Slider2").value());
    }

    std::unique_ptr<MainWindow> window_;
};

TEST_F(AstableDesignTest, AFrequencyAndDutyTypedIntoTheBoxesPutTheirDesignOnThePage) {
    pickFromList("Combo7", QStringLiteral("MHz"));
    typeOver("Text8", QStringLiteral("51.9"));
    typeOver("Text6", QStringLiteral("4.8"));
    EXPECT_EQ(design(), QStringLiteral("2.2 pF | 100 K 52 | 100 K 657"));
    EXPECT_EQ(widget<QLineEdit>("Text1").text(), QStringLiteral("5.2"));
    EXPECT_EQ(widget<QLineEdit>("Text2").text(), QStringLiteral("65.7"));
    EXPECT_EQ(widget<QLabel>("Label73").text(), QStringLiteral(" "));
    tick("Timer1");
    EXPECT_EQ(widget<QLabel>("Label56").text(), QStringLiteral("MHz"));

    // A duty the IC cannot reach at this frequency invites a click, which adjusts it.
    typeOver("Text8", QStringLiteral("53"));
    EXPECT_TRUE(widget<QLabel>("Label73").text().contains(QStringLiteral("Click Here To Adjust")));
    clickOn(widget<QLabel>("Label73"));
    EXPECT_EQ(widget<QLineEdit>("Text8").text(), QStringLiteral("51.9"));
    EXPECT_EQ(widget<QLabel>("Label73").text(), QStringLiteral(" "));
}

TEST_F(AstableDesignTest, APickFromTheCapacitorListWithHoldOutputTickedKeepsTheTimes) {
    widget<QScrollBar>("Slider1").setValue(1000);
    widget<QScrollBar>("Slider2").setValue(500);
    widget<QCheckBox>("Check1").click();
    pickFromList("Combo1", QStringLiteral("2.2 uF"));
    EXPECT_EQ(design(), QStringLiteral("2.2 uF | 100 K 455 | 100 K 227"));
    EXPECT_TRUE(widget<QCheckBox>("Check1").isChecked());
    EXPECT_EQ(widget<QLabel>("Label27").text(), QStringLiteral(" "));

    // "Smallest" takes the times now shown.
    tick("Timer1");
    widget<QPushButton>("Command2").click();
    QApplication::processEvents();
    EXPECT_EQ(widget<QComboBox>("Combo1").currentText(), QStringLiteral("22 nF"));
}

TEST_F(AstableDesignTest, OnAndOffTimesTypedIntoTheBoxesPutTheirDesignOnThePage) {
    pickFromList("Combo9", QStringLiteral("mS"));
    pickFromList("Combo10", QStringLiteral("mS"));
    typeOver("Text4", QStringLiteral("10"));
    typeOver("Text5", QStringLiteral("5"));
    EXPECT_EQ(design(), QStringLiteral("1 uF | 100 K 72 | 100 K 72"));
    widget<QScrollBar>("Slider1").setValue(300);
    clickOn(widget<QLabel>("Label69"));
    EXPECT_EQ(widget<QScrollBar>("Slider1").value(), 72);
}

}  // namespace
}  // namespace quorvel::ui
