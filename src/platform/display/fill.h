// What a shape is painted with: a colour, a gradient or a picture, and a shader effect over it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types.h"
#include "platform/display/texture.h"

namespace mirefall {

enum class BlendMode { normal, add, multiply, screen };
enum class GradientDirection { down, up, left, right };

struct Gradient {
    Color from, to;
    GradientDirection direction = GradientDirection::down;
};

struct EffectParameter {
    std::string name;
    double initial = 0, min = 0, max = 1;
};

/// A shader effect. `source` is GLSL ES 3 that defines `vec4 effect(vec2 uv)`, giving a premultiplied
/// colour that is then tinted. `uv` runs from 0 to 1 across the shape. It can use `vec4 image(vec2)`,
/// `vec4 secondImage(vec2)`, which repeats, `vec4 params`, `vec2 shapeSize` and `float time`, in seconds.
struct EffectDefinition {
    std::string name;
    std::vector<EffectParameter> parameters;  ///< At most four.
    std::string source;
};

/// Built in: "filter.brightness" (intensity), "filter.exposure" (exposure), "filter.grayscale",
/// "filter.pixelate" (numPixels) and "filter.swirl" (intensity).
void defineEffect(EffectDefinition definition);

class Fill {
public:
    Color color;                       ///< Multiplies the picture.
    std::optional<Gradient> gradient;  ///< Takes the place of `color`.

    // Where the picture lies: offset in tiles, tile size over shape size, degrees about the centre.
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;

    /// Stretches a picture over the shape, with the wrap mode that is the default now. Null for none.
    void setImage(Ref<Texture> texture, Ref<Texture> second = nullptr);
    Texture* image() const { return image_; }
    Texture* secondImage() const { return second_; }
    Wrap wrap() const { return wrap_; }
    /// Shows only these pixels of the picture, until the next `setImage`.
    void setFrame(const Bounds& pixels) { frame_ = pixels; }
    const std::optional<Bounds>& frame() const { return frame_; }

    /// Starts from the effect's initial parameters.
    void setEffect(std::string_view name);
    void clearEffect();
    bool hasEffect() const;
    void setEffectParameter(std::string_view name, double value);
    double effectParameter(std::string_view name) const;
    const EffectDefinition* effect() const { return effect_.get(); }
    std::array<float, 4> effectValues() const;

private:
    Ref<Texture> image_, second_;
    Wrap wrap_ = Wrap::clamp;
    std::optional<Bounds> frame_;
    std::shared_ptr<const EffectDefinition> effect_;
    std::array<double, 4> values_{};
};

}  // namespace mirefall
