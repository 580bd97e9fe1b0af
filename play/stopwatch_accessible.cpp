// The stopwatch's accessible interface: the time as its value, the STOP button as its part.
#include "play/stopwatch_accessible.h"

#include <QAccessibleWidget>
#include <QCoreApplication>

#include "play/hand_solving.h"
#include "play/stopwatch.h"
#include "views/accessible_children.h"
#include "views/editor_state.h"
#include "views/painted_part_accessible.h"

namespace vanoria {
namespace {

QString TimeText() {
    const Model* model = Editor().model;
    return StopwatchText(model ? model->elapsedSeconds : 0);
}

class StopwatchAccessible : public QAccessibleWidget {
  public:
    explicit StopwatchAccessible(StopwatchWindow* window)
        : QAccessibleWidget(
              window, QAccessible::Clock,
              QCoreApplication::translate("StopwatchAccessible", "ストップウォッチ")) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return TimeText();
        if (t == QAccessible::Description)
            return QCoreApplication::translate("StopwatchAccessible", "解いている時間: %1")
                .arg(TimeText());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        if (index != 0) return nullptr;
        return stop_.Get(0, [this] { return new PaintedPartAccessible(widget(), StopPart()); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child == this->child(0) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        return Watch()->StopRect().contains(p) ? child(0) : nullptr;
    }

  private:
    StopwatchWindow* Watch() const { return static_cast<StopwatchWindow*>(widget()); }
    PaintedPart StopPart() const {
        PaintedPart part;
        part.name = [] { return QCoreApplication::translate("StopwatchAccessible", "STOP"); };
        part.description = [] {
            return QCoreApplication::translate("StopwatchAccessible", "押すと答えを調べます");
        };
        part.rect = [watch = Watch()] { return watch->StopRect(); };
        return part;
    }

    mutable AccessibleChildren stop_;
};

QAccessibleInterface* StopwatchFactory(const QString&, QObject* object) {
    auto* window = qobject_cast<StopwatchWindow*>(object);
    return window ? new StopwatchAccessible(window) : nullptr;
}

}  // namespace

void InstallStopwatchAccessible() {
    InstallFactoryOnce(StopwatchFactory);
}

}  // namespace vanoria
