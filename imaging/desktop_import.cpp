// The picture import with the desktop's dialogs.
#include "imaging/desktop_import.h"

#include "imaging/color_picker.h"
#include "imaging/image_file.h"
#include "imaging/resize_dialog.h"

namespace vanoria {
namespace {

class DialogImportHost : public ImportHost {
  public:
    DialogImportHost(QWidget* owner, const std::function<void()>& repaint, ImportChoices& choices)
        : owner_(owner), repaint_(repaint), choices_(choices) {}
    int RunScaleDialog(Bmif** picture) override {
        return vanoria::RunScaleDialog(owner_, picture, &choices_);
    }
    int ColorCount() override { return choices_.colors; }
    int ChooseTransparentColor(const Bmif* picture, uint32_t* color) override {
        return vanoria::ChooseTransparentColor(owner_, picture, color);
    }
    void RepaintWholeViewBackground() override {
        if (repaint_) repaint_();
    }

  private:
    QWidget* owner_;
    const std::function<void()>& repaint_;
    ImportChoices& choices_;
};

}  // namespace

int ImportImageWithDialogs(QWidget* owner, Model& model, const std::string& path, ImageFault* fault,
                           const std::function<void()>& repaintWholeView, ImportChoices* choices) {
    ImportChoices none;
    DialogImportHost host(owner, repaintWholeView, choices ? *choices : none);
    return ImportImageFile(model, path, host, fault);
}

}  // namespace vanoria
