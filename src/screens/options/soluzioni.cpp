#include "screens/options/soluzioni.h"

#include "base/config/gameSettings.h"
#include "platform/core/log.h"

namespace mirefall::soluzioni {

std::string settingName(int scn, int lvl) {
    return concat("walkthrough", scn, '_', lvl);
}

std::optional<std::string> link(int scn, int lvl) {
    // The tutorial is level 0 of the first chapter, and has no video.
    if (scn < 1 || scn > kChapters || lvl < 1 || lvl > kLevels) return std::nullopt;
    std::string address = gameSettings::address(settingName(scn, lvl));
    if (address.empty()) return std::nullopt;
    return address;
}

}  // namespace mirefall::soluzioni
