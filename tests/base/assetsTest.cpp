/*
 * Checks how resources are packed, found and read back: the archive, the key store, the list of
 * sound effects and the sprite catalogue. The tests fill a temporary folder through BaseFixture,
 * run a build step on it and compare the files or the lookups that result. What a run has already
 * read stays as it is, so tests that change the archive or the keys call restart() before they
 * look again. CatalogueTest adds helpers that write sprite sheet descriptions for
 * spriteCreator::execute(), whose result findSpriteData() reads.
 */
#include <gmock/gmock.h>

#include "base/assets/spriteCreator.h"
#include "base/config/keyStore.h"
#include "baseFixture.h"

namespace mirefall {
namespace {

using testing::ElementsAre;
using AssetsTest = BaseFixture;

TEST_F(AssetsTest, TheArchiveHasItsExactFormatAndLeavesSomeFilesOut) {
    for (const char* left : {"notes.txt", "a/song.mp3", "keys.tambino", "data2.bin", "data.bin"})
        putResource(left, "x");
    // The payload holds a line break itself, so a reader must go by the stored size and cannot
    // look for the end of a line.
    putResource("a/b.png", "1\n3");
    putResource("empty", "");
    buildAssetArchive(resources.path());
    // A signature line, the number of entries in eight hex digits, then for each entry its name,
    // its size and its bare bytes. Nothing separates the payload "1\n3" from the next name,
    // "empty".
    EXPECT_EQ(resource("data.bin"), "BA22\n00000002\na/b.png\n3\n1\n3empty\n0\n");
    EXPECT_THAT(filesToPack(resources.path(), {.packAudio = true}), testing::Contains("a/song.mp3"));

    // A count of 2 looks the same in decimal and in hex; 26 must come out as 1a.
    writeArchive(resources.path() / "many", std::vector<ArchiveEntry>(26));
    EXPECT_TRUE(resource("many").starts_with("BA22\n0000001a\n"));
}

TEST_F(AssetsTest, AnUnreadableFileFailsTheBuildByNameAndKeepsTheOldArchive) {
    putResource("data.bin", "old");
    // A link to nothing is listed in the folder but cannot be opened, whoever runs the test.
    std::filesystem::create_symlink("nowhere", resources.path() / "lost.png");
    EXPECT_THAT([&] { buildAssetArchive(resources.path()); },
                testing::ThrowsMessage<PackError>(testing::HasSubstr("lost.png")));
    // The build may not touch data.bin before it has read its input, or a failed build would cost
    // the earlier archive.
    EXPECT_EQ(resource("data.bin"), "old");
}

TEST_F(AssetsTest, ADamagedArchiveGivesItsWholeEntriesOnly) {
    const std::filesystem::path file = resources.path() / "data.bin";
    const std::string whole =
        "BA22\n00000002\na\n3\none"
        "b\n3\ntwo";
    // Cuts the archive at each length. The header takes 5 + 9 = 14 bytes, and below that nothing
    // opens. Entry `a` takes 2 + 2 + 3 = 7 more and is whole from 21 on; `b` needs all 28. From 14
    // to 20 the archive opens without any entry.
    for (std::size_t size = 0; size <= whole.size(); ++size) {
        put(file, whole.substr(0, size));
        const std::optional<Archive> archive = Archive::open(file);
        ASSERT_EQ(archive.has_value(), size >= 14) << size;
        if (!archive) continue;
        EXPECT_EQ(archive->fetch("a").value_or(""), size >= 21 ? "one" : "") << size;
        EXPECT_EQ(archive->fetch("b").value_or(""), size == whole.size() ? "two" : "") << size;
    }
    // Sizes that are negative, the largest 64-bit number (which wraps round when added to an
    // offset), too long for 64 bits, or no number. The count of ffffffff is just as false, yet the
    // archive has to open and merely lack the entry.
    for (const char* size : {"-1", "18446744073709551615", "99999999999999999999999", "x", ""}) {
        put(file, concat("BA22\nffffffff\na\n", size, "\nbytes"));
        EXPECT_FALSE(Archive::open(file).value().contains("a")) << size;
    }
    // Another signature is refused outright, although the entries behind it are whole.
    put(file, "BA23" + whole.substr(4));
    EXPECT_FALSE(Archive::open(file));
}

TEST_F(AssetsTest, TheCipherHidesPayloadsAndNeedsItsKey) {
    const std::filesystem::path file = resources.path() / "data.bin";
    writeArchive(file, {{"a", "plain words"}, {"empty", ""}}, "123");
    EXPECT_EQ(resource("data.bin").find("plain"), std::string::npos);
    EXPECT_EQ(Archive::open(file, "123")->fetch("a"), "plain words");
    // An entry without bytes is found and empty, which differs from the missing value that a wrong
    // key gives.
    EXPECT_EQ(Archive::open(file, "123")->fetch("empty"), "");
    EXPECT_FALSE(Archive::open(file, "124")->fetch("a"));
}

TEST_F(AssetsTest, PlainFilesAndTheArchiveServeAlike) {
    putResource("lib/broken.png", "no picture");
    // Three by two pixels of four bytes each make the 24 bytes.
    ASSERT_TRUE((Pixels{3, 2, std::vector<std::uint8_t>(24, 255)}.save(resources.path() / "lib/a.png")));
    putDocument("private", "x");
    for (const bool packed : {false, true}) {
        // The folder is removed after the packing, so in the second pass the picture can come from
        // the archive alone.
        if (packed) {
            buildAssetArchive(resources.path());
            std::filesystem::remove_all(resources.path() / "lib");
        }
        restart();
        // The list is compared as a whole below, so reports from the pass before must go.
        missing.clear();
        EXPECT_EQ(assets().isBundleOn(), packed);
        const Ref<Image> image = assets().newImage(nullptr, "lib/a.png");
        EXPECT_EQ(image->width(), 3);
        assets().clearCache();
        // The image still holds its texture. Even with the cache cleared, the same one must come
        // back, not a second copy.
        EXPECT_EQ(assets().texture("lib/a.png").get(), image->fill.image());

        // A missing picture still gives a usable image; the loss only shows in `missing`.
        EXPECT_TRUE(isLive(assets().newImage(nullptr, "lib/none.png")));
        assets().imagePaint(image, "lib/broken.png");
        EXPECT_THAT(missing, ElementsAre("picture lib/none.png", "picture lib/broken.png"));
        const std::filesystem::path outside = documents.path() / "private";
        // A path out of the resource folder is refused in both forms, absolute and climbing by
        // "..", although the file exists.
        EXPECT_FALSE(assets().fetch(outside.string()));
        EXPECT_FALSE(assets().fetch(outside.lexically_relative(resources.path()).string()));
    }
}

TEST_F(AssetsTest, TheKeyStoreGivesKeysAndAddresses) {
    // The characters at odd places come first, then those at even places: 1 3 5, then 2 4. The
    // lengths 0, 1, 4 and 5 below try the split on nothing, one character, and even and odd
    // counts.
    EXPECT_EQ(hank::encode("12345"), encodeBase64("13524"));
    for (const char* text : {"", "a", "abcd", "abcde"}) EXPECT_EQ(hank::decode(hank::encode(text)), text);

    EXPECT_EQ(gameSettings::key("adsAndroid"), "");
    putDocument("keys", R"({"adsAndroid":"unit","storeAndroid":"stored","server":"stored"})");
    keyStore::build(documents.path() / "keys", resources.path());
    options.settings["server"] = "given";
    restart();
    EXPECT_EQ(gameSettings::key("adsAndroid"), "unit");
    EXPECT_EQ(gameSettings::storeAddress(), "stored");
    // Both the store and the run's settings know "server"; the run's setting wins.
    EXPECT_EQ(gameSettings::address("server"), "given");

    // A cut store gives no keys at all rather than the first few.
    putResource("data2.bin", resource("data2.bin").substr(0, 40));
    EXPECT_TRUE(keyStore::read(resources.path()).empty());

    // The simulator builds the store afresh from its plain source.
    putResource("keys.tambino", R"({"adsAndroid":"edited"})");
    // The cut store is still in the folder, so "edited" can come only from the plain source.
    options.device.isSimulator = true;
    restart();
    EXPECT_EQ(gameSettings::key("adsAndroid"), "edited");
}

TEST_F(AssetsTest, EveryEffectFileIsAKeyAndSoAreItsAliases) {
    for (const char* file : {"bang.wav", "carrillon.mp3", "notes.txt"})
        putResource(concat("lib/sounds/effects/", file), "");
    const auto& effetti = gameSettings::audioFiles().effetti;
    EXPECT_EQ(effetti.at("bang").fileName, "lib/sounds/effects/bang.wav");
    // The file's own spelling has a double r; the alias leads to the same file.
    EXPECT_EQ(effetti.at("carillon").fileName, "lib/sounds/effects/carrillon.mp3");
    EXPECT_FALSE(effetti.contains("notes"));
}

class CatalogueTest : public BaseFixture {
public:
    /// A sheet of 20 frames in three layers.
    void describe(std::string_view name, std::string_view tags) {
        std::string frames = R"({"frame":{"w":8,"h":9}})";
        // The first frame stands before the loop so that each later one can bring its comma: 1 +
        // 19 = 20.
        for (int i = 1; i < 20; ++i) frames += R"(,{"frame":{"w":8,"h":9}})";
        putResource(raw(name), concat(R"({"frames":[)", frames, R"(],"meta":{"image":")", name,
                                      R"(.png","size":{"w":160,"h":9},"frameTags":[)", tags,
                                      R"(],"layers":[{"name":"a"},{"name":"b"},{"name":"c"}]}})"));
    }
    static std::string raw(std::string_view name) { return concat("lib/img/sprites/raw/", name, ".json"); }
    // Frame numbers count from 0 here, as in the sheet; the animations made from them count from
    // 1.
    static std::string tag(std::string_view name, int from, int to, std::string_view direction = "forward") {
        return concat(R"({"name":")", name, R"(","from":)", from, R"(,"to":)", to, R"(,"direction":")",
                      direction, "\"}");
    }
};

