// PNG files to and from bytes.
#pragma once

#include <string>
#include <string_view>

#include "core/canvas.h"

namespace content {

std::string encodePng(const Canvas& canvas);
Canvas decodePng(std::string_view bytes);

}  // namespace content
