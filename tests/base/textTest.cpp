/*
 * Feeds small language tables to the text lookup and checks what comes back for gaps, repeated
 * rows, unknown codes and a table waiting to be merged. The fixture writes an English and a
 * Portuguese table; the tests pick a language with loadLang() and read through getStory() and
 * getBattuta().
 */
#include "base/text/languageFile.h"
#include "baseFixture.h"

namespace mirefall {
namespace {

using namespace txtMng;

class TextTest : public BaseFixture {
public:
    // The Portuguese text 1 is empty and 506 has two rows, so the tests can see the English text
    // step in and the first row, Rui, win.
    TextTest() {
        putLanguage(
            "EN", R"([{"index":1,"text":"Run, {PLAYER}!","talkerId":"Nadia"},{"index":2,"text":"{1}+{2}+{1}"},
            {"index":506,"text":"Sam"},{"index":209,"text":"Crumbs"}])");
        putLanguage("PT",
                    R"([{"index":1,"text":""},{"index":506,"text":"Rui"},{"index":506,"text":"second"}])");
    }
    void putLanguage(std::string_view code, std::string_view rows) {
        putResource(concat("lib/src/translations/txt_", code, ".json"), rows);
    }
};

TEST_F(TextTest, GapsShowEnglishWithTheCurrentNickname) {
    EXPECT_EQ(loadLang("PT"), "PT");
    EXPECT_EQ(getStory(1), "Run, Rui!");
    EXPECT_EQ(getBattuta(1).talkerId, "Nadia");
    gameProgress::progress().nick = "Bo";
    for (const char* code : {"PT", "FR", "EN"}) {
        EXPECT_EQ(loadLang(code), code);
        EXPECT_EQ(getStory(1), "Run, Bo!");
    }
    // A filled-in value is not searched again: {1} becomes the characters {2}, which stay, while
    // the {2} of the text becomes 7.
    EXPECT_EQ(getStory(2, "{2}", 7), "{2}+7+{2}");
    EXPECT_TRUE(missing.empty());
    EXPECT_EQ(getStory(3), "[3]");
    EXPECT_EQ(missing, std::vector<std::string>{"text 3"});
}

TEST_F(TextTest, AnUnknownCodeTakesTheDeviceLanguage) {
    options.device = {.platform = PhoneSystem::ios, .uiLanguage = "pt-BR", .localeLanguage = "cs"};
    restart();
    EXPECT_EQ(loadLang(""), "PT");
    // Android goes by localeLanguage, and cs has no table here, so the answer is EN although
    // uiLanguage still says pt-BR.
    options.device.platform = PhoneSystem::android;
    restart();
    EXPECT_EQ(loadLang("XX"), "EN");
}

TEST_F(TextTest, TheSourceTableIsMergedOnceAndTheCheckFindsStrayBraces) {
    EXPECT_FALSE(checkTranslations());
    EXPECT_TRUE(logged("mancano righe: EN: 4, PT: 3"));

    for (const char* code : {"EN", "PT"}) putLanguage(code, R"([{"index":1,"text":"old"}])");
    putResource("lib/src/translations/rawTable.json",
                R"([{"index":1,"EN":"new"},{"index":5,"IT":"{PLAYR}"}])");
    txtSource::prepare(resources.path());
    EXPECT_EQ(resource("lib/src/translations/rawTable.json"), "[]");
    EXPECT_EQ(getStory(1), "new");
    EXPECT_FALSE(checkTranslations());
    EXPECT_TRUE(logged("problema di parentesi graffe: 5 in IT"));
}

}  // namespace
}  // namespace mirefall
