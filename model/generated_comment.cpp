// The comment is Shift-JIS in the model like every other; its fixed words are written once.
#include "model/generated_comment.h"

#include <charconv>
#include <cstring>
#include <string>

#include "model/puzzle_model.h"
#include "model/sjis.h"

namespace vanoria {
namespace {

constexpr const char* kGeneratedWords = "ランダム問題 シード ";

std::string Prefix() {
    std::string sjis;
    Utf8ToSjis(kGeneratedWords, sjis);
    return sjis;
}

}  // namespace

void SetGeneratedComment(Model& model, uint32_t seed) {
    const std::string text = Prefix() + std::to_string(seed);
    std::memset(model.problemComment, 0, sizeof model.problemComment);
    std::memcpy(model.problemComment, text.data(),
                std::min(text.size(), sizeof model.problemComment - 1));
}

bool GeneratedSeed(const Model& model, uint32_t& seed) {
    const std::string prefix = Prefix();
    const char* comment = model.problemComment;
    const size_t length = strnlen(comment, sizeof model.problemComment);
    if (length <= prefix.size() || std::memcmp(comment, prefix.data(), prefix.size()) != 0)
        return false;
    const char* end = comment + length;
    const auto [stop, error] = std::from_chars(comment + prefix.size(), end, seed);
    return error == std::errc() && (stop == end || *stop == ' ' || *stop == '\r');
}

}  // namespace vanoria
