/*
 * Reads dotted version texts into lists of numbers and compares the app's own with the stored
 * minimum, letting the app pass when either text is unreadable.
 */
#include "base/util/version.h"

#include "base/save/gameProgress.h"
#include "base/util/helpers.h"
#include "base/util/state.h"
#include "platform/core/log.h"

namespace mirefall::util {
namespace {

constexpr std::size_t kIosPlaces = 3;

/// Empty when the text is no version.
std::vector<double> readVersion(std::string_view text) {
    // Blank text leaves nothing here, since the missing position is capped at the size.
    // "v1.12.3-beta" becomes 1, 12, 3.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('v') || text.starts_with('V')) text.remove_prefix(1);
    std::vector<double> numbers;
    if (text.starts_with('.')) return numbers;
    for (const std::string& digits : mysplit(text.substr(0, text.find_first_not_of("0123456789.")), "."))
        numbers.push_back(toNumber(digits).value_or(0));
    return numbers;
}

}  // namespace

bool checkMinSupportedVersion(std::string_view minVersion, std::string_view actualVersion) {
    std::vector<double> minimum = readVersion(minVersion), actual = readVersion(actualVersion);
    if (minimum.empty() || actual.empty()) return true;
    // Both lists get one length, padded with zeros or cut. Unpadded, {1, 2} would rank below {1,
    // 2, 0}, and app 1.2 would fail a minimum of 1.2.0.
    const std::size_t places = isIos() ? kIosPlaces : std::max(minimum.size(), actual.size());
    minimum.resize(places);
    actual.resize(places);
    // Compares place by place as numbers, so 1.10 beats 1.9.
    return actual >= minimum;
}

bool isVersionSupported() {
    const std::string& minimum = gameProgress::settings().minVersion;
    std::string actual = device::info().appVersion;
    if (isSimulator()) actual = isIos() ? "2028.10.101010" : "2.0.0";
    print("--------------------");
    print("controllo versione...\t", minimum, '\t', actual);
    const bool isSupported = checkMinSupportedVersion(minimum, actual);
    print("[...]\t", std::boolalpha, isSupported);
    return isSupported;
}

}  // namespace mirefall::util
