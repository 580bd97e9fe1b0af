// The answers a finder met over its tries, each kept once: tries from other starts often meet
// the same answer again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "analysis/fast/fast_search.h"

namespace vanoria {

class FastFoundAnswers {
  public:
    void Clear() { found_.clear(); }
    int Count() const { return static_cast<int>(found_.size()); }
    void Note(const std::vector<uint8_t>& answer) {
        if (std::find(found_.begin(), found_.end(), answer) == found_.end())
            found_.push_back(answer);
    }
    // Records every answer met into answers, in the order met.
    void RecordInto(FastAnswers& answers, int cells) const {
        for (const auto& answer : found_)
            FastRecordAnswer(answers, cells, [&answer](int i) { return answer[i]; });
    }

  private:
    std::vector<std::vector<uint8_t>> found_;
};

}  // namespace vanoria
