// libFuzzer target for picture files: any bytes either become a sound puzzle through every
// import step, or are refused with a reason and change nothing.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "imaging/image_file.h"
#include "model/clues.h"

namespace {

using vanoria::Model;

Model& TheModel() {
    return vanoria::fuzz::TheModel();
}

void Check(bool ok, const char* what) {
    vanoria::fuzz::Check(ok, "image_fuzz", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace vanoria;
    Model& model = TheModel();
    // Only the grid size is kept, so a refused import is held to an unchanged size and not to
    // unchanged cells.
    const SizePair before = model.DrawSize;
    LoadedImage image;
    ImageFault fault = ImageFault::kNone;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // On refusal the reader has to set a fault and leave bmif null, and so the early return has
    // nothing to release.
    if (!RasMemoryLoadData(bytes, &image, &fault)) {
        Check(fault != ImageFault::kNone, "a refusal without a reason");
        Check(image.bmif == nullptr, "a refused picture left behind");
        return 0;
    }
    // Checked before the import, so that a fault of the decoder is not reported as one of the
    // import steps.
    Check(BmifIsSound(image.bmif) && BmifBitsPerPixel(image.bmif) == 24, "an unsound picture");
    ImportHost host;
    if (!ImportLoadedImage(model, image, host, &fault)) {
        Check(model.DrawSize.x == before.x && model.DrawSize.y == before.y, "a half import");
    } else {
        Check(model.DrawSize.x <= kGridExtent && model.DrawSize.y <= kGridExtent, "size");
        Check(model.NumberSize.x >= 10 && model.NumberSize.y >= 10, "clue frames");
    }
    // Reached after a refused import too, because the decoded picture still belongs to this
    // function.
    RasFileFreeData(&image);
    return 0;
}
