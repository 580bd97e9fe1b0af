// The desktop's answers to what the model asks of the user interface.
#pragma once

#include "model/model_host.h"

namespace vanoria {

class DesktopModelHost : public ModelHost {
  public:
    void RecomputeScrollRanges(int resetScroll) override;
    void InvalidateWholeView() override;
    void InvalidateMainWindow() override;
    void ShowMessage(const char* text) override;
    void SetStatusText(const char* text) override;
    void FeedColorSums(int32_t columnTotal, int32_t rowTotal, const int32_t* columnSums,
                       const int32_t* rowSums) override;
};

}  // namespace vanoria
