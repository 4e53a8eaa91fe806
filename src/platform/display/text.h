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
    /// A new width wraps it and a new height crops it.
    void setSize(double width, double height) override;

protected:
    void drawFill(Painter& painter, const Placement& placement) override;

private:
    void layOut();
    double rasterScale(const Painter& painter, const Matrix& matrix);

    TextOptions options_;
    Ref<Texture> raster_;
    double rasterScale_ = 0;  ///< Pixels a unit.
    double shownScale_ = 0;
    std::int64_t shownFrame_ = 0;
};

Ref<Text> newText(Group* parent, const TextOptions& options);

}  // namespace mirefall
