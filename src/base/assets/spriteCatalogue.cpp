/*
 * Turns the JSON catalogue into a table from sheet file name to `SpriteData` and answers lookups
 * in it. `findSpriteData` loads the table itself if nobody has, so callers need no set order. A
 * damaged entry is reported and left out whole, and the others still load. Entries are added
 * during loading and not removed here, which keeps the pointers that lookups return good.
 */
#include "base/assets/spriteCatalogue.h"

#include <nlohmann/json.hpp>

#include "base/assets/bundleReader.h"
#include "base/util/json.h"
#include "platform/core/log.h"
#include "platform/core/runState.h"

namespace mirefall {
namespace {

struct Catalogue {
    std::map<std::string, SpriteData, std::less<>> entries;
    bool isLoaded = false;
};

// A missing or unreadable number becomes 0. `readEntry` refuses that for the frame size and count,
// but accepts it for the content size.
int integerAt(const Json& object, std::string_view key) {
    return json::integer(json::at(object, key)).value_or(0);
}

std::optional<Sequence> readAnimation(const Json& row, int numFrames) {
    Sequence sequence{.name = json::text(json::at(row, "name")).value_or(""),
                      .time = Millis(std::max(0.0, json::number(json::at(row, "time")).value_or(0))),
                      .loopCount = std::max(0, integerAt(row, "loopCount")),
                      .bounce = json::text(json::at(row, "loopDirection")) == "bounce"};
    for (const Json& value : json::list(json::at(row, "frames"))) {
        const int frame = json::integer(value).value_or(0);
        // Frames count from 1, so a sheet of 24 accepts 1 to 24. A value that is no integer has
        // become 0 above and fails here too.
        if (frame < 1 || frame > numFrames) return std::nullopt;
        sequence.frames.push_back(frame);
    }
    if (sequence.frames.empty()) return std::nullopt;
    return sequence;
}

std::optional<SpriteData> readEntry(const Json& entry) {
    // The values are matched to the fields by position, so their order has to follow the
    // declaration of `SpriteData`.
    SpriteData data{integerAt(entry, "width"), integerAt(entry, "height"), integerAt(entry, "numFrames"),
                    integerAt(entry, "sheetContentWidth"), integerAt(entry, "sheetContentHeight")};
    if (data.width < 1 || data.height < 1 || data.numFrames < 1) return std::nullopt;
    std::vector<Sequence> animations;
    for (const Json& row : json::list(json::at(entry, "animations"))) {
        std::optional<Sequence> animation = readAnimation(row, data.numFrames);
        // One bad animation condemns the entire entry, so a sheet never loads with some of its
        // animations missing.
        if (!animation) return std::nullopt;
        animations.push_back(std::move(*animation));
    }
    // Set even when there are no rows, because `animation` dereferences the list without a check.
    data.animations = std::make_shared<const std::vector<Sequence>>(std::move(animations));
    for (const Json& layer : json::list(json::at(entry, "layers")))
        data.layers.push_back(json::text(layer).value_or(""));
    if (data.layers.empty()) data.layers.emplace_back();
    return data;
}

void load(Catalogue& catalogue) {
    const Json elements = json::parse(assets().fetch(kSpriteCataloguePath).value_or(""));
    if (!elements.is_array()) return print("The sprite catalogue ", kSpriteCataloguePath, " cannot be read.");
    // Set once the file has parsed, before its entries are read: damaged entries do not cause
    // another load, but an unreadable file is tried again at the next lookup.
    catalogue.isLoaded = true;
    for (const Json& element : elements) {
        for (const auto& [key, entry] : json::object(element).items()) {
            if (std::optional<SpriteData> data = readEntry(entry))
                catalogue.entries.emplace(key, std::move(*data));
            else
                print("The sprite catalogue's entry ", key, " is damaged.");
        }
    }
}

}  // namespace

int SpriteData::frameShift(int layer) const {
    if (layers.size() < 2) return 0;
    // Layers share the frames evenly: with 30 frames in 3 layers the shifts are 0, 10 and 20, so
    // frame 4 of an animation is frame 24 on the last layer. The division is done in doubles and
    // then rounded.
    return static_cast<int>(std::lround(static_cast<double>(numFrames) * layer / layers.size()));
}

const Sequence* SpriteData::animation(std::string_view name) const {
    const auto found = std::ranges::find(*animations, name, &Sequence::name);
    return found == animations->end() ? nullptr : &*found;
}

void loadSpriteCatalogue() {
    Catalogue& catalogue = runState<Catalogue>();
    if (!catalogue.isLoaded) load(catalogue);
}

const SpriteData* findSpriteData(std::string_view dataName) {
    loadSpriteCatalogue();
    const Catalogue& catalogue = runState<Catalogue>();
    const auto found = catalogue.entries.find(dataName);
    return found == catalogue.entries.end() ? nullptr : &found->second;
}

}  // namespace mirefall
