// The table a painted grid shows a screen reader; its cells are made when first asked for.
#include "views/grid_accessible.h"

#include <QAbstractScrollArea>
#include <QPointer>

#include "views/accessible_events.h"

namespace vanoria {
namespace {

// A cell's key among the kept interfaces: its row above, its column below.
constexpr int64_t kRowKey = int64_t(1) << 32;

class GridCellAccessible : public LeafAccessible, public QAccessibleTableCellInterface {
  public:
    GridCellAccessible(QWidget* view, int row, int column)
        : view_(view), row_(row), column_(column) {}

    GridAccessible* Grid() const {
        return view_ ? dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view_))
                     : nullptr;
    }

    bool isValid() const override {
        const GridAccessible* grid = Grid();
        return grid && row_ < grid->rowCount() && column_ < grid->columnCount();
    }
    QWindow* window() const override { return Grid() ? Grid()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return Grid(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override {
        const GridAccessible* grid = Grid();
        if (!grid || !isValid()) return {};
        return t == QAccessible::Name ? grid->CellText(row_, column_) : QString();
    }

    QRect rect() const override {
        const GridAccessible* grid = Grid();
        if (!grid || !isValid()) return {};
        const QRect r = grid->CellRect(row_, column_);
        return QRect(Viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        const GridAccessible* grid = Grid();
        if (!grid || !isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.focused = view_->hasFocus() && grid->CurrentIndex() == grid->IndexOf(row_, column_);
        s.offscreen = !Viewport()->rect().intersects(grid->CellRect(row_, column_));
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return Grid() ? Grid()->ColumnHeaders(column_) : QList<QAccessibleInterface*>();
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return Grid() ? Grid()->RowHeaders(row_) : QList<QAccessibleInterface*>();
    }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return Grid(); }

  private:
    QWidget* Viewport() const {
        auto* area = qobject_cast<QAbstractScrollArea*>(view_);
        return area ? area->viewport() : view_.data();
    }

    QPointer<QWidget> view_;
    int row_, column_;
};

GridAccessible* GridOf(QWidget* view) {
    return view ? dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view))
                : nullptr;
}

}  // namespace

GridAccessible::GridAccessible(QWidget* view, const QString& name, const QString& description)
    : QAccessibleWidget(view, QAccessible::Table, name), description_(description) {}

QString GridAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return description_;
    return QAccessibleWidget::text(t);
}

QList<QAccessibleInterface*> GridAccessible::ColumnHeaders(int) const {
    return {};
}

QList<QAccessibleInterface*> GridAccessible::RowHeaders(int) const {
    return {};
}

int GridAccessible::childCount() const {
    return rowCount() * columnCount();
}

QAccessibleInterface* GridAccessible::child(int index) const {
    const int columns = columnCount();
    if (index < 0 || columns <= 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    return cells_.Get(row * kRowKey + column,
                      [&] { return new GridCellAccessible(widget(), row, column); });
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (!child || child->parent() != this) return -1;
    auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? IndexOf(cell->rowIndex(), cell->columnIndex()) : -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const {
    auto* area = qobject_cast<QAbstractScrollArea*>(widget());
    const QWidget* viewport = area ? area->viewport() : widget();
    const GridPlace cell = CellUnder(viewport->mapFromGlobal(QPoint(x, y)));
    return cellAt(cell.row, cell.column);
}

QAccessibleInterface* GridAccessible::focusChild() const {
    const int index = CurrentIndex();
    return index >= 0 ? child(index) : nullptr;
}

QString GridAccessible::columnDescription(int column) const {
    const QList<QAccessibleInterface*> headers = ColumnHeaders(column);
    return headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
}

QString GridAccessible::rowDescription(int row) const {
    const QList<QAccessibleInterface*> headers = RowHeaders(row);
    return headers.isEmpty() ? QString() : headers.first()->text(QAccessible::Name);
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void AnnounceCurrentCell(QWidget* view) {
    if (!AccessibleListening()) return;
    const GridAccessible* grid = GridOf(view);
    AnnounceFocusedChild(view, grid ? grid->CurrentIndex() : -1);
}

void AnnounceCellText(QWidget* view, int row, int column) {
    if (!AccessibleListening()) return;
    const GridAccessible* grid = GridOf(view);
    QAccessibleInterface* cell = grid ? grid->cellAt(row, column) : nullptr;
    if (!cell) return;
    QAccessibleEvent changed(cell, QAccessible::NameChanged);
    SendAccessibleEvent(&changed);
}

}  // namespace vanoria
