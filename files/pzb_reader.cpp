// The PZB reader: checks a whole file, then puts it into the model in one go.
#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "files/pzb_format.h"
#include "files/pzb_layout.h"
#include "model/text_tokens.h"

namespace vanoria {
namespace {

using namespace pzb;

// Reads little-endian values from the front of a byte span; every call fails past the end.
class ByteCursor {
  public:
    explicit ByteCursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Returns a pointer into the span, not a copy, and moves on; when fewer than `count` bytes are
    // left it returns null and stays where it is.
    const uint8_t* Take(std::size_t count) {
        // Comparing with what is left cannot overflow, as pos_ never passes the size: at 8 of 10
        // bytes, a request for 4 exceeds the remaining 2.
        if (count > bytes_.size() - pos_) return nullptr;
        const uint8_t* at = bytes_.data() + pos_;
        pos_ += count;
        return at;
    }
    // Low byte first: the bytes 40 01 give 0x0140, which is 320.
    bool Uint16(uint16_t& value) {
        const uint8_t* at = Take(2);
        if (at) value = static_cast<uint16_t>(at[0] | (at[1] << 8));
        return at != nullptr;
    }
    // The sign comes from the top bit, so FF FF is -1; the range checks on sizes, counts and
    // lengths then refuse it.
    bool Int16(int16_t& value) {
        uint16_t raw = 0;
        if (!Uint16(raw)) return false;
        value = static_cast<int16_t>(raw);
        return true;
    }
    bool Int32(int32_t& value) {
        const uint8_t* at = Take(4);
        // Each byte is widened to unsigned before its shift, as a high byte shifted by 24 would
        // not fit a signed int.
        if (at)
            value = static_cast<int32_t>(uint32_t(at[0]) | uint32_t(at[1]) << 8 |
                                         uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24);
        return at != nullptr;
    }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
};

uint32_t Uint32At(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

// The planes of one colour, one bit per cell; a null pointer means the file has no such plane and
// Install skips it.
struct PlaneSet {
    const uint8_t* picture = nullptr;
    const uint8_t* progress = nullptr;
    const uint8_t* marks = nullptr;
};

struct Comment {
    const uint8_t* bytes = nullptr;
    int16_t length = 0;
};

// Where each part of a checked file lies in its bytes; nothing is copied until it is installed.
struct PzbLayout {
    PzbHeader header;
    // Bit c tells that planes of colour c are stored; a colour block replaces the default.
    uint16_t mask = kPzbDefaultColorMask;
    // Null without a colour block, which also means that the colour bits of the clue entries are
    // not used.
    const uint8_t* colorBlock = nullptr;
    Comment problem, answer;
    // Lines of the columns first, then of the rows; each points at its entries.
    const uint8_t* entries[2 * kGridExtent] = {};
    int16_t counts[2 * kGridExtent] = {};
    PlaneSet planes[kColorCount];
};

// Folds only A to Z, so the result does not depend on the locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char p, char q) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(p) == lower(q);
           });
}

// The token of the magic field ends at a separator, a NUL or the end of the field.
bool MagicAccepted(const uint8_t* field) {
    std::string_view text(reinterpret_cast<const char*>(field), kMagicBytes);
    // Without a NUL, find gives npos and substr keeps the whole field.
    text = text.substr(0, text.find('\0'));
    std::string token;
    std::size_t end = 0;
    if (!ReadToken(text, token, end)) return false;
    return EqualsIgnoringCase(token, kMagicWritten) || EqualsIgnoringCase(token, kMagicOld);
}

bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Everything after the header relies on these bounds: width + height stays within the 2 *
// kGridExtent slots of the layout, and the plane sizes stay small.
PzbFault CheckHeader(const PzbHeader& h) {
    if (!InRange(h.width, 1, kGridExtent) || !InRange(h.height, 1, kGridExtent))
        return PzbFault::kBadSize;
    if (!InRange(h.columnFrame, 1, kMaxItems) || !InRange(h.rowFrame, 1, kMaxItems))
        return PzbFault::kBadFrame;
    return PzbFault::kNone;
}

// The length is signed in the file, so a negative one is refused before it can become a huge byte
// count. Length 0 is valid and takes no bytes.
PzbFault ReadComment(ByteCursor& in, Comment& comment) {
    if (!in.Int16(comment.length)) return PzbFault::kTruncated;
    if (!InRange(comment.length, 0, kMaxCommentLength)) return PzbFault::kBadComment;
    comment.bytes = in.Take(comment.length);
    if (!comment.bytes) return PzbFault::kTruncated;
    // A comment filling the whole buffer must still end there.
    if (comment.length == kMaxCommentLength && !std::memchr(comment.bytes, 0, comment.length))
        return PzbFault::kBadComment;
    return PzbFault::kNone;
}

