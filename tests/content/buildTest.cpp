/*
 * Runs the whole build in a scratch folder and checks what it makes again, leaves alone, removes
 * and reports. The tests write sources with put(), call make(), then change or delete something
 * and call make() again. A later result depends on what the earlier runs left in the output
 * folder, so the order of the steps matters.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "content/contentFolder.h"
#include "core/sheet.h"

namespace content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using ContentBuild = ContentFolder;

TEST_F(ContentBuild, RedoesOnlyWhatChangedAndRemovesWhatNoSourceMakes) {
    put("shared/coat.inc", "set coat=red");
    put("lib/a.pic", "include shared/coat.inc\npicture a 2 2\n  fill coat\npicture extra 1 1");
    put("lib/b.pic", "picture b 2 2\n  fill blue");
    put("lib/level.json", "{}");
    EXPECT_THAT(make().made, ElementsAre("lib/a.pic", "lib/b.pic", "lib/level.json"));
    EXPECT_THAT(make().made, IsEmpty());

    const Canvas red = picture("lib/a.png");
    put("shared/coat.inc", "set coat=green");
    // Only a.pic includes the changed file, so b.pic and level.json keep their results.
    EXPECT_THAT(make().made, ElementsAre("lib/a.pic"));
    EXPECT_FALSE(picture("lib/a.png") == red);

    fs::remove(output("lib/b.png"));
    EXPECT_THAT(make().made, ElementsAre("lib/b.pic"));

    // The picture extra has lost its line and level.json its source, so both outputs must go while
    // b.png stays.
    put("lib/a.pic", "picture a 2 2");
    fs::remove(source("lib/level.json"));
    make();
    EXPECT_THAT(listFiles(output(""), "lib"), ElementsAre("lib/a.png", "lib/b.png"));
}

TEST_F(ContentBuild, AHandMadeFileStandsInForAsLongAsItExists) {
    put("lib/a.pic", "picture a 2 2");
    put("lib/a.png", "by hand");
    EXPECT_THAT(make().errors, IsEmpty());
    put("lib/a.pic", "picture a 3 3");
    make();
    EXPECT_EQ(readFile(output("lib/a.png")), "by hand");

    fs::remove(source("lib/a.png"));
    make();
    // Three cells at two pixels each give 6: the latest description is drawn once the file made by
    // hand is gone.
    EXPECT_EQ(picture("lib/a.png").width(), 6);
}

TEST_F(ContentBuild, ADescriptionThatTheCatalogueHasTakenIsNotMadeAgain) {
    put("lib/s.pic", "sheet s 2 2\n  anim stay 1");
    make();
    fs::remove(output("lib/img/sprites/raw/s.json"));
    writeFile(output(kCataloguePath), "[]");
    // With the catalogue in place the missing s.json is no reason to work; once the catalogue is
    // gone too, it is.
    EXPECT_THAT(make().made, IsEmpty());

    fs::remove(output(kCataloguePath));
    EXPECT_THAT(make().made, ElementsAre("lib/s.pic"));
}

TEST_F(ContentBuild, FaultsAreReportedUntilMendedAndStopNothingElse) {
    put("lib/a.pic", "picture same 1 1");
    put("lib/b.pic", "picture same 2 2");
    put("lib/broken.pic", "nonsense");
    put("lib/odd.xyz", "");
    // No source changes before the second run, yet it must repeat the faults instead of taking the
    // files as done.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(make().errors,
                    ElementsAre(HasSubstr("is also made by content/lib/a.pic"), HasSubstr("broken.pic:1:"),
                                HasSubstr("odd.xyz: unknown kind")));
    }
    fs::remove(source("lib/b.pic"));
    make();
    EXPECT_EQ(picture("lib/same.png").width(), 2);
}

TEST_F(ContentBuild, GivesTheSameBytesWhateverTheThreads) {
    // These sources come from the real content folder by relative path, so the test must run from
    // the directory that holds it.
    put("shared/props.inc", readFile("content/shared/props.inc").value());
    for (const std::string name : {"kitchen", "yard", "livingRoom"}) {
        put("lib/" + name + ".pic", readFile("content/lib/img/scenes/arredi/" + name + ".pic").value());
    }
    const auto madeFromNothing = [&](int threads) {
        fs::remove_all(output(""));
        EXPECT_THAT(make(threads).errors, IsEmpty());
        std::map<std::string, uint64_t> hashes;
        for (const std::string& path : listFiles(output(""), "lib"))
            hashes[path] = hashOf(*readFile(output(path)));
        return hashes;
    };
    const auto first = madeFromNothing(1);
    // Two empty results would also be equal, so the first must hold something.
    EXPECT_THAT(first, testing::Not(IsEmpty()));
    EXPECT_EQ(madeFromNothing(3), first);
}

TEST_F(ContentBuild, MergesTextFilesByIdAndRefusesADuplicate) {
    put("lib/txt_EN.texts", "folder texts/en");
    // The first colon ends the head of the row; the later colon, the # and the inner quotes belong
    // to the text. Quotes around a whole text, as in b.txt below, are taken off and keep its outer
    // blanks.
    put("texts/en/a.txt", "# Greetings\n20 talker=Player sound=door>1: He said: \"run\" # now\\n{1}");
    make();
    put("texts/en/b.txt", "3: \" padded \"");
    EXPECT_THAT(make().errors, IsEmpty());
    EXPECT_EQ(nlohmann::json::parse(*readFile(output("lib/txt_EN.json"))), nlohmann::json::parse(R"([
        {"index": 3, "talkerId": "", "text": " padded ", "PP": "", "suono": ""},
        {"index": 20, "talkerId": "Player", "text": "He said: \"run\" # now\n{1}", "PP": "", "suono": "door>1"}])"));

    put("texts/en/c.txt", "\n20: Again");
    EXPECT_THAT(make().errors,
                ElementsAre("content/texts/en/c.txt:2: text 20 is already in content/texts/en/a.txt:2"));
}

}  // namespace
}  // namespace content
