/*
 * Checks the basic helpers: counting and cutting UTF-8, joining values into a string, and drawing
 * seeded random whole numbers. The first two call free functions and need no running game. The
 * random numbers are tested in RunFixture, because restart() is what puts options.seed into effect
 * again.
 */
#include "support/runFixture.h"

namespace mirefall {
namespace {

TEST(Utf8, CountsCharactersAndEachInvalidByteAsOne) {
    // Broken sequences count byte by byte: "a" and two bytes of an unfinished tick make 3, and the
    // surrogate ED A0 80 makes 3 as well. In "\xc3(" the bracket still counts as itself, which
    // gives 2.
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

// Names and whole numbers are joined without a stream; what comes out must be what the stream writes.
TEST(Concat, WritesWhatAStreamWrites) {
    const auto streamed = [](const auto&... values) {
        std::ostringstream text;
        text.precision(14);
        (text << ... << values);
        return text.str();
    };
    const std::string name = "zombie";
    const char sheet[] = "walk";
    const std::string_view part = "_run";
    EXPECT_EQ(concat(name, 7), "zombie7");
    EXPECT_EQ(concat(sheet, part, '#', -12, ".png"), streamed(sheet, part, '#', -12, ".png"));
    EXPECT_EQ(concat(std::numeric_limits<long long>::min(), std::numeric_limits<unsigned long long>::max(),
                     0u, short{-3}, static_cast<unsigned short>(65535), 9L, 8UL),
              streamed(std::numeric_limits<long long>::min(), std::numeric_limits<unsigned long long>::max(),
                       0u, short{-3}, static_cast<unsigned short>(65535), 9L, 8UL));
    EXPECT_EQ(concat(), "");
    // Anything else still goes through the stream, with its precision.
    EXPECT_EQ(concat("at ", 0.1 + 0.2, " ", true, 5), "at 0.3 15");
    // The narrow character types are integers to the language, yet a stream writes them as
    // characters. Treated as whole numbers they would come out as "9798".
    EXPECT_EQ(concat(static_cast<signed char>('a'), static_cast<unsigned char>('b')), "ab");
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
