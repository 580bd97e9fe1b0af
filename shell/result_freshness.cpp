// The basis is a fingerprint of the puzzle taken when a result is shown; a new status text
// without a basis (a reset to "未計算", a count under way) is never marked out of date.
#include "shell/result_freshness.h"

#include "analysis/aids/aid_overlay.h"
#include "analysis/logic_stat_window.h"
#include "shell/app_state.h"

namespace vanoria {
namespace {

struct Freshness {
    bool noted = false;
    ResultBasis basis = ResultBasis::Clues;
    uint64_t stamp = 0;
    QString status;  // the status the basis belongs to
};

Freshness& Fresh() {
    static Freshness freshness;
    return freshness;
}

// The overlays' fingerprints cover the same two bases.
uint64_t StampOf(ResultBasis basis) {
    return OverlayStamp(
        App().model, basis == ResultBasis::Play ? OverlayKind::Mistakes : OverlayKind::Undecided);
}

}  // namespace

void NoteResultBasis(ResultBasis basis) {
    Freshness& f = Fresh();
    f.noted = true;
    f.basis = basis;
    f.stamp = StampOf(basis);
    f.status = CurrentLogicStatTexts().status;
    SetLogicStatStale(false);
}

void CheckResultsCurrent() {
    Freshness& f = Fresh();
    // Another status has been shown since (a reset, a count under way): not this basis's.
    if (!f.noted || CurrentLogicStatTexts().status != f.status) {
        f.noted = false;
        return;
    }
    if (StampOf(f.basis) != f.stamp) SetLogicStatStale(true);
}

}  // namespace vanoria
