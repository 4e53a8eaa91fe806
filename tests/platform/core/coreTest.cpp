#include "support/runFixture.h"

namespace mirefall {
namespace {

TEST(Utf8, CountsCharactersAndEachInvalidByteAsOne) {
    const std::pair<std::string_view, int> cases[] = {{"", 0},         {"aè✔😀", 4},         {"a\xe2\x9c", 3},
                                                      {"\xc0\x80", 2}, {"\xed\xa0\x80", 3}, {"\xc3(", 2}};
    for (const auto& [text, length] : cases) {
        EXPECT_EQ(utf8::length(text), length) << text;
        EXPECT_EQ(std::ssize(utf8::decode(text)), length) << text;
    }
    EXPECT_EQ(utf8::decode("è✔"), U"è✔");
    EXPECT_EQ(utf8::substr("aè✔😀", 1, 2), "è✔");
    EXPECT_EQ(utf8::substr("aè", 1, 9), "è");
    EXPECT_EQ(utf8::substr("aè", 5, 1), "");
}

using Random = RunFixture;

TEST_F(Random, FollowsTheSeedAndReachesBothEnds) {
    const auto draw = [] {
        std::vector<int> numbers(100);
        for (int& number : numbers) number = randomInt(-2, 2);
        return numbers;
    };
    const auto first = draw();
    EXPECT_EQ(std::set(first.begin(), first.end()), (std::set{-2, -1, 0, 1, 2}));
    restart();
    EXPECT_EQ(draw(), first);
    options.seed = 2;
    restart();
    EXPECT_NE(draw(), first);
}

}  // namespace
}  // namespace mirefall
