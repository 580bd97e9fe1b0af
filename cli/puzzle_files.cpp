// The table of puzzle formats the tool reads and writes, looked up by extension.
#include "cli/puzzle_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/pzb_format.h"
#include "shell/regular_file.h"

namespace vanoria::cli {
namespace {

using LoadFn = int (*)(const std::string&, Model&, LoadedPuzzle&, std::string&);
using SaveFn = int (*)(const std::string&, const Model&, std::string&);

std::string WithReason(const char* what, int error) {
    return error ? std::string(what) + " (" + std::strerror(error) + ")" : std::string(what);
}

int LoadPzb(const std::string& path, Model& model, LoadedPuzzle& loaded, std::string& error) {
    PzbReadReport report;
    errno = 0;
    if (PzbLoad(path, model, &report)) {
        loaded.numberSize = {report.header.columnFrame, report.header.rowFrame};
        return 1;
    }
    error = PzbFaultLine(report.fault, errno);
    return 0;
}

int SavePzb(const std::string& path, const Model& model, std::string& error) {
    errno = 0;
    if (PzbSave(path, model)) return 1;
    error = IsSpecialFile(path) ? std::string("not a regular file")
                                : WithReason("cannot write the file", errno);
    return 0;
}

struct Format {
    const char* extension;  // lower case, with the dot
    LoadFn load;
    SaveFn save;
};

// New formats join here; a format that cannot be read or written leaves that entry empty.
constexpr Format kFormats[] = {
    {".pzb", LoadPzb, SavePzb},
};

std::string LowerExtension(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

const Format* FormatOf(const std::string& path, std::string& error) {
    const std::string ext = LowerExtension(path);
    for (const Format& format : kFormats)
        if (ext == format.extension) return &format;
    std::string known;
    for (const Format& format : kFormats)
        known += (known.empty() ? "" : ", ") + std::string(format.extension);
    error = "unknown file type \"" + ext + "\" (known: " + known + ")";
    return nullptr;
}

}  // namespace

int LoadPuzzle(const std::string& path, Model& model, LoadedPuzzle& loaded, std::string& error) {
    const Format* format = FormatOf(path, error);
    if (format && !format->load) error = "this file type cannot be read";
    return format && format->load ? format->load(path, model, loaded, error) : 0;
}

int AllocateAndLoad(const std::string& path, Model& model, LoadedPuzzle& loaded) {
    std::string error = "not enough memory";
    if (ModelAllocate(model) && LoadPuzzle(path, model, loaded, error)) return 1;
    ReportFileError(path, error);
    return 0;
}

int CanSave(const std::string& path, std::string& error) {
    const Format* format = FormatOf(path, error);
    if (format && !format->save) error = "this file type cannot be written";
    return format && format->save ? 1 : 0;
}

int SavePuzzle(const std::string& path, const Model& model, std::string& error) {
    if (!CanSave(path, error)) return 0;
    return FormatOf(path, error)->save(path, model, error);
}

void ReportFileError(const std::string& path, const std::string& what) {
    std::fprintf(stderr, "vanoria-cli: %s: %s\n", path.c_str(), what.c_str());
}

}  // namespace vanoria::cli
