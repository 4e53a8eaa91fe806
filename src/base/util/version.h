// Whether the app is recent enough for the game server.
#pragma once

#include <string_view>

namespace mirefall::util {

/// True too when either text cannot be read as a version.
bool checkMinSupportedVersion(std::string_view minVersion, std::string_view actualVersion);
/// Compares this app's version with the minimum stored in the settings, and logs the outcome.
bool isVersionSupported();

}  // namespace mirefall::util
