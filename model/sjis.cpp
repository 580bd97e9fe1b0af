// CP932 <-> UTF-8 through iconv; comments are stored as CP932 bytes and shown as UTF-8.
#include "model/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace vanoria {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD
constexpr std::size_t kChunkBytes = 256;

// One iconv conversion descriptor, closed when it goes out of scope.
class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much of `in` as it can, appending to `out`; advances `in` past what it used.
    // Returns 0 on success, else the errno of the stop (EILSEQ, EINVAL).
    int Convert(std::string_view& in, std::string& out) {
        char* src = const_cast<char*>(in.data());
        std::size_t srcLeft = in.size();
        int error = 0;
        while (srcLeft > 0) {
            char buffer[kChunkBytes];
            char* dst = buffer;
            std::size_t dstLeft = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                error = errno;
                break;
            }
        }
        in.remove_prefix(in.size() - srcLeft);
        return error;
    }

  private:
    iconv_t cd_;
};

bool IsSjisLead(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Length of the UTF-8 sequence a lead byte opens; 1 for a stray byte so that a walk always moves.
std::size_t Utf8SequenceLength(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::size_t Utf8CharLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

std::string SjisFieldToUtf8(const char* field, std::size_t size) {
    return SjisToUtf8(std::string_view(field, strnlen(field, size)));
}

std::string SjisToUtf8(std::string_view sjis) {
    std::string out;
    Iconv cd("UTF-8", "CP932");
    if (!cd.ok()) return out;
    while (!sjis.empty()) {
        if (cd.Convert(sjis, out) == 0) break;
        // An unmapped pair is dropped whole, so that its trail byte does not show up as ASCII.
        const bool pair = sjis.size() >= 2 && IsSjisLead(static_cast<unsigned char>(sjis[0]));
        sjis.remove_prefix(pair ? 2 : 1);
        out += kReplacement;
    }
    return out;
}

int Utf8ToSjis(std::string_view utf8, std::string& out) {
    out.clear();
    Iconv cd("CP932", "UTF-8");
    if (!cd.ok()) return 0;
    return cd.Convert(utf8, out) == 0 ? 1 : 0;
}

long SjisLength(std::string_view utf8) {
    std::string out;
    if (!Utf8ToSjis(utf8, out)) return -1;
    return static_cast<long>(out.size());
}

std::size_t Utf8PrefixFittingSjis(std::string_view utf8, std::size_t maxBytes) {
    Iconv cd("CP932", "UTF-8");
    if (!cd.ok()) return 0;
    std::size_t used = 0;
    std::size_t sjisBytes = 0;
    std::string out;
    while (used < utf8.size()) {
        std::size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[used]));
        if (length > utf8.size() - used) break;
        std::string_view one = utf8.substr(used, length);
        out.clear();
        if (cd.Convert(one, out) != 0 || sjisBytes + out.size() > maxBytes) break;
        sjisBytes += out.size();
        used += length;
    }
    return used;
}

}  // namespace vanoria
