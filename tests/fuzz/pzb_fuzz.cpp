// libFuzzer target for the PZB reader: any bytes either give a sound document or change nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "files/pzb_format.h"
#include "fuzz_support.h"
#include "model/puzzle_model.h"

namespace {

using vanoria::Model;

Model& TheModel() {
    return vanoria::fuzz::TheModel();
}

void Check(bool ok, const char* what) {
    vanoria::fuzz::Check(ok, "pzb_fuzz", what);
}

// The sizes and counts a read document must keep; a fault here is a fault of the reader.
void CheckSound(const Model& m) {
    using namespace vanoria;
    auto sizeOk = [](int v) { return v >= kMinSize && v <= kGridExtent && v % kSizeStep == 0; };
    Check(sizeOk(m.DrawSize.x) && sizeOk(m.DrawSize.y), "picture size");
    Check(sizeOk(m.NumberSize.x) && sizeOk(m.NumberSize.y), "frame size");
    Check(std::memchr(m.problemComment, 0, kCommentBytes) != nullptr, "problem comment");
    Check(std::memchr(m.answerComment, 0, kCommentBytes) != nullptr, "answer comment");
    for (int x = 0; x < m.DrawSize.x; ++x)
        Check(m.Column(x).count >= 1 && m.Column(x).count <= m.NumberSize.x, "column count");
    for (int y = 0; y < m.DrawSize.y; ++y)
        Check(m.Row(y).count >= 1 && m.Row(y).count <= m.NumberSize.y, "row count");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Model& model = TheModel();
    std::vector<uint8_t> before;
    vanoria::PzbWriteBytes(model, before);
    if (!vanoria::PzbReadBytes({data, size}, model)) {
        // A refused file leaves the document as it was.
        std::vector<uint8_t> after;
        vanoria::PzbWriteBytes(model, after);
        Check(after == before, "a refused file changed the document");
        return 0;
    }
    CheckSound(model);
    // What was read can be written and read back to the same bytes.
    std::vector<uint8_t> written, again;
    Check(vanoria::PzbWriteBytes(model, written) == 1, "write");
    Check(vanoria::PzbReadBytes(written, model) == 1, "reading what was written");
    Check(vanoria::PzbWriteBytes(model, again) == 1 && again == written, "second write differs");
    return 0;
}
