// The line is rewritten at most every kProgressIntervalMs: the pumps come far more often, and a
// label that changes every frame cannot be read.
#include "analysis/analysis_progress.h"

#include <QCoreApplication>

#include "analysis/logic_stat_window.h"

namespace vanoria {
namespace {

constexpr qint64 kProgressIntervalMs = 250;
constexpr double kMsPerSecond = 1000.0;

QString PerSecond(long count, qint64 elapsedMs) {
    const long rate = elapsedMs > 0 ? long(count * kMsPerSecond / double(elapsedMs)) : 0;
    return QCoreApplication::translate("AnalysisProgress", "%1 (%2/秒)").arg(count).arg(rate);
}

}  // namespace

QString WorkProgressText(qint64 elapsedMs, const AnalysisWork& work) {
    QString text = QCoreApplication::translate("AnalysisProgress", "経過 %1 秒")
                       .arg(double(elapsedMs) / kMsPerSecond, 0, 'f', 1);
    text += QCoreApplication::translate("AnalysisProgress", "　分岐 ") +
            PerSecond(work.branches, elapsedMs);
    if (work.probes > 0)
        text += QCoreApplication::translate("AnalysisProgress", "　試行 ") +
                PerSecond(work.probes, elapsedMs);
    return text;
}

void WorkProgress::Begin() {
    clock_.start();
    shownAt_ = 0;
    SetProgressText(WorkProgressText(0, {}));
}

void WorkProgress::Note(const AnalysisWork& work) {
    if (!clock_.isValid()) return;
    const qint64 now = clock_.elapsed();
    if (now - shownAt_ < kProgressIntervalMs) return;
    shownAt_ = now;
    SetProgressText(WorkProgressText(now, work));
}

void WorkProgress::End(const AnalysisWork& work) {
    if (!clock_.isValid()) return;
    SetProgressText(WorkProgressText(clock_.elapsed(), work));
    clock_.invalidate();
}

}  // namespace vanoria
