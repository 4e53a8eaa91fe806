#include <gtest/gtest.h>

#include "platform/display/capture.h"
#include "platform/system/files.h"
#include "support/fullDisk.h"
#include "support/runFixture.h"

namespace mirefall {
namespace {

using Capture = RunFixture;

Pixels noise(int size, std::uint8_t seed) {
    Pixels pixels{size, size, std::vector<std::uint8_t>(size * size * 4)};
    for (std::size_t i = 0; i < pixels.rgba.size(); ++i)
        pixels.rgba[i] = static_cast<std::uint8_t>(i * 37 + seed);
    return pixels;
}

/// The level pictures are kept in the documents: a save that is cut short must not spoil the last one.
TEST_F(Capture, APictureThatCannotBeWrittenWholeLeavesTheEarlierOne) {
    for (const char* name : {"1_2.jpg", "shot.png"}) {
        const std::filesystem::path file = documents.path() / name;
        ASSERT_TRUE(noise(16, 1).save(file)) << name;
        const std::optional<std::string> earlier = files::read(file);
        const bool saved = [&] {
            const FullDisk disk(earlier->size() / 2);
            return noise(64, 2).save(file);
        }();
        EXPECT_FALSE(saved) << name;
        EXPECT_EQ(files::read(file), earlier) << name;
        EXPECT_FALSE(files::exists(file.string() + ".tmp")) << name;
    }
}

}  // namespace
}  // namespace mirefall
