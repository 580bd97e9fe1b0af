// `vanoria-cli import IMAGE -o OUT.pzb`: a picture file made into a puzzle without dialogs.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "cli/escaped_text.h"
#include "cli/import_options.h"
#include "cli/puzzle_files.h"
#include "cli/puzzle_json.h"
#include "cli/size_text.h"
#include "cli/verbs.h"
#include "imaging/image_file.h"
#include "imaging/loaded_image.h"
#include "imaging/scale_choice.h"
#include "model/clues.h"

namespace vanoria::cli {
namespace {

// Turns a picture file into a saved puzzle, with command-line options answering what the editor
// would ask. RunImport parses the text options into an ImportChoice and checks the output before
// the picture is read, then lends both to a ToolImportHost, which ImportImageFile is given to
// settle the size and the blank colour. A background index beyond the palette is noted in the host
// and reported after the import. With --json the saved file is loaded again and described.
constexpr int kHexColorDigits = 6;

// What the user asked for, checked before any file is read.
struct ImportChoice {
    int width = 0, height = 0;  // 0: keep the picture's size
    bool hasColor = false;
    uint32_t color = 0;  // red + green * 256 + blue * 65536
};

// Swaps red and blue, as the stored colour has red in its lowest byte: "#FF8000" is read as
// 0xFF8000 and becomes 0x0080FF. "#0x1234" has the right length but is refused, since parsing
// stops at the x.
bool ParseColor(const std::string& text, ImportChoice& choice) {
    if (text.size() != 1 + kHexColorDigits || text[0] != '#') return false;
    uint32_t rgb = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    choice.color = (rgb >> 16) | (rgb & 0xFF00u) | (rgb & 0xFFu) << 16;
    choice.hasColor = true;
    return true;
}

// Sum of the squared differences of the three channels, at most 3 * 255 * 255 = 195075. It needs
// no square root, as it is only compared with other distances.
uint32_t ColorDistance(uint32_t a, uint32_t b) {
    uint32_t sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = int(a >> shift & 0xFF) - int(b >> shift & 0xFF);
        sum += uint32_t(d * d);
    }
    return sum;
}

// The options in the dialogs' places.
class ToolImportHost : public ImportHost {
  public:
    ToolImportHost(const ImportOptions& options, const ImportChoice& choice)
        : options_(options), choice_(choice) {}

    int RunScaleDialog(Bmif** picture) override {
        const int sw = BmifWidth(*picture), sh = BmifHeight(*picture);
        if (!sw) return 0;
        // A side of 0 means that no --size was given and keeps the picture's own; --fit then
        // replaces both values.
        int w = choice_.width ? choice_.width : sw, h = choice_.height ? choice_.height : sh;
        if (options_.fit) ScaledToFit(sw, sh, &w, &h);
        if (w == sw && h == sh) return 1;
        Bmif* resized = ResizeAfterDialog(*picture, w, h, sw, sh, options_.smooth);
        ReplacePicture(picture, resized);
        return 1;
    }

    // A colour that the reduction changed a little still names its nearest entry.
    int ChooseTransparentColor(const Bmif* picture, uint32_t* color) override {
        const int entries = RasGetColorCntFromBMIF(picture);
        if (options_.backgroundIndex != kNoIndex) {
            // With 8 colours and index 12, 8 is noted for the message in RunImport and no colour
            // is chosen.
            if (options_.backgroundIndex >= entries) {
                badIndex_ = entries;
                return 0;
            }
            *color = EntryColor(BmifEntry(picture, options_.backgroundIndex));
            return 1;
        }
        if (!choice_.hasColor || entries == 0) return 0;
        // Starting above the largest possible distance makes the first entry always count, so a
        // colour is set whenever there are entries. Of equally near entries the first one stays.
        uint32_t best = std::numeric_limits<uint32_t>::max();
        for (int i = 0; i < entries; ++i) {
            const uint32_t c = EntryColor(BmifEntry(picture, i));
            if (ColorDistance(c, choice_.color) < best) {
                best = ColorDistance(c, choice_.color);
                *color = c;
            }
        }
        return 1;
    }

    int ColorCount() override { return options_.colors; }

    // The colour count when --background-index named none of the picture's colours, else -1.
    int BadIndex() const { return badIndex_; }

  private:
    // References, not copies: the options and the choice must outlive the host, as they do in
    // RunImport.
    const ImportOptions& options_;
    const ImportChoice& choice_;
    int badIndex_ = -1;
};

// The decoders' libraries write their own complaints to standard error; the tool says in one
// line what went wrong, so they are silenced while a picture is read.
class QuietStandardError {
  public:
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        const int null = ::open("/dev/null", O_WRONLY);
        // If either descriptor could not be had, standard error is left as it is. After dup2 the
        // descriptor from open is no longer needed.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        // Flushed while still silenced, so that text held in the buffer does not appear once the
        // real standard error is back.
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor twice.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_;
};

int ImportQuietly(Model& model, const std::string& path, ImportHost& host, ImageFault* fault,
                  int* systemError) {
    QuietStandardError quiet;
    return ImportImageFile(model, path, host, fault, systemError);
}

int UsageError(const std::string& what) {
    return ReportUsageError("import", what);
}

}  // namespace

int RunImport(const ImportOptions& options) {
    ImportChoice choice;
    if (!options.size.empty() &&
        !ParseCellSize(options.size, kGridExtent, choice.width, choice.height))
        return UsageError("--size wants WxH with sides from 1 to 320, not \"" + options.size +
                          "\"");
    if (!options.background.empty() && !ParseColor(options.background, choice))
        return UsageError("--background wants #RRGGBB, not \"" + options.background + "\"");
    std::string error;
    if (!CanSave(options.output, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    Model model;
    if (!ModelAllocate(model)) {
        ReportFileError(options.image, ImageFaultText(ImageFault::kNoMemory));
        return kExitFileError;
    }
    ToolImportHost host(options, choice);
    ImageFault fault = ImageFault::kNone;
    int systemError = 0;
    if (!ImportQuietly(model, options.image, host, &fault, &systemError)) {
        ReportFileError(options.image, ImageFaultLine(fault, systemError));
        return kExitFileError;
    }
    if (host.BadIndex() >= 0)
        return UsageError("--background-index " + std::to_string(options.backgroundIndex) +
                          " is beyond the picture's " + std::to_string(host.BadIndex()) +
                          " colours");
    if (!SavePuzzle(options.output, model, error)) {
        ReportFileError(options.output, error);
        return kExitFileError;
    }
    if (!options.json) return kExitOk;
    // Read back, so that the output is what `info --json` says of the file.
    Model written;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.output, written, loaded)) return kExitFileError;
    ComputeTotals(written);
    PrintJson(PuzzleJson(written, loaded.numberSize));
    return kExitOk;
}

Verb ImportVerb(CLI::App& app) {
    return DeclaredVerb<ImportOptions, DeclareImport, RunImport>(app);
}

}  // namespace vanoria::cli
