// The picture import with the desktop's dialogs.
#include "imaging/desktop_import.h"

#include "imaging/color_picker.h"
#include "imaging/image_file.h"
#include "imaging/resize_dialog.h"

namespace vanoria {
namespace {

// Answers the import's questions with real dialogs. ImportImageWithDialogs keeps the host on its
// stack for one ImportImageFile call; the host refers to the caller's callback without copying it,
// so it must not outlive that call.
class DialogImportHost : public ImportHost {
  public:
    DialogImportHost(QWidget* owner, const std::function<void()>& repaint)
        : owner_(owner), repaint_(repaint) {}
    int RunScaleDialog(Bmif** picture) override { return vanoria::RunScaleDialog(owner_, picture); }
    int ChooseTransparentColor(const Bmif* picture, uint32_t* color) override {
        return vanoria::ChooseTransparentColor(owner_, picture, color);
    }
    void RepaintWholeViewBackground() override {
        // Calling an empty std::function throws, hence the test.
        if (repaint_) repaint_();
    }

  private:
    QWidget* owner_;
    const std::function<void()>& repaint_;
};

}  // namespace

int ImportImageWithDialogs(QWidget* owner, Model& model, const std::string& path, ImageFault* fault,
                           const std::function<void()>& repaintWholeView) {
    DialogImportHost host(owner, repaintWholeView);
    return ImportImageFile(model, path, host, fault);
}

}  // namespace vanoria
