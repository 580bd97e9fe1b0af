// The benchmarks' photo-like pictures come out the same from the same seed, on any machine.
#include "bench/photo_puzzles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vanoria {
namespace {

uint64_t Fnv(const std::vector<uint8_t>& cells) {
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t c : cells) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

TEST(PhotoPuzzlesTest, TheSameSeedDrawsTheSamePicture) {
    const PhotoPicture picture{kPhotoSmallest, 3, 7};
    EXPECT_EQ(DrawPhotoCells(picture), DrawPhotoCells(picture));
    PhotoPicture other = picture;
    other.seed = 8;
    EXPECT_NE(DrawPhotoCells(picture), DrawPhotoCells(other));
}

// Pinned pictures: a change of the drawing (or of the generator's words) shows here, so that
// figures measured on the family keep meaning the same pictures.
TEST(PhotoPuzzlesTest, PinnedSeedsKeepTheirPictures) {
    struct Case {
        PhotoPicture picture;
        uint64_t hash;
    };
    const Case cases[] = {
        {{60, 1, 1}, 442492345164724212ull},
        {{160, 4, 20}, 3310470705924933777ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fnv(DrawPhotoCells(c.picture)), c.hash) << PhotoName(c.picture);
}

TEST(PhotoPuzzlesTest, HalfIsBlankAndTheColoursShareTheRest) {
    for (int colours = 1; colours <= kPhotoMostColours; ++colours) {
        const PhotoPicture picture{100, colours, 3};
        const std::vector<uint8_t> cells = DrawPhotoCells(picture);
        std::vector<int> counts(kPhotoMostColours + 1, 0);
        for (uint8_t c : cells) ++counts.at(c);
        const double all = static_cast<double>(cells.size());
        EXPECT_NEAR(counts[0] / all, 0.5, 0.01) << PhotoName(picture);
        for (int c = 1; c <= colours; ++c)
            EXPECT_NEAR(counts[c] / all, 0.5 / colours, 0.01) << PhotoName(picture);
    }
}

TEST(PhotoPuzzlesTest, NamesSayKindSizeAndSeed) {
    EXPECT_EQ(PhotoName({100, 1, 7}), "photo-bw-100x100-s07");
    EXPECT_EQ(PhotoName({160, 3, 12}), "photo-c3-160x160-s12");
}

}  // namespace
}  // namespace vanoria
