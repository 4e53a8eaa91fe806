// Text, laid out at once and rasterised at the window's resolution.
#pragma once

#include <string>

#include "platform/display/shapes.h"

namespace mirefall {

enum class Align { left, center, right };

struct TextOptions {
    std::string text;
    double x = 0, y = 0;
    double fontSize = 14;
    Align align = Align::left;
    double width = 0;   ///< Wraps at this width, which is then its own; 0 fits the text.
    double height = 0;  ///< Crops at this height; 0 fits the text.
};

class Text : public Shape {
public:
    explicit Text(const TextOptions& options);

    const std::string& text() const;
    void setText(std::string text);
    double fontSize() const;
    void setFontSize(double size);
};

Ref<Text> newText(Group* parent, const TextOptions& options);

}  // namespace mirefall