TEST_F(CatalogueTest, TagsBecomeAnimations) {
    // Tag text and the animation expected. Empty items are passed over, and a tag without `name=`
    // is named by its whole text. `frames$` counts from the tag's start, so 1.3.2 from 4 gives 5 7
    // 6, while `frames` is taken as it stands. A time that is no number becomes 0, and a single
    // frame gets a loop count of 1 even with repeat=0.
    const std::pair<std::string, std::string> cases[]{
        {tag("walk", 0, 2), "walk 1000 x0: 1 2 3"},
        {tag("name=die,,repeat=1,time=600", 0, 1), "die 600 x1: 1 2"},
        {tag("time=500", 0, 1), "time=500 500 x0: 1 2"},
        {tag("name=a,frames$=1.3.2", 4, 6), "a 1000 x0: 5 7 6"},
        {tag("name=b,frames=2.2.3,time=soon", 4, 6), "b 0 x0: 2 2 3"},
        {tag("back", 0, 3, "reverse"), "back 1000 x0: 4 3 2 1"},
        {tag("name=c,direction=pingpong", 0, 1), "c 1000 x0 bounce: 1 2"},
        {tag("name=still,repeat=0", 3, 3), "still 1000 x1: 4"},
    };
    // This tag must yield no animation: the count checked below is that of `cases` alone.
    std::string tags = tag("custom", 0, 0);
    for (const auto& [text, expected] : cases) tags += "," + text;
    describe("hero", tags);
    describe("plain", tag("main", 0, 0));
    spriteCreator::execute(resources.path());

    const SpriteData* hero = findSpriteData("hero.png");
    ASSERT_TRUE(hero && hero->animations->size() == std::size(cases));
    for (std::size_t i = 0; const Sequence& animation : *hero->animations) {
        std::string shown = concat(animation.name, ' ', animation.time.count(), " x", animation.loopCount,
                                   animation.bounce ? " bounce:" : ":");
        for (const int frame : animation.frames) shown += concat(' ', frame);
        EXPECT_EQ(shown, cases[i++].second);
    }
    // Width 8 and height 9, then the layer shifts. Twenty frames over three layers make 6.67 a
    // layer, so the second starts 7 frames on and the third 13.
    EXPECT_EQ(concat(hero->width, hero->height, ' ', hero->frameShift(1), ' ', hero->frameShift(2)),
              "89 7 13");
    EXPECT_TRUE(findSpriteData("plain.png")->animations->empty());
    EXPECT_FALSE(findSpriteData("none.png"));
}

