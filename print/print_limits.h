// The print magnification's range, in hundredths of a millimetre per cell; plain, so that a
// command line can check it without the drawing code.
#pragma once

namespace vanoria {

constexpr int kMinPrintMag = 100;
constexpr int kMaxPrintMag = 1000;

}  // namespace vanoria
