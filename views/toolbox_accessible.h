// The toolbox strip as screen readers see it: the current colour, the palette, the tools and
// the position box as its parts.
#pragma once

class QAccessibleInterface;
class QWidget;

namespace vanoria {

class ToolboxStrip;

QAccessibleInterface* MakeToolboxAccessible(ToolboxStrip* strip);
// The current colour or tool changed.
void AnnounceToolboxChoice(QWidget* strip);
// The position box shows a new text.
void AnnounceToolboxPosition(QWidget* strip);

}  // namespace vanoria
