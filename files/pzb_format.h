// Reading and writing puzzle files in the binary PZB format.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "model/puzzle_model.h"

namespace vanoria {

// Header flags.
constexpr int16_t kPzbPicturePlanes = 0x01;
constexpr int16_t kPzbProgressPlanes = 0x02;
constexpr int16_t kPzbMarkPlanes = 0x04;
constexpr int16_t kPzbColorBlock = 0x08;
constexpr int16_t kPzbProblemComment = 0x10;
constexpr int16_t kPzbAnswerComment = 0x20;

// Without a colour block the planes are those of colour 1 only.
constexpr uint16_t kPzbDefaultColorMask = 0x0002;

// The header as it stands in the file, before any rounding.
struct PzbHeader {
    int16_t width = 0;
    int16_t height = 0;
    int16_t columnFrame = 0;
    int16_t rowFrame = 0;
    int16_t flags = 0;
    int32_t seconds = 0;
};

// Why a read was refused; kNone after a successful read.
enum class PzbFault {
    kNone,
    kCannotOpen,
    kReadError,
    kBadMagic,
    kTruncated,
    kBadSize,
    kBadFrame,
    kBadCount,
    kBadNumber,
    kBadColor,
    kBadComment,
    kOutOfMemory,
    kNotRegularFile,
};

// What a read found out besides the model: the raw header and, on failure, the reason.
struct PzbReadReport {
    PzbHeader header;
    PzbFault fault = PzbFault::kNone;
};

// A short English phrase for messages of the tools ("file is truncated").
const char* PzbFaultText(PzbFault fault);
// The one line that tells why a load failed: the phrase, and for a fault of the system the
// reason `error` (an errno value) gives, as in "cannot open the file (No such file or directory)".
std::string PzbFaultLine(PzbFault fault, int error);

// The whole file is checked before the model is touched: on failure (0) the model is as it was,
// except when the resize itself runs out of memory (it has then shown its message).
// elapsedSeconds is taken only on success.
int PzbRead(std::FILE* file, Model& model, PzbReadReport* report = nullptr);
int PzbReadBytes(std::span<const uint8_t> bytes, Model& model, PzbReadReport* report = nullptr);

// The model is never changed by writing.
int PzbWrite(std::FILE* file, const Model& model);
int PzbWriteBytes(const Model& model, std::vector<uint8_t>& out);

// Only a regular file is read: a FIFO or a device is refused at once (kNotRegularFile).
int PzbLoad(const std::string& path, Model& model, PzbReadReport* report = nullptr);
// Writes through WriteFileAtomically: a failed save leaves the old file as it was, a replaced
// file keeps what it carried, and a FIFO or a device is refused (IsSpecialFile tells). On
// failure errno says why.
int PzbSave(const std::string& path, const Model& model);

}  // namespace vanoria
