// The model's requests forwarded to the main window and its views.
#include "shell/desktop_model_host.h"

#include "play/color_sum_window.h"
#include "shell/main_client.h"
#include "shell/main_window.h"
#include "shell/message_dialog.h"
#include "shell/shell_analysis.h"
#include "views/clue_view.h"
#include "views/picture_view.h"
#include "views/whole_picture_view.h"

namespace vanoria {

// Passes the model's requests on to the views, the main window and the analysis status text.
// PrepareDocument installs one static instance as the model's host, and ReleaseDocument detaches
// it before the model is freed. The class holds no state of its own.
void DesktopModelHost::RecomputeScrollRanges(int resetScroll) {
    if (resetScroll) {
        // The clue scroll positions are zeroed here because UpdateClueScrollRange is told only
        // which clue area to update, while the picture's function receives resetScroll itself.
        EditorState& editor = Editor();
        editor.columnClueScroll = 0;
        editor.rowClueScroll = 0;
    }
    UpdatePictureScrollRanges(resetScroll);
    UpdateClueScrollRange(true);
    UpdateClueScrollRange(false);
}

void DesktopModelHost::InvalidateWholeView() {
    InvalidateWholePictureView();
}

// The clue frames may have changed: the layout follows them and every view repaints.
void DesktopModelHost::InvalidateMainWindow() {
    MainWindow* window = TheMainWindow();
    if (!window) return;
    // The layout is computed before the child windows are placed by it, and the repaints come
    // last.
    window->ComputeLayout(false);
    window->PlaceChildWindows();
    RepaintColumnClues();
    RepaintRowClues();
    RepaintPictureCells();
}

void DesktopModelHost::ShowMessage(const char* text) {
    // The qualification is needed: the member hides the free function of the same name, so an
    // unqualified call would recurse without end.
    vanoria::ShowMessage(text);
}

void DesktopModelHost::FeedColorSums(int32_t columnTotal, int32_t rowTotal,
                                     const int32_t* columnSums, const int32_t* rowSums) {
    // Qualified for the same reason as in ShowMessage.
    vanoria::FeedColorSums(columnTotal, rowTotal, columnSums, rowSums);
}

void DesktopModelHost::SetStatusText(const char* text) {
    SetAnalysisStatusText(text);
}

}  // namespace vanoria
