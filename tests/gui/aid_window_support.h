// What the tests of the aids' windows read of the program: the cells' layers as text, the
// answers the clues have, the windows and their buttons.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <string>
#include <vector>

#include "analysis/fast/fast_engine.h"
#include "shell/app_state.h"

namespace vanoria::test {

// Each cell's working colour, its marks and its drawn colour, a row of text per row.
inline std::vector<std::string> CellLayers() {
    const Model& model = App().model;
    std::vector<std::string> rows;
    for (int y = 0; y < model.DrawSize.y; ++y) {
        std::string row;
        for (int x = 0; x < model.DrawSize.x; ++x) {
            const DrawCell& cell = model.Cell(x, y);
            row += std::to_string(cell.shown) + (cell.mark ? "m" : "-") +
                   (cell.searchMark ? "s" : "-") + std::to_string(cell.picture) + " ";
        }
        rows.push_back(row);
    }
    return rows;
}

inline int CountAnswers() {
    FastResult result;
    FastAnalyse(App().model, FastOptions{}, result);
    return result.answers;
}

// The visible top-level window of that object name, or null.
inline QWidget* VisibleWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible()) return widget;
    return nullptr;
}

inline QPushButton* ButtonCalled(QWidget* window, const QString& text) {
    for (QPushButton* button : window->findChildren<QPushButton*>())
        if (button->text() == text) return button;
    return nullptr;
}

}  // namespace vanoria::test
