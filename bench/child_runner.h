// Runs one benchmark puzzle in a child process under a time limit and reads its peak memory.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <type_traits>

namespace vanoria {

// The time a child's work may take, from the moment it starts.
class TimeLimit {
  public:
    void Start(double seconds);
    bool Passed() const { return std::chrono::steady_clock::now() >= end_; }
    double Elapsed() const;
    // For stop callbacks that take a context pointer to a TimeLimit.
    static bool Poll(void* context) { return static_cast<const TimeLimit*>(context)->Passed(); }

  private:
    std::chrono::steady_clock::time_point start_, end_;
};

struct ChildRun {
    bool reported = false;  // the child wrote its whole report
    long peakKiB = 0;       // the child's peak resident memory
};

// Forks; the child runs work, which fills size bytes at report and returns 0 to send them back, or
// returns the exit code the child ends with unreported. A nonzero hardLimitSeconds ends a child
// that overruns it (for work that cannot be stopped halfway).
ChildRun RunInChild(void* report, std::size_t size, const std::function<int(void*)>& work,
                    unsigned hardLimitSeconds);

// The report of work run in a child, or a default one when the child crashed or gave up; its
// peakKiB is the child's peak memory either way.
template <class Report>
Report RunIsolated(const std::function<int(Report&)>& work, unsigned hardLimitSeconds = 0) {
    static_assert(std::is_trivially_copyable_v<Report>, "a report travels through a pipe");
    Report got;
    const ChildRun run = RunInChild(
        &got, sizeof got, [&work](void* p) { return work(*static_cast<Report*>(p)); },
        hardLimitSeconds);
    Report out = run.reported ? got : Report{};
    out.peakKiB = run.peakKiB;
    return out;
}

}  // namespace vanoria
