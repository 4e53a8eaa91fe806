/*
 * Parses short JSON texts into records and reads them back through the typed getters. The tests
 * cover conversion between kinds, fallbacks with their log messages, errors that name file and
 * key, and what copies share.
 */
#include <gmock/gmock.h>

#include "support/runFixture.h"
#include "world/record.h"

namespace mirefall {
namespace {

using RecordTest = RunFixture;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RecordTest, ReadsEveryKindOfValue) {
    const Record entry =
        Record::parse(R"({"zero": 0, "no": false, "nil": null, "seq": 3, "color": [1, 0.5, 0],
        "names": ["a", 2], "rows": [[0, 1], [1, 0]], "muri": [{"x": 10}], "none": []})",
                      "one.json");
    // Zero counts as true here; of these values just false and null read as false.
    EXPECT_TRUE(entry.flag("zero"));
    EXPECT_FALSE(entry.flag("no") || entry.flag("nil"));
    EXPECT_EQ(entry.text("seq"), "3");
    EXPECT_EQ(entry.color(), (Color{1, 0.5, 0}));
    EXPECT_THAT(entry.texts("names"), ElementsAre("a", "2"));
    EXPECT_THAT(entry.matrix("rows"), ElementsAre(ElementsAre(0, 1), ElementsAre(1, 0)));
    // Positions are offsets from the screen's centre, and the missing y counts as 0: 400 + 10 and
    // 200 + 0.
    EXPECT_EQ(entry.list("muri")[0].position(), (Vec2{410, 200}));
    EXPECT_TRUE(entry.numbers("none").empty());
    EXPECT_FALSE(logged("one.json"));
}

TEST_F(RecordTest, NamesTheFileAndKeyOfBadData) {
    const Record wall = Record::parse(R"({"muri": [{"w": "wide", "n": 1e300}]})", "bad.json").list("muri")[0];
    EXPECT_THAT([&] { wall.number("h"); },
                ThrowsMessage<LevelError>(HasSubstr("bad.json: \"h\" is missing")));
    // With a fallback, bad data is logged and replaced instead of thrown. Below, 1e300 is a number
    // but fits no integer, so it gives the fallback too.
    EXPECT_EQ(wall.number("w", 7), 7);
    EXPECT_TRUE(logged("bad.json: \"w\" is not a number"));
    EXPECT_EQ(wall.integer("n", 1), 1);

    std::string deep = "{}";
    for (int i = 0; i < 100; ++i) deep = "{\"a\":" + deep + "}";
    for (const std::string& text : {std::string("{"), std::string("[]"), deep})
        EXPECT_THROW(Record::parse(text, "bad.json"), LevelError);
}

TEST_F(RecordTest, OnlyADeepCopyHasItsOwnSubRecords) {
    const Record original{{"azione", Record{{"from", 1}}}};
    const Record shallow = original.copy(), deep = original.deepCopy();
    // The shallow copy shares this sub-record and sees the 2; its own top level stays without x.
    original.record("azione").set("from", 2);
    original.set("x", 1);
    EXPECT_FALSE(shallow.flag("x"));
    EXPECT_EQ(shallow.record("azione").integer("from"), 2);
    EXPECT_EQ(deep.record("azione").integer("from"), 1);
}

}  // namespace
}  // namespace mirefall
