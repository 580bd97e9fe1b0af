// A painted grid of cells told to screen readers as a table, and the cells of that table.
#pragma once

#include <QAccessibleWidget>

#include "views/accessible_children.h"

namespace vanoria {

struct GridPlace {
    int row = -1;
    int column = -1;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    GridAccessible(QWidget* view, const QString& name, const QString& description);

    // What the grid holds now; the counts follow the puzzle.
    virtual QString CellText(int row, int column) const = 0;
    // The cell's place in the view's viewport, and the cell at a viewport point (negative when
    // none).
    virtual QRect CellRect(int row, int column) const = 0;
    virtual GridPlace CellUnder(QPoint point) const = 0;
    virtual QList<QAccessibleInterface*> ColumnHeaders(int column) const;
    virtual QList<QAccessibleInterface*> RowHeaders(int row) const;
    // The child index of the cell the keyboard is on, or -1.
    virtual int CurrentIndex() const { return -1; }
    int IndexOf(int row, int column) const { return row * columnCount() + column; }

    // QAccessibleInterface
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTableInterface: nothing is selected, the grid has no caption.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

  private:
    QString description_;
    mutable AccessibleChildren cells_;  // by row and column
};

// Sends a focus event for the grid's current cell (the keyboard's cursor moved onto it).
void AnnounceCurrentCell(QWidget* view);
// The cell at (row, column) of the view's grid says something new.
void AnnounceCellText(QWidget* view, int row, int column);

}  // namespace vanoria