TEST_F(CatalogueTest, OnlyWhatWasMergedAndSavedIsDeleted) {
    describe("hero", tag("old", 0, 1));
    spriteCreator::execute(resources.path());
    describe("hero", tag("new", 0, 1));
    // The sheet ends at frame 19, so a tag that reaches 20 makes it a problem.
    describe("overlong", tag("x", 0, 20));
    putResource(raw("junk"), "not JSON");

    const std::string catalogue = resource(kSpriteCataloguePath);
    putResource(kSpriteCataloguePath, "[{");
    EXPECT_THROW(spriteCreator::execute(resources.path()), PackError);
    // A catalogue that cannot be parsed is left as found, not replaced by a fresh one.
    EXPECT_EQ(resource(kSpriteCataloguePath), "[{");
    EXPECT_FALSE(findSpriteData("hero.png"));

    putResource(kSpriteCataloguePath, catalogue);
    const std::filesystem::path obstacle = resources.path() / concat(kSpriteCataloguePath, ".tmp");
    // A folder where the temporary file should go makes the save fail after the merging. Had
    // hero.json been deleted by then, the last run could not merge it and "new" would be lost.
    std::filesystem::create_directory(obstacle);
    EXPECT_THROW(spriteCreator::execute(resources.path()), PackError);
    std::filesystem::remove(obstacle);

    const spriteCreator::Report report = spriteCreator::execute(resources.path());
    EXPECT_THAT(report.merged, ElementsAre("hero.json"));
    // The overlong sheet and the junk; both stay out of the catalogue.
    EXPECT_EQ(report.problems.size(), 2u);
    EXPECT_EQ(resource(raw("hero")), "(absent)");
    EXPECT_EQ(resource(raw("junk")), "not JSON");
    EXPECT_TRUE(findSpriteData("hero.png")->animation("new"));
}

}  // namespace
}  // namespace mirefall
