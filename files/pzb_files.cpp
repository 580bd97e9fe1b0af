// PZB reading and writing through open files and paths; saving goes through a temporary file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "files/disk/atomic_write.h"
#include "files/disk/regular_file.h"
#include "files/pzb_format.h"
#include "files/pzb_layout.h"
#include "imaging/ras_memory.h"

namespace vanoria {

int PzbRead(std::FILE* file, Model& model, PzbReadReport* report) {
    // A puzzle within the limits is never longer than kMaxFileBytes; what follows is not read.
    auto* buffer = static_cast<uint8_t*>(RasMalloc(pzb::kMaxFileBytes));
    if (!buffer) {
        if (report) *report = PzbReadReport{{}, PzbFault::kOutOfMemory};
        return 0;
    }
    const std::size_t length = std::fread(buffer, 1, pzb::kMaxFileBytes, file);
    // A failing device or a folder is not a short file; errno tells the caller why.
    if (std::ferror(file)) {
        RasFree(buffer);
        if (report) *report = PzbReadReport{{}, PzbFault::kReadError};
        return 0;
    }
    const int ok = PzbReadBytes(std::span<const uint8_t>(buffer, length), model, report);
    RasFree(buffer);
    return ok;
}

int PzbWrite(std::FILE* file, const Model& model) {
    std::vector<uint8_t> bytes;
    if (!PzbWriteBytes(model, bytes)) return 0;
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 1 : 0;
}

std::string PzbFaultLine(PzbFault fault, int error) {
    const bool systemFault = fault == PzbFault::kCannotOpen || fault == PzbFault::kReadError;
    std::string line = PzbFaultText(fault);
    if (systemFault && error) line += std::string(" (") + std::strerror(error) + ")";
    return line;
}

int PzbLoad(const std::string& path, Model& model, PzbReadReport* report) {
    std::FILE* file = nullptr;
    const InputOpen opened = OpenRegularFile(path, file);
    if (opened != InputOpen::kOpened) {
        const PzbFault fault =
            opened == InputOpen::kSpecialFile ? PzbFault::kNotRegularFile : PzbFault::kCannotOpen;
        if (report) *report = PzbReadReport{{}, fault};
        return 0;
    }
    const int ok = PzbRead(file, model, report);
    std::fclose(file);
    return ok;
}

int PzbSave(const std::string& path, const Model& model) {
    std::vector<uint8_t> bytes;
    if (!PzbWriteBytes(model, bytes)) {
        errno = ENOMEM;
        return 0;
    }
    return WriteFileAtomically(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace vanoria