PzbFault ReadLines(ByteCursor& in, PzbLayout& layout) {
    const PzbHeader& h = layout.header;
    const int lines = h.width + h.height;
    for (int i = 0; i < lines; ++i) {
        const int frame = i < h.width ? h.columnFrame : h.rowFrame;
        int16_t count = 0;
        if (!in.Int16(count)) return PzbFault::kTruncated;
        // The model needs at least one item per line, and no more than its frame holds.
        if (!InRange(count, 1, frame)) return PzbFault::kBadCount;
        const uint8_t* entries = in.Take(2 * std::size_t(count));
        if (!entries) return PzbFault::kTruncated;
        for (int k = 0; k < count; ++k) {
            const int entry = entries[2 * k] | entries[2 * k + 1] << 8;
            // Entry 0x1005 holds number 5 and colour 2, with the fixed bit clear. Eleven bits
            // reach 2047, so the limit needs its own test.
            const int number = entry & kEntryNumberMask;
            if (number > kMaxNumber) return PzbFault::kBadNumber;
            // Colour 0 is blank: a run cannot have it (only an empty line's zero item may).
            const int color = (entry >> kEntryColorShift) & kEntryColorMask;
            // Without a colour block the colour bits are ignored, since InstallLine then gives
            // each item colour 1.
            if (layout.colorBlock && number > 0 && color == 0) return PzbFault::kBadColor;
        }
        layout.counts[i] = count;
        layout.entries[i] = entries;
    }
    return PzbFault::kNone;
}

PzbFault ReadPlanes(ByteCursor& in, PzbLayout& layout) {
    // Rows are padded to whole bytes: 10 x 5 cells take 2 bytes per row, 10 per plane.
    const std::size_t size = PlaneBytes(layout.header.width, layout.header.height);
    const int16_t flags = layout.header.flags;
    for (int c = 0; c < kColorCount; ++c) {
        // A colour outside the mask has no bytes in the file; taking some for it would shift all
        // later planes.
        if (!(layout.mask & (1u << c))) continue;
        PlaneSet& set = layout.planes[c];
        if ((flags & kPzbPicturePlanes) && !(set.picture = in.Take(size)))
            return PzbFault::kTruncated;
        if ((flags & kPzbProgressPlanes) && !(set.progress = in.Take(size)))
            return PzbFault::kTruncated;
        if ((flags & kPzbMarkPlanes) && !(set.marks = in.Take(size))) return PzbFault::kTruncated;
    }
    return PzbFault::kNone;
}

// Walks the parts in file order: magic, header, colour block, comments, clue lines, planes. Each
// optional part moves the cursor only if its flag is set. The model is not involved, so a fault
// found here cannot change it, and bytes after the last plane are ignored.
PzbFault Parse(std::span<const uint8_t> bytes, PzbLayout& layout) {
    ByteCursor in(bytes);
    const uint8_t* magic = in.Take(kMagicBytes);
    if (!magic) return PzbFault::kTruncated;
    if (!MagicAccepted(magic)) return PzbFault::kBadMagic;

    PzbHeader& h = layout.header;
    if (!in.Int16(h.width) || !in.Int16(h.height) || !in.Int16(h.columnFrame) ||
        !in.Int16(h.rowFrame) || !in.Int16(h.flags) || !in.Int32(h.seconds))
        return PzbFault::kTruncated;
    if (PzbFault fault = CheckHeader(h); fault != PzbFault::kNone) return fault;

    if (h.flags & kPzbColorBlock) {
        if (!(layout.colorBlock = in.Take(kColorBlockBytes))) return PzbFault::kTruncated;
        // The mask uses the first two bytes of the block; the colours begin at byte 4.
        layout.mask = static_cast<uint16_t>(layout.colorBlock[0] | layout.colorBlock[1] << 8);
    }
    PzbFault fault = PzbFault::kNone;
    if ((h.flags & kPzbProblemComment) &&
        (fault = ReadComment(in, layout.problem)) != PzbFault::kNone)
        return fault;
    if ((h.flags & kPzbAnswerComment) &&
        (fault = ReadComment(in, layout.answer)) != PzbFault::kNone)
        return fault;
    if ((fault = ReadLines(in, layout)) != PzbFault::kNone) return fault;
    return ReadPlanes(in, layout);
}

// Copies just the stored bytes and adds no NUL of its own; ReadComment has already limited the
// length.
void InstallComment(const Comment& comment, char* buffer) {
    if (comment.length > 0) std::memcpy(buffer, comment.bytes, comment.length);
}

// Decodes the entries again, this time into the model. ReadLines has checked count and numbers, so
// nothing can fail here.
void InstallLine(const PzbLayout& layout, int index, NumLine& line) {
    const bool colored = layout.colorBlock != nullptr;
    const uint8_t* at = layout.entries[index];
    line.count = layout.counts[index];
    line.total = 0;
    for (int k = 0; k < line.count; ++k) {
        const uint16_t entry = static_cast<uint16_t>(at[2 * k] | at[2 * k + 1] << 8);
        NumItem& item = line.items[k];
        item.number = static_cast<int16_t>(entry & kEntryNumberMask);
        item.color = colored ? (entry >> kEntryColorShift) & kEntryColorMask : 1;
        // The entry is unsigned, so the shift leaves just the top bit, 0 or 1.
        item.shownFixed = entry >> kEntryFixedShift;
    }
}

