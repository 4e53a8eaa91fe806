// Feeds every kept input to its fuzz target: the seeds, and each input that once broke the game, which must
// now be read or refused with a log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "fuzz/fuzz.h"
#include "platform/system/files.h"

namespace mirefall::fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> keptInputs(std::string_view target) {
    std::vector<fs::path> inputs;
    for (const char* kind : {"seeds", "broke"}) {
        const fs::path folder = fs::path("tests/fuzz") / kind / target;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            inputs.push_back(entry.path());
    }
    std::ranges::sort(inputs);
    return inputs;
}

}  // namespace

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

class Replay : public testing::TestWithParam<Target> {};

TEST_P(Replay, KeptInputsAreReadOrRefusedWithoutHarm) {
    const std::vector<fs::path> inputs = keptInputs(GetParam().name);
    ASSERT_FALSE(inputs.empty()) << "no seeds for " << GetParam().name;
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.string());
        const std::optional<std::string> bytes = files::read(input);
        ASSERT_TRUE(bytes);
        EXPECT_NO_THROW(GetParam().feed(*bytes));
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzz, Replay, testing::ValuesIn(targets().begin(), targets().end()),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mirefall::fuzz
