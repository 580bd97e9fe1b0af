// Probing: tries each possibility of an open cell with propagation and keeps what every try agrees
// on.
#pragma once

#include <cstdint>
#include <vector>

#include "analysis/fast/fast_grid.h"
#include "analysis/fast/fast_probe_team.h"

namespace vanoria {

class FastProber {
  public:
    explicit FastProber(FastGrid& grid) : grid_(grid) {}

    // Sizes the tables for the grid's current puzzle and forgets every earlier probe.
    void Reset();
    // Probes with a team of threads from now on (none: alone). The decisions, their order and
    // the probe count stay those of probing alone.
    void SetTeam(FastProbeTeam* team) { team_ = team; }
    // Propagates, then probes open cells until no probe teaches anything new.
    FastStep Run();
    // The open cell to branch on: fewest possibilities, then the one whose tries decided the
    // most cells; -1 when every cell is decided. Valid right after Run returned Ok.
    int BestCell() const;
    // The value of a cell to try first in a search: the one whose try in the cell's last probe
    // decided the most (its subtree tends to be settled soonest); 0 if unknown.
    CellMask FirstTry(int index) const { return records_[index].firstTry; }
    long Probes() const { return probes_; }

  private:
    // What the last probe of a cell saw: the lines its tries touched lie in the box, and it
    // stays true while none of those lines changed after epoch.
    struct Record {
        uint32_t epoch = 0;
        int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        int32_t impact = 0;
        CellMask firstTry = 0;
    };

    void BuildOrder();
    void Witness(int index, CellMask color);
    bool AllWitnessed(int index) const;
    void ForgetWitnesses() { ++witnessRound_; }
    bool StillValid(int index) const;
    bool Skipped(int index) const;
    FastStep RoundAlone(bool& learnedAny);
    FastStep RoundTogether(bool& learnedAny);
    FastStep Stream(bool& learnedAny);
    void FillStream(size_t& fill);
    FastStep TakeStreamed(int index, size_t position, bool& learned);
    Record StartProbe(int index);
    FastStep FinishProbe(int index, CellMask keep, int branches, Record& box, bool& learned);
    static void KeepTry(CellMask bit, int32_t grown, CellMask& keep, int32_t& mostGrown,
                        Record& box);
    FastStep Force(int index, CellMask bit, bool& learned);
    FastStep ProbeCell(int index, bool& learned);
    FastStep Replay(const FastProbeResult& result, bool& learned);
    void Collect(int probed, size_t mark, int branch, Record& box);
    void Note(int probed, const FastProbeEntry& entry, int branch, Record& box);
    FastStep Learn(int index, CellMask keep, int branches, bool& learned);

    FastGrid& grid_;
    std::vector<Record> records_;
    // Per probe: the union of what the tries left in each cell and how many tries changed it.
    std::vector<CellMask> union_;
    std::vector<uint8_t> agree_;
    std::vector<uint8_t> lastBranch_;
    std::vector<uint32_t> stamp_;
    std::vector<int32_t> touched_;
    std::vector<int32_t> order_;
    std::vector<int32_t> keys_;
    // Values that some try since the grid last changed showed to propagate without
    // contradiction: a try that implied a value proved that value's own try cannot fail.
    std::vector<CellMask> witnessed_;
    std::vector<uint32_t> witnessStamp_;
    uint32_t witnessRound_ = 1;
    uint32_t probeId_ = 0;
    long probes_ = 0;
    FastProbeTeam* team_ = nullptr;
    // Per cell: the grid's epoch when the team's stream passed it over as skipped.
    std::vector<uint32_t> skippedAt_;
    int sincePoll_ = 0;
};

}  // namespace vanoria
