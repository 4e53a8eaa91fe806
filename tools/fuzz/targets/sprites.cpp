// The sprite catalogue, read as the game reads it, and every sheet it describes cut into animated sprites.
#include <nlohmann/json.hpp>

#include "base/base.h"
#include "base/util/json.h"
#include "fuzz/fuzz.h"
#include "media/images/smartSprite.h"
#include "platform/platform.h"
#include "platform/system/files.h"

namespace mirefall::fuzz {
namespace {

/// Enough sheets to meet every kind of entry, few enough to keep each input quick.
constexpr int kMostSheets = 12;

/// A small real picture, which stands for every sheet the catalogue names.
const std::string& samplePicture() {
    static const std::string bytes =
        files::read(builtResources() / "lib/img/sprites/iconaExp.png").value_or("");
    return bytes;
}

/// The keys of the catalogue's entries, as far as the text is a list of objects.
std::vector<std::string> entryNames(std::string_view input) {
    std::vector<std::string> names;
    const Json parsed = json::parse(input);
    for (const Json& element : json::list(parsed))
        for (const auto& [key, entry] : json::object(element).items())
            if (names.size() < kMostSheets) names.push_back(key);
    return names;
}

}  // namespace

void feedSprites(std::string_view input) {
    const TempFolder resources;
    writeFile(resources.path(), kSpriteCataloguePath, input);
    const std::vector<std::string> names = entryNames(input);
    for (const std::string& name : names) {
        // A name that is no file name is still looked up, though it has no picture.
        try {
            writeFile(resources.path() / kSpritesFolder, name, samplePicture());
        } catch (const std::exception&) {
        }
    }

    FuzzRun fuzzRun(resources.path());
    std::vector<Ref<SmartSprite>> sprites;
    for (const std::string& name : names) {
        const SpriteData* data = findSpriteData(name);
        const Ref<SmartSprite> sprite = newSmartSprite(name, "", stage());
        sprites.push_back(sprite);
        if (!data) continue;
        for (const Sequence& animation : *data->animations) sprite->play(animation.name);
        sprite->setTimeScale(3);
    }
    fuzzRun.step(3);
    fuzzRun.run().draw();
    for (const Ref<SmartSprite>& sprite : sprites) sprite->remove();
}

}  // namespace mirefall::fuzz
