// Photo-like pictures for the benchmarks: a smooth noise field cut at its quantiles, so that
// the cells fall into small clusters as a photograph reduced to a few colours does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vanoria {

struct Model;

constexpr int kPhotoSmallest = 60;
constexpr int kPhotoLargest = 160;
constexpr int kPhotoSizeStep = 20;
constexpr int kPhotoSeeds = 20;
constexpr int kPhotoMostColours = 4;

// One picture of the family: a square of side cells in colours 1..colours, drawn from seed.
struct PhotoPicture {
    int side = kPhotoSmallest;
    int colours = 1;
    uint32_t seed = 1;
};

// The cells of the picture, row-major, 0 blank: about half blank, the rest split evenly between
// the colours. The same picture on every machine and every run (nothing but mt19937's words).
std::vector<uint8_t> DrawPhotoCells(const PhotoPicture& picture);

// Puts the picture on the model's grid as its shown layer and derives its clues.
void DrawPhotoPuzzle(Model& model, const PhotoPicture& picture);

// The row name, e.g. "photo-bw-100x100-s07" or "photo-c3-100x100-s07".
std::string PhotoName(const PhotoPicture& picture);

}  // namespace vanoria