// Calls fn(x, y) for every set bit of a plane.
template <typename Fn>
void ForEachSetBit(const uint8_t* plane, int width, int height, Fn fn) {
    // Each row starts on a new byte with its leftmost cell in the highest bit: x = 10 is bit 0x20
    // of the row's second byte.
    const std::size_t rowBytes = PlaneRowBytes(width);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (plane[rowBytes * y + x / 8] & (0x80 >> (x % 8))) fn(x, y);
}

// Colours go in rising order, so where planes overlap the highest colour stays in the cell. Marks
// have no colour: a bit in any colour's mark plane sets the same flag.
void InstallPlanes(const PzbLayout& layout, Model& model) {
    const int w = layout.header.width, h = layout.header.height;
    for (int c = 0; c < kColorCount; ++c) {
        const PlaneSet& set = layout.planes[c];
        if (set.picture)
            ForEachSetBit(set.picture, w, h, [&](int x, int y) { model.Cell(x, y).picture = c; });
        if (set.progress)
            ForEachSetBit(set.progress, w, h, [&](int x, int y) { model.Cell(x, y).progress = c; });
        if (set.marks)
            ForEachSetBit(set.marks, w, h,
                          [&](int x, int y) { model.Cell(x, y).progressMark = 1; });
    }
}

// Only a resize that runs out of memory can fail here, and it has then shown its message.
int Install(const PzbLayout& layout, Model& model) {
    const PzbHeader& h = layout.header;
    // Comes first because it is the one step that can fail; the size must also fit before lines
    // and cells are written.
    if (!ModelResize(model, h.columnFrame, h.rowFrame, h.width, h.height, 1, 0)) return 0;
    // Must stand before the copying below, or it could clear what was just read.
    ClearForRead(model);
    // Colour c lies at byte 4 + 4 * c of the block, so colour 3 begins at byte 16. Without a block
    // the table is not written here.
    if (layout.colorBlock)
        for (int c = 0; c < kColorCount; ++c)
            model.ColorTable[c] = Uint32At(layout.colorBlock + 4 + 4 * c);
    InstallComment(layout.problem, model.problemComment);
    InstallComment(layout.answer, model.answerComment);
    for (int x = 0; x < h.width; ++x) InstallLine(layout, x, model.Column(x));
    // Row lines follow the columns in the layout, hence the offset by the width.
    for (int y = 0; y < h.height; ++y) InstallLine(layout, h.width + y, model.Row(y));
    InstallPlanes(layout, model);
    model.elapsedSeconds = h.seconds;
    return 1;
}

}  // namespace

const char* PzbFaultText(PzbFault fault) {
    switch (fault) {
        case PzbFault::kNone:
            return "no fault";
        case PzbFault::kCannotOpen:
            return "cannot open the file";
        case PzbFault::kReadError:
            return "cannot read the file";
        case PzbFault::kBadMagic:
            return "not a PZB puzzle file";
        case PzbFault::kTruncated:
            return "the file is truncated";
        case PzbFault::kBadSize:
            return "picture size out of range (1..320)";
        case PzbFault::kBadFrame:
            return "clue frame out of range (1..320)";
        case PzbFault::kBadCount:
            return "a clue list is empty or longer than its frame";
        case PzbFault::kBadNumber:
            return "a clue number is above 320";
        case PzbFault::kBadColor:
            return "a clue number has the blank colour 0";
        case PzbFault::kBadComment:
            return "a comment length is out of range (0..512)";
        case PzbFault::kOutOfMemory:
            return "not enough memory";
        case PzbFault::kNotRegularFile:
            return "not a regular file";
    }
    // Reached only by a value outside the enumeration.
    return "unknown fault";
}

int PzbReadBytes(std::span<const uint8_t> bytes, Model& model, PzbReadReport* report) {
    PzbReadReport local;
    PzbReadReport& out = report ? *report : local;
    // Cleared first, so that a report used for an earlier read carries nothing over.
    out = PzbReadReport{};
    // Holds pointers into `bytes`, so it is good only while the caller's buffer lives; Install
    // finishes with them before this returns.
    PzbLayout layout;
    out.fault = Parse(bytes, layout);
    // Handed out even when the file is refused, so the caller can see the sizes; fields the parser
    // did not reach are 0.
    out.header = layout.header;
    if (out.fault != PzbFault::kNone) return 0;
    if (!Install(layout, model)) {
        out.fault = PzbFault::kOutOfMemory;
        return 0;
    }
    return 1;
}

}  // namespace vanoria
