// The mode dialog's accessible interface: a button per picture, the one Enter takes focused.
#include "shell/mode_dialog_accessible.h"

#include <QAccessibleWidget>

#include "shell/mode_dialog.h"
#include "views/accessible_children.h"
#include "views/painted_part_accessible.h"

namespace vanoria {
namespace {

class ModeDialogAccessible : public QAccessibleWidget {
  public:
    explicit ModeDialogAccessible(ModeDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return kModeButtonCount; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= kModeButtonCount) return nullptr;
        return buttons_.Get(index,
                            [&] { return new PaintedPartAccessible(Dialog(), Button(index)); });
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < kModeButtonCount; ++i)
            if (this->child(i) == child) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < kModeButtonCount; ++i)
            if (Dialog()->ButtonRect(i).contains(p)) return child(i);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override { return child(Dialog()->FocusedButton()); }

  private:
    ModeDialog* Dialog() const { return static_cast<ModeDialog*>(widget()); }
    PaintedPart Button(int index) const {
        PaintedPart part;
        ModeDialog* dialog = Dialog();
        part.name = [index] { return ModeDialog::ButtonCaption(index); };
        part.rect = [dialog, index] { return dialog->ButtonRect(index); };
        part.focused = [dialog, index] { return dialog->FocusedButton() == index; };
        return part;
    }

    mutable AccessibleChildren buttons_;
};

QAccessibleInterface* ModeDialogFactory(const QString&, QObject* object) {
    auto* dialog = qobject_cast<ModeDialog*>(object);
    return dialog ? new ModeDialogAccessible(dialog) : nullptr;
}

}  // namespace

void InstallModeDialogAccessible() {
    InstallFactoryOnce(ModeDialogFactory);
}

}  // namespace vanoria
