// The progress line of a long count in the result window: time taken and work per second.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "analysis/analysis_host.h"

namespace vanoria {

// "経過 12.3 秒　分岐 4567 (371/秒)", with "試行 …" for the cells the fast engine probed.
QString WorkProgressText(qint64 elapsedMs, const AnalysisWork& work);

// Follows one count: the line is written at its start, a few times a second while it runs and
// once more with the totals at its end.
class WorkProgress {
  public:
    void Begin();
    void Note(const AnalysisWork& work);
    void End(const AnalysisWork& work);

  private:
    QElapsedTimer clock_;
    qint64 shownAt_ = 0;
};

}  // namespace vanoria
