// The road from an asset path to a picture on screen. A null group is the stage.
#pragma once

#include <string>
#include <string_view>

#include "media/images/smartSprite.h"
#include "platform/display/shapes.h"

namespace mirefall {

/// An image that remembers its file.
class Picture : public Shape {
public:
    explicit Picture(std::string_view path);

    const std::string fileName;
};

/// At its natural size, centred at (x, y). A missing file is reported and a placeholder shows.
Ref<Picture> createNewImage(std::string_view path, double x, double y, Group* group);
Ref<Shape> createNewRect(double x, double y, double w, double h, Group* group);

}  // namespace mirefall
