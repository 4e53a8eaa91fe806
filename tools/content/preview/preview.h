// Contact sheets to look at: pictures side by side with their names, and each animation as a strip.
#pragma once

#include <map>
#include <string>

#include "core/canvas.h"

namespace content {

struct PreviewSettings {
    std::string only;  // texts parted by commas; a picture is shown when its path holds one of them
    int zoom = 3;
    int widthPx = 1900;
};

// `files` maps paths to bytes. A PNG whose export description is among them is shown as strips.
Canvas contactSheet(const std::map<std::string, std::string>& files, const PreviewSettings& settings);

}  // namespace content
