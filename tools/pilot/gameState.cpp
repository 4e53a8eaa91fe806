#include "pilot/gameState.h"

#include <nlohmann/json.hpp>

#include "base/save/gameProgress.h"
#include "pilot/screenTexts.h"
#include "platform/system/scenes.h"
#include "platform/time/clock.h"

namespace mirefall {

using nlohmann::json;

json gameState() {
    json texts = json::array();
    for (const auto& [text, centre] : visibleTexts())
        texts.push_back({{"text", text}, {"x", centre.x}, {"y", centre.y}});
    return {
        {"scene", scenes::currentName()},
        {"frame", frameCount()},
        {"progress", json::parse(gameProgress::progress().toJson())},
        {"settings", json::parse(gameProgress::settings().toJson())},
        {"texts", texts},
        {"level", nullptr},  // TODO: describe the running level once the level scene exists.
    };
}

}  // namespace mirefall
