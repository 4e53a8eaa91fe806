// Recipes: layers and other recipes, placed in time. Effects and instruments are both written this way.
#pragma once

#include <map>
#include <memory>
#include <variant>

#include "audio/layer.h"
#include "core/source.h"

namespace content::audio {

// When, how often and how an ingredient sounds. Times are seconds, pitches semitones.
struct Placement {
    std::vector<double> starts{0};
    int times = 1;
    double every = 0;
    double within = 0;
    double loose = 0;
    double gain = 1;
    double fade = 1;
    double pitch = 0;
    double jitter = 0;
    std::vector<double> notes{0};
    double stretch = 1;
};

struct Ingredient;
using Recipe = std::vector<Ingredient>;

struct Ingredient {
    Line line;
    std::variant<Layer, std::shared_ptr<const Recipe>> what;
    Placement placement;
};

// The recipes a source has named so far. One can only use those above it, so none can contain itself.
class Cookbook {
public:
    const Recipe& define(const std::string& name, const Block& block);
    // Fails at `usedBy` when there is none of that name.
    std::shared_ptr<const Recipe> find(const std::string& name, const Line& usedBy) const;

private:
    std::map<std::string, std::shared_ptr<const Recipe>> recipes_;
};

Signal renderRecipe(const Recipe& recipe, const Playing& playing, Chance& chance);

// The option's value, or `fallback` without it. Fails when it is outside `least` to `most`.
double rangedOption(const Line& line, std::string_view key, double fallback, double least, double most);

}  // namespace content::audio
