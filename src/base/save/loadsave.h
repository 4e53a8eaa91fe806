// The files that the game writes for itself, in the documents folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/files.h"

namespace mirefall {

/// Keeps a save from being read or edited at a glance: "#" and then its Base64.
namespace puppatore {
std::string puppa(std::string_view text);
/// A text without the "#" comes back unchanged; nothing when the rest is not Base64.
std::optional<std::string> spuppa(std::string_view text);
}  // namespace puppatore

namespace loadsave {
struct Written {
    bool ok;
    std::string text;  ///< As it was, or would have been, written.
};
/// A failure is logged and leaves the earlier file as it was.
Written saveText(std::string_view text, std::string_view fileName, bool wrap = false,
                 files::Access access = files::Access::everyone);
/// Unwrapped, however it was written.
std::optional<std::string> loadText(std::string_view fileName);
/// Renames a file that does not decode, so that the next save does not destroy it.
void setAside(std::string_view fileName);
}  // namespace loadsave

}  // namespace mirefall
