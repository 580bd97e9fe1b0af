// The tables of the picture and clue views, and the factory that hands them to Qt.
#include "views/view_accessibles.h"

#include <QCoreApplication>
#include <algorithm>

#include "analysis/aids/player_lines.h"
#include "views/clue_view.h"
#include "views/device_pixels.h"
#include "views/grid_accessible.h"
#include "views/picture_view.h"
#include "views/player_marks.h"
#include "views/spoken_texts.h"
#include "views/toolbox.h"
#include "views/toolbox_accessible.h"

namespace vanoria {
namespace {

const Model* ShownModel() {
    const Model* model = Editor().model;
    return model && model->DrawGrid ? model : nullptr;
}

QAccessibleTableInterface* TableOf(QWidget* view) {
    QAccessibleInterface* iface = view ? QAccessible::queryAccessibleInterface(view) : nullptr;
    return iface ? iface->tableInterface() : nullptr;
}

// One cell per picture cell, rows down and columns across; the clue lines are its headers.
class PictureAccessible : public GridAccessible {
  public:
    explicit PictureAccessible(PictureView* view)
        : GridAccessible(view, QCoreApplication::translate("ViewAccessibles", "絵のマス"),
                         QCoreApplication::translate(
                             "ViewAccessibles",
                             "矢印キーか h j k l でマスを動き、スペースで塗り、X で×印、"
                             "Backspace で消す。1～9 と a～f で色を選ぶ")) {}

    int rowCount() const override { return ShownModel() ? ShownModel()->DrawSize.y : 0; }
    int columnCount() const override { return ShownModel() ? ShownModel()->DrawSize.x : 0; }
    QString CellText(int row, int column) const override {
        const Model* model = ShownModel();
        return model ? CellWords(*model, Editor().mode, column, row) : QString();
    }
    QRect CellRect(int row, int column) const override {
        // The views draw on a grid of whole device pixels.
        const EditorState& e = Editor();
        const int m = e.DeviceMag();
        return LogicalRect(QRect(column * m - e.DeviceOffset(e.scrollX),
                                 row * m - e.DeviceOffset(e.scrollY), m, m),
                           e.pixelRatio);
    }
    GridPlace CellUnder(QPoint p) const override {
        const CellPos cell = Picture()->PixelToCell(p.x(), p.y());
        if (cell.x == kNoCell || cell.y == kNoCell) return {};
        return {cell.y, cell.x};
    }
    int CurrentIndex() const override {
        const CellPos cell = Picture()->keyCursor();
        if (cell.x < 0 || cell.y < 0 || cell.x >= columnCount() || cell.y >= rowCount()) return -1;
        return IndexOf(cell.y, cell.x);
    }
    QList<QAccessibleInterface*> ColumnHeaders(int column) const override {
        return Header(Editor().columnClueView, 0, column);
    }
    QList<QAccessibleInterface*> RowHeaders(int row) const override {
        return Header(Editor().rowClueView, row, 0);
    }

  private:
    PictureView* Picture() const { return static_cast<PictureView*>(widget()); }
    static QList<QAccessibleInterface*> Header(ClueView* clues, int row, int column) {
        QAccessibleTableInterface* table = TableOf(clues);
        QAccessibleInterface* cell = table ? table->cellAt(row, column) : nullptr;
        return cell ? QList<QAccessibleInterface*>{cell} : QList<QAccessibleInterface*>{};
    }
};

// The marks as the clue view shows them: crossed numbers only when each is crossed off, a
// matched line only when matched lines are dimmed.
LineMarks AsShown(LineMarks marks) {
    const int16_t choice =
        Editor().settings ? Editor().settings->CrossOffNumbers : int16_t(kCrossOffNone);
    if (choice != kCrossOffEachNumber) std::fill(marks.crossed.begin(), marks.crossed.end(), 0);
    if (choice == kCrossOffNone) marks.complete = false;
    return marks;
}

// One cell per line: the column clues are one row across, the row clues one column down.
class ClueAccessible : public GridAccessible {
  public:
    explicit ClueAccessible(ClueView* view)
        : GridAccessible(view,
                         view->isColumn()
                             ? QCoreApplication::translate("ViewAccessibles", "列の数字")
                             : QCoreApplication::translate("ViewAccessibles", "行の数字"),
                         QCoreApplication::translate("ViewAccessibles", "線ごとの数字とその色")) {}

    int rowCount() const override {
        if (!ShownModel()) return 0;
        return Clues()->isColumn() ? 1 : ShownModel()->DrawSize.y;
    }
    int columnCount() const override {
        if (!ShownModel()) return 0;
        return Clues()->isColumn() ? ShownModel()->DrawSize.x : 1;
    }
    QString CellText(int row, int column) const override {
        const Model* model = ShownModel();
        if (!model) return {};
        const bool isColumn = Clues()->isColumn();
        const int line = isColumn ? column : row;
        const LineMarks* drawn =
            Editor().mode == kModeSolving ? MarksForDrawing(isColumn, line) : nullptr;
        if (!drawn) return ClueLineWords(*model, isColumn, line, nullptr);
        const LineMarks marks = AsShown(*drawn);
        return ClueLineWords(*model, isColumn, line, &marks);
    }
    // A line's whole strip across the view.
    QRect CellRect(int row, int column) const override {
        const EditorState& e = Editor();
        const int m = e.DeviceMag();
        const QSize size = Clues()->viewport()->size();
        if (Clues()->isColumn()) {
            const QRect strip =
                LogicalRect(QRect(column * m - e.DeviceOffset(e.scrollX), 0, m, 1), e.pixelRatio);
            return QRect(strip.left(), 0, strip.width(), size.height());
        }
        const QRect strip =
            LogicalRect(QRect(0, row * m - e.DeviceOffset(e.scrollY), 1, m), e.pixelRatio);
        return QRect(0, strip.top(), size.width(), strip.height());
    }
    GridPlace CellUnder(QPoint p) const override {
        const ClueHit hit = Clues()->HitTest(p.x(), p.y(), true);
        if (hit.line == kNoCell) return {};
        return Clues()->isColumn() ? GridPlace{0, hit.line} : GridPlace{hit.line, 0};
    }
    // The line the number input is open on.
    int CurrentIndex() const override {
        const EditorState& e = Editor();
        if (!e.numberInputOpen || e.numberInputColumn != Clues()->isColumn()) return -1;
        const int line = e.numberInputLine;
        if (line < 0 || line >= std::max(rowCount(), columnCount())) return -1;
        return line;
    }

  private:
    ClueView* Clues() const { return static_cast<ClueView*>(widget()); }
};

QAccessibleInterface* ViewsFactory(const QString&, QObject* object) {
    if (auto* picture = qobject_cast<PictureView*>(object)) return new PictureAccessible(picture);
    if (auto* clues = qobject_cast<ClueView*>(object)) return new ClueAccessible(clues);
    if (auto* strip = qobject_cast<ToolboxStrip*>(object)) return MakeToolboxAccessible(strip);
    return nullptr;
}

}  // namespace

void InstallViewAccessibles() {
    InstallFactoryOnce(ViewsFactory);
}

}  // namespace vanoria
