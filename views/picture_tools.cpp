// The drawing tools other than the Pencil, as the picture view drives them during a drag.
#include "views/picture_tools.h"

#include <algorithm>
#include <array>

#include "views/picture_view.h"

namespace vanoria {
namespace {

constexpr int kToolCount = 6;

// The border cells: every row's left and right cell, then every column's top and bottom cell.
void EditRectOutline(PictureView& view, CellPos a, CellPos b) {
    const int x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x);
    const int y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
    for (int y = y1; y <= y2; ++y) {
        view.EditPictureCell(x1, y);
        view.EditPictureCell(x2, y);
    }
    for (int x = x1; x <= x2; ++x) {
        view.EditPictureCell(x, y1);
        view.EditPictureCell(x, y2);
    }
}

std::array<ShapeTool, kToolCount> MakeBuiltInTools() {
    std::array<ShapeTool, kToolCount> tools;
    tools[kToolRect] = {
        [](PictureView& v, CellPos a, CellPos b) { v.XorRectOutline(a.x, a.y, b.x, b.y); },
        [](PictureView& v, CellPos a, CellPos release, CellPos) {
            EditRectOutline(v, a, release);
        }};
    tools[kToolRectFill] = {
        [](PictureView& v, CellPos a, CellPos b) { v.XorCellRect(a.x, a.y, b.x, b.y); },
        [](PictureView& v, CellPos a, CellPos release, CellPos) {
            v.EditPictureRect(a.x, a.y, release.x, release.y);
        }};
    return tools;
}

std::array<ShapeTool, kToolCount>& ToolTable() {
    static std::array<ShapeTool, kToolCount> tools = MakeBuiltInTools();
    return tools;
}

}  // namespace

void SetShapeTool(int toolId, ShapeTool tool) {
    if (toolId <= kToolPencil || toolId >= kToolCount) return;
    ToolTable()[toolId] = std::move(tool);
}

const ShapeTool* FindShapeTool(int toolId) {
    if (toolId <= kToolPencil || toolId >= kToolCount) return nullptr;
    const ShapeTool& tool = ToolTable()[toolId];
    return tool.togglePreview && tool.apply ? &tool : nullptr;
}

}  // namespace vanoria
