// Sprite sheets: frames packed into one picture, and the export description that the catalogue tool reads.
#pragma once

#include <string>
#include <vector>

#include "core/canvas.h"

namespace content {

// Where export descriptions are dropped, and the catalogue the game makes of them (deleting them as it does).
constexpr const char* kDescriptionFolder = "lib/img/sprites/raw/";
constexpr const char* kCataloguePath = "lib/img/sprites/spritesData.json";

struct Animation {
    std::string name;
    std::vector<int> frames;  // counted from 0, within one layer
    int timeMs = 1000;        // for one pass
    int repeat = 0;           // passes; 0 is for ever
    bool bounce = false;
};

struct Sheet {
    std::vector<Canvas> frames;  // all one size, in sheet pixels; every frame of a layer, then the next layer
    std::vector<std::string> layers = {"main"};
    std::vector<Animation> animations;  // the first plays when the game names none
};

// Frames go left to right, then down, without gaps.
Canvas packSheet(const Sheet& sheet);
// `key` is the name under which the catalogue will list the sheet, such as "zombie_1.png".
std::string describeSheet(const Sheet& sheet, const std::string& key);

}  // namespace content
