/*
 * Checks how a texture tells the holder of a copy what to update. Writes are recorded as blocks,
 * Copied marks the point from which they count, and ChangesSince answers with the blocks since a
 * given version, or with nothing when the whole picture is needed. A texture with pixels of its
 * own and one made for a device are both covered.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Texture.h"

using namespace engine;

namespace {

constexpr Pixel kRed = Pixel::From({1, 0, 0});
constexpr Pixel kGreen = Pixel::From({0, 1, 0});
// The value of a new texture's pixels.
constexpr Pixel kClear{};

// Reads row by row from y 0, the bottom, so the expected lists below show the picture upside down.
std::vector<Pixel> Rows(const Texture& texture) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < texture.Width(); ++x) {
            pixels.push_back(Pixel::From(texture.GetPixel(x, y)));
        }
    }
    return pixels;
}

TEST(Texture, AWrittenBlockLandsInPlaceAndIsAllThatChangedSinceTheLastCopy) {
    Texture texture(4, 3);
    // Taken together with Copied: this is the version a copy made now would remember and later ask
    // with.
    const std::uint64_t copied = texture.Version();
    texture.Copied();
    EXPECT_FALSE(texture.ChangesSince(0)) << "a copy that was never made needs the whole picture";

    texture.Write({1, 1}, {2, 2}, std::vector{kRed, kGreen, kGreen, kRed});
    texture.Write({3, 0}, {1, 1}, std::vector{kGreen});

    EXPECT_EQ(Rows(texture), (std::vector{kClear, kClear, kClear, kGreen,  //
                                          kClear, kRed, kGreen, kClear,    //
                                          kClear, kGreen, kRed, kClear}));
    // The blocks come in the order they were written, and would have to be applied in that order
    // where they overlap.
    const auto changes = texture.ChangesSince(copied);
    ASSERT_TRUE(changes);
    ASSERT_EQ(changes->size(), 2U);
    EXPECT_EQ((*changes)[0].corner, glm::ivec2(1, 1));
    EXPECT_EQ((*changes)[0].size, glm::ivec2(2, 2));
    EXPECT_TRUE((*changes)[0].pixels.empty()) << "a texture that keeps its pixels has the blocks read from them";
    EXPECT_FALSE(texture.ChangesSince(copied + 1)) << "a copy made between the writes cannot tell which it has";

    texture.SetPixel(0, 0, {0, 0, 1});
    EXPECT_FALSE(texture.ChangesSince(copied)) << "an edit of the pixels is told only by the whole picture";
    texture.Copied();
    // An empty list means that nothing changed, which is different from no list at all.
    EXPECT_TRUE(texture.ChangesSince(texture.Version()));
    EXPECT_TRUE(texture.ChangesSince(texture.Version())->empty());
}

TEST(Texture, OneMadeForADeviceKeepsNoPixelsAndOnlyTheBlocksNotYetCopied) {
    const auto texture = Texture::ForDevice(2, 2, {1, 0, 0});
    EXPECT_TRUE(texture->Pixels().empty());
    EXPECT_THROW(texture->GetPixel(0, 0), std::logic_error);
    EXPECT_THROW(texture->EditPixels(), std::logic_error);

    texture->Write({0, 1}, {2, 1}, std::vector{kGreen, kRed});
    EXPECT_EQ(texture->Blank(), kRed) << "a first copy starts from the fill";
    // Since the texture keeps no pixels, its block has to carry them itself.
    const auto sinceMade = texture->ChangesSince(Texture::kFirstVersion);
    ASSERT_TRUE(sinceMade);
    ASSERT_EQ(sinceMade->size(), 1U);
    EXPECT_EQ((*sinceMade)[0].pixels, (std::vector{kGreen, kRed}));

    // Once copied, a later copy can be brought up to date only from this version on, as the next
    // write shows.
    texture->Copied();
    EXPECT_FALSE(texture->Blank()) << "the blocks copied are gone, and with them any way to start again";
    EXPECT_TRUE(texture->ChangesSince(texture->Version())->empty());
    const std::uint64_t copied = texture->Version();
    texture->Write({0, 0}, {1, 1}, std::vector{kGreen});
    ASSERT_TRUE(texture->ChangesSince(copied));
    EXPECT_EQ(texture->ChangesSince(copied)->size(), 1U);
}

TEST(Texture, RefusesABlockThatDoesNotFit) {
    Texture texture(4, 4);
    // On a 4 by 4 picture, a block 2 wide at x 3 would end at 5. A block of 2 by 2 needs exactly 4
    // pixels, so 3 and 5 are both refused.
    const std::vector<std::tuple<const char*, glm::ivec2, glm::ivec2, std::size_t>> cases{
        {"left of the picture", {-1, 0}, {2, 2}, 4}, {"below it", {0, -1}, {2, 2}, 4},
        {"past its right edge", {3, 0}, {2, 2}, 4},  {"past its top", {0, 3}, {2, 2}, 4},
        {"with too few pixels", {0, 0}, {2, 2}, 3},  {"with too many", {0, 0}, {2, 2}, 5},
    };
    for (const auto& [name, corner, size, count] : cases) {
        EXPECT_THROW(texture.Write(corner, size, std::vector(count, kRed)), std::out_of_range) << name;
    }
    // A refused block must leave no part of itself behind.
    EXPECT_EQ(Rows(texture), std::vector(16, kClear));
}

}  // namespace
