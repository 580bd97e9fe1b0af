// The answers a finder met over its tries, each kept once: tries from other starts often meet
// the same answer again.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/fast/fast_search.h"

namespace vanoria {

class FastFoundAnswers {
  public:
    void Clear() {
        found_.clear();
        byHash_.clear();
    }
    int Count() const { return static_cast<int>(found_.size()); }
    // A count to a high limit meets hundreds of answers: each is looked up by its hash, not
    // compared with every one met before.
    void Note(const std::vector<uint8_t>& answer) {
        const size_t hash = HashOf(answer);
        const auto [from, to] = byHash_.equal_range(hash);
        for (auto it = from; it != to; ++it)
            if (found_[it->second] == answer) return;
        byHash_.emplace(hash, found_.size());
        found_.push_back(answer);
    }
    // Records the answers met into answers, in the order met, at most limit of them.
    void RecordInto(FastAnswers& answers, int cells, int limit) const {
        const size_t count = std::min(found_.size(), static_cast<size_t>(std::max(limit, 0)));
        for (size_t k = 0; k < count; ++k) {
            const std::vector<uint8_t>& answer = found_[k];
            FastRecordAnswer(answers, cells, [&answer](int i) { return answer[i]; });
        }
    }

  private:
    static size_t HashOf(const std::vector<uint8_t>& answer) {
        return std::hash<std::string_view>{}(
            {reinterpret_cast<const char*>(answer.data()), answer.size()});
    }

    std::vector<std::vector<uint8_t>> found_;
    std::unordered_multimap<size_t, size_t> byHash_;  // an answer's hash to its index in found_
};

}  // namespace vanoria
