// A clue line as the number input shows it ("3, 1, 12") and reads it back from typed text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/puzzle_model.h"

namespace vanoria {

// The largest clue number a puzzle file holds (and the longest a line can be).
constexpr int kMaxClueNumber = kGridExtent;

enum class ClueTextFault {
    kNone = 0,
    kEmpty,     // no character at all: nothing to apply
    kTooLarge,  // a number above kMaxClueNumber (beyond 16 bits it would wrap)
    kNegative,  // a leading number below 0
};

struct ClueText {
    int count = 0;  // at least 1 unless the fault is kEmpty
    int16_t values[kMaxItems] = {};
};

// Separators are tab, space, ',' and '.'; every other run of characters is a token read as an
// optional '-' and the digits up to the first other character. The first value is always
// taken, later ones while they are above 0; at most kMaxItems. A 0 ends the list wherever it
// stands, so a leading 0 is the empty line (the one number 0), as is text of separators only.
// Values above the line's length are taken (the size may still change); values the file cannot hold
// are refused with their fault and `out.count` 0.
ClueTextFault ParseClueText(std::string_view text, ClueText& out);
// The first `count` numbers of the line, joined by ", ".
std::string FormatClueText(const NumLine& line);

}  // namespace vanoria
