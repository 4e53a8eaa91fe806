// A language file, loaded as the game loads one over English, checked as the developer's tool checks it,
// and read row by row.
#include "base/base.h"
#include "base/text/languageFile.h"
#include "fuzz/fuzz.h"

namespace mirefall::fuzz {

void feedTexts(std::string_view input) {
    const TempFolder resources;
    for (const std::string_view code : {"EN", "IT"})
        writeFile(resources.path(), concat("lib/src/translations/txt_", code, ".json"), input);
    FuzzRun fuzzRun(resources.path());

    txtMng::loadLang("IT");
    txtMng::checkTranslations();
    for (const Battuta& row : txtMng::getModule("IT").value_or(std::vector<Battuta>())) {
        txtMng::getBattuta(row.index);
        txtMng::getStory(row.index, "one", 2, "three");
    }
    fuzzRun.step();
}

}  // namespace mirefall::fuzz
