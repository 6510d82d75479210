#include "app/ui/forwarding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <exception>

#include "app/ui/picture_box.h"
#include "app/ui/tab_control.h"

namespace quorvel::ui {

Forwarder::Forwarder(Form& form, Settle settle, QObject* parent)
    : QObject(parent), form_(form), settle_(std::move(settle)) {}

template <typename Action>
void Forwarder::act(const std::string& control, Action&& action) {
    try {
        action();
    } catch (const std::exception& e) {
        // The widgets only offer what the controls take, so this is a fault of the view; it must
        // not unwind through Qt's event delivery.
        qWarning("%s: %s", control.c_str(), e.what());
    }
    settle_(control);
}

void Forwarder::watch(QObject* object, const std::string& control) {
    watched_.emplace(object, control);
    object->installEventFilter(this);
}

void Forwarder::connectWidgets(const ViewWidgets& widgets) {
    for (const auto& [spec, widget] : widgets.entries()) connectWidget(*spec, widget);
}

void Forwarder::connectWidget(const ControlSpec& spec, QWidget* widget) {
    const std::string& name = spec.name;
    switch (spec.kind) {
        case ControlKind::Label:
        case ControlKind::CommandButton:
            watch(widget, name);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                connect(button, &QPushButton::clicked, this,
                        [this, name] { act(name, [&] { form_.click(name); }); });
            }
            break;
        case ControlKind::TextBox: {
            auto* box = static_cast<QLineEdit*>(widget);
            watch(box, name);
            connect(box, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                act(name, [&] { form_.type(name, text.toStdString()); });
            });
            break;
        }
        case ControlKind::ComboBox: {
            auto* combo = static_cast<QComboBox*>(widget);
            if (QLineEdit* edit = combo->lineEdit()) {
                watch(edit, name);
                connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                    act(name, [&] { form_.type(name, text.toStdString()); });
                });
            }
            connect(combo, &QComboBox::activated, this, [this, name, combo](int index) {
                act(name, [&] { form_.pick(name, combo->itemText(index).toStdString()); });
            });
            break;
        }
        case ControlKind::CheckBox:
            connect(static_cast<QCheckBox*>(widget), &QCheckBox::clicked, this,
                    [this, name] { act(name, [&] { form_.click(name); }); });
            break;
        case ControlKind::ScrollBar: {
            auto* bar = static_cast<QScrollBar*>(widget);
            // A drag reports every move of the thumb as a scroll and its end as a move; arrows,
            // track clicks, keys and the wheel are moves at once.
            connect(bar, &QScrollBar::sliderMoved, this,
                    [this, name](int value) { act(name, [&] { form_.scroll(name, value); }); });
            connect(bar, &QScrollBar::sliderReleased, this,
                    [this, name, bar] { act(name, [&] { form_.moveTo(name, bar->value()); }); });
            connect(bar, &QScrollBar::valueChanged, this, [this, name, bar](int value) {
                if (!bar->isSliderDown()) act(name, [&] { form_.moveTo(name, value); });
            });
            break;
        }
        case ControlKind::PictureBox:
            connect(static_cast<PictureBox*>(widget), &PictureBox::clicked, this,
                    [this, name] { act(name, [&] { form_.click(name); }); });
            break;
        case ControlKind::TabControl:
            connect(static_cast<TabControl*>(widget), &QTabWidget::currentChanged, this,
                    [this, name](int tab) { act(name, [&] { form_.selectTab(name, tab); }); });
            break;
        case ControlKind::Image:
        case ControlKind::ProgressBar:
        case ControlKind::Frame:
        case ControlKind::Line:
        case ControlKind::Timer:
            break;
    }
}

void Forwarder::startTimers(const std::vector<ControlSpec>& design) {
    for (const ControlSpec& spec : design) {
        if (spec.kind != ControlKind::Timer) continue;
        // A tick that falls due while a long handler runs is dropped, not queued: the timer
        // fires once when the handler is done and keeps its 100 ms rhythm from there.
        auto* timer = new QTimer(this);
        timer->setInterval(kTickIntervalMs);
        const std::string name = spec.name;
        timer->setObjectName(QString::fromStdString(name));
        connect(timer, &QTimer::timeout, this,
                [this, name] { act(name, [&] { form_.tick(name); }); });
        timer->start();
    }
}

bool Forwarder::eventFilter(QObject* watched, QEvent* event) {
    auto it = watched_.find(watched);
    if (it == watched_.end()) return QObject::eventFilter(watched, event);
    const std::string& name = it->second;
    const QEvent::Type type = event->type();

    if (qobject_cast<QPushButton*>(watched)) {
        // Any mouse button presses and releases the trigger; a double click is a second press.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            act(name, [&] { form_.press(name); });
        } else if (type == QEvent::MouseButtonRelease) {
            act(name, [&] { form_.release(name); });
        }
        return false;
    }
    if (qobject_cast<QLabel*>(watched)) {
        // A label takes its own clicks instead of passing them to what lies beneath.
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) return true;
        if (type == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* label = static_cast<QLabel*>(watched);
            if (mouse->button() == Qt::LeftButton &&
                label->rect().contains(mouse->position().toPoint())) {
                act(name, [&] { form_.click(name); });
            }
            return true;
        }
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    if (qobject_cast<QComboBox*>(edit->parentWidget())) {
        // Enter in a list's text field would count as a pick of the item it names.
        if (type == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
        }
        return false;
    }
    if (type == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        act(name, [&] { form_.keyUp(name); });
    }
    return false;
}

}  // namespace quorvel::ui
