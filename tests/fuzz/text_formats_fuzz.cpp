// libFuzzer target for the text format readers: the first byte picks the reader; a refusal must
// leave the model as it was, and what is read must write in every format and read back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/formats/puzzle_formats.h"
#include "fuzz_support.h"
#include "model/puzzle_model.h"

namespace {

using vanoria::PuzzleFormat;

constexpr PuzzleFormat kFormats[] = {PuzzleFormat::kWebpbnXml, PuzzleFormat::kNon,
                                     PuzzleFormat::kGText, PuzzleFormat::kPictureText};

// Serves as the initializer of a static, so the allocation happens once, on the first input.
vanoria::Model& Allocated(vanoria::Model* model) {
    if (!vanoria::ModelAllocate(*model)) std::abort();
    return *model;
}

void Check(bool ok, const char* what) {
    vanoria::fuzz::Check(ok, "text_formats_fuzz", what);
}

// The PZB bytes stand in for the whole model in comparisons.
std::string Written(const vanoria::Model& model) {
    std::string bytes, error;
    Check(vanoria::WritePuzzleBytes(PuzzleFormat::kPzb, model, bytes, error), "PZB write");
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vanoria::Model& model = vanoria::fuzz::TheModel();
    // A second model takes the rereads, because the loop below still writes from the first one.
    static vanoria::Model& again = Allocated(new vanoria::Model);
    // Has to come first: data[0] needs a byte, and size - 1 would wrap round.
    if (size == 0) return 0;
    // With four formats, a first byte of 6 gives 6 % 4 = 2, kGText. Reordering kFormats changes
    // the reader a saved input reaches.
    const PuzzleFormat format = kFormats[data[0] % std::size(kFormats)];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string before = Written(model);
    std::string error;
    if (!vanoria::ReadPuzzleBytes(format, text, model, error)) {
        Check(!error.empty() && error.find('\n') == std::string::npos, "refusal not one line");
        Check(Written(model) == before, "a refusal changed the model");
        return 0;
    }
    for (PuzzleFormat out : kFormats) {
        std::string bytes;
        // A format may refuse a puzzle; only text that was written has to read back.
        if (!vanoria::WritePuzzleBytes(out, model, bytes, error)) continue;
        Check(vanoria::ReadPuzzleBytes(out, bytes, again, error), "written text does not read");
    }
    return 0;
}
