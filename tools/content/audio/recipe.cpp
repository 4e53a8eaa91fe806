/*
 * Turns the blocks of a sound description into recipes, and recipes into samples. Cookbook::define
 * reads each child of a block into an ingredient, which holds either a layer of its own or a
 * shared pointer to a recipe defined earlier. Rendering walks that tree: renderRecipe places the
 * repeats of each ingredient in time, and renderOnce either renders a layer or goes back into
 * renderRecipe with the pitch and stretch gathered on the way down. One Chance runs through the
 * whole walk, so the order of its draws is part of the result.
 */
#include "audio/recipe.h"

#include <cmath>
#include <sstream>

namespace content::audio {
namespace {

constexpr double kLongestSeconds = 60;
constexpr double kWidestSemitones = 60;

// readIngredient hands these names to allowOptions, so an option added to readPlacement must be
// added here too.
const std::vector<std::string_view> kPlacementOptions = {
    "at", "times", "every", "within", "loose", "gain", "fade", "pitch", "jitter", "notes", "stretch"};
const std::vector<std::string_view> kLayerOptions = {
    "hz",      "length", "attack",  "release", "decay", "lowpass", "highpass", "bandpass", "resonance",
    "vibrato", "waver",  "tremolo", "flutter", "drive", "vowels",  "throat",   "breath",   "growl"};

std::optional<Timbre> timbreNamed(std::string_view name) {
    static constexpr std::pair<std::string_view, Timbre> kTimbres[] = {
        {"sine", Timbre::sine},     {"triangle", Timbre::triangle}, {"saw", Timbre::saw},
        {"square", Timbre::square}, {"noise", Timbre::noise},       {"rumble", Timbre::rumble},
        {"voice", Timbre::voice},   {"string", Timbre::string},     {"wood", Timbre::wood},
        {"metal", Timbre::metal},   {"glass", Timbre::glass},       {"bell", Timbre::bell}};
    for (const auto& [known, timbre] : kTimbres) {
        if (known == name) return timbre;
    }
    return std::nullopt;
}

// Written as a test for being inside, so that NaN, for which both comparisons are false, ends in
// the failure. Nothing is returned after `fail`, so this relies on it not returning.
double inRange(const Line& line, std::string_view key, double value, double least, double most) {
    if (value >= least && value <= most) return value;
    std::ostringstream message;
    message << key << " must be from " << least << " to " << most;
    line.fail(message.str());
}

std::vector<double> listOption(const Line& line, std::string_view key, std::vector<double> fallback,
                               double least, double most) {
    const auto text = line.option(key);
    if (!text) return fallback;
    std::vector<double> values;
    for (const std::string& item : split(*text, ',')) {
        values.push_back(inRange(line, key, line.toNumber(item), least, most));
    }
    if (values.empty()) line.fail(std::string(key) + " needs a value");
    return values;
}

Glide glideOption(const Line& line, std::string_view key, Glide fallback = {}) {
    return listOption(line, key, std::move(fallback), 1, kSampleRate / 2.0);
}

Wobble wobbleOption(const Line& line, std::string_view key, double deepest) {
    // The limit of 2000 serves the rate; the depth is then held to its own, tighter one. For a
    // tremolo, 5 and 1.5 pass here, but 1.5 fails below because it is above 1.
    const auto values = listOption(line, key, {0, 0}, 0, 2000);
    if (values.size() != 2) line.fail(std::string(key) + " takes a rate and a depth");
    return {values[0], inRange(line, "the depth of " + std::string(key), values[1], 0, deepest)};
}

Layer readLayer(const Line& line, Timbre timbre) {
    Layer layer{.timbre = timbre};
    layer.hz = glideOption(line, "hz", layer.hz);
    layer.seconds = rangedOption(line, "length", layer.seconds, 0, kLongestSeconds);
    layer.attack = rangedOption(line, "attack", layer.attack, 0, kLongestSeconds);
    layer.release = rangedOption(line, "release", layer.release, 0, kLongestSeconds);
    layer.decay = rangedOption(line, "decay", layer.decay, 0, kLongestSeconds);
    layer.lowPass = glideOption(line, "lowpass");
    layer.highPass = glideOption(line, "highpass");
    layer.bandPass = glideOption(line, "bandpass");
    layer.resonance = rangedOption(line, "resonance", layer.resonance, 0.1, 50);
    layer.vibrato = wobbleOption(line, "vibrato", kWidestSemitones);
    layer.waver = wobbleOption(line, "waver", kWidestSemitones);
    layer.tremolo = wobbleOption(line, "tremolo", 1);
    layer.flutter = wobbleOption(line, "flutter", 1);
    layer.drive = rangedOption(line, "drive", layer.drive, 0, 50);
    layer.throat = rangedOption(line, "throat", layer.throat, 0.25, 4);
    layer.breath = rangedOption(line, "breath", layer.breath, 0, 1);
    layer.growl = rangedOption(line, "growl", layer.growl, 0, 1);
    layer.vowels = line.option("vowels").value_or(layer.vowels);
    if (layer.vowels.empty() || layer.vowels.find_first_not_of(kVowels) != std::string::npos) {
        line.fail("vowels are spelt with the letters " + std::string(kVowels));
    }
    return layer;
}

// `at`, `every`, `within` and `loose` cannot be negative, so no start comes before the sound
// begins. mixInto needs that, since it turns the start into an unsigned sample index.
Placement readPlacement(const Line& line) {
    Placement place;
    place.starts = listOption(line, "at", place.starts, 0, kLongestSeconds);
    // A fraction is cut off, so 2.5 becomes 2. The least of 1 keeps renderRecipe from dividing by
    // zero.
    place.times = static_cast<int>(rangedOption(line, "times", place.times, 1, 1000));
    place.every = rangedOption(line, "every", place.every, 0, kLongestSeconds);
    place.within = rangedOption(line, "within", place.within, 0, kLongestSeconds);
    place.loose = rangedOption(line, "loose", place.loose, 0, kLongestSeconds);
    place.gain = rangedOption(line, "gain", place.gain, 0, 10);
    place.fade = rangedOption(line, "fade", place.fade, 0, 2);
    place.pitch = rangedOption(line, "pitch", place.pitch, -kWidestSemitones, kWidestSemitones);
    place.jitter = rangedOption(line, "jitter", place.jitter, 0, kWidestSemitones);
    place.notes = listOption(line, "notes", place.notes, -kWidestSemitones, kWidestSemitones);
    place.stretch = rangedOption(line, "stretch", place.stretch, 0.05, 20);
    return place;
}

Ingredient readIngredient(const Block& block, const Cookbook& cookbook) {
    const Line& line = block.line;
    if (!block.children.empty()) block.children[0].line.fail("nothing goes under a layer");
    if (line.words.size() > 1) line.fail("unexpected '" + line.word(1) + "'");
    std::vector<std::string_view> allowed = kPlacementOptions;
    Ingredient ingredient{.line = line, .placement = readPlacement(line)};
    if (const auto timbre = timbreNamed(line.word(0))) {
        allowed.insert(allowed.end(), kLayerOptions.begin(), kLayerOptions.end());
        ingredient.what = readLayer(line, *timbre);
    } else {
        ingredient.what = cookbook.find(line.word(0), line);
    }
    // Left until here because the permitted names depend on the ingredient: `hz` suits a layer,
    // but not a recipe used by name.
    line.allowOptions(allowed);
    return ingredient;
}

Signal renderOnce(const Ingredient& ingredient, const Playing& playing, Chance& chance) {
    const auto* layer = std::get_if<Layer>(&ingredient.what);
    if (!layer)
        return renderRecipe(*std::get<std::shared_ptr<const Recipe>>(ingredient.what), playing, chance);
    // This depends on the playing, not only on the text: the same recipe may be given a held
    // length or none. The line kept in the ingredient lets the failure point to the source.
    if (layer->seconds == 0 && layer->decay == 0 && playing.heldSeconds == 0) {
        ingredient.line.fail("outside a loop or an instrument, a layer needs a length or a decay");
    }
    return renderLayer(*layer, playing, chance);
}

}  // namespace

double rangedOption(const Line& line, std::string_view key, double fallback, double least, double most) {
    return line.option(key) ? inRange(line, key, line.numberOption(key, fallback), least, most) : fallback;
}

const Recipe& Cookbook::define(const std::string& name, const Block& block) {
    if (recipes_.contains(name) || timbreNamed(name)) block.line.fail("the name '" + name + "' is taken");
    if (block.children.empty()) block.line.fail("'" + name + "' has no layers");
    auto recipe = std::make_shared<Recipe>();
    // The name is entered only after the children are read, so a recipe that names itself fails in
    // `find`.
    for (const Block& child : block.children) recipe->push_back(readIngredient(child, *this));
    return *(recipes_[name] = recipe);
}

std::shared_ptr<const Recipe> Cookbook::find(const std::string& name, const Line& usedBy) const {
    const auto found = recipes_.find(name);
    if (found == recipes_.end()) usedBy.fail("nothing above is called '" + name + "'");
    return found->second;
}

Signal renderRecipe(const Recipe& recipe, const Playing& playing, Chance& chance) {
    Signal mix;
    for (const Ingredient& ingredient : recipe) {
        const Placement& place = ingredient.placement;
        // `count` goes through all repeats of one start before the next: with two starts and
        // `times` 3, count 4 is the second start's second repeat. Notes and fade follow `count`,
        // so they run on across starts instead of beginning again.
        for (std::size_t count = 0; count < place.starts.size() * place.times; ++count) {
            const std::size_t repeat = count % place.times;
            double start = place.starts[count / place.times] + place.every * repeat;
            // Splits `within` into equal slots and picks a moment inside each: with `within` 1 and
            // `times` 4, repeat 2 falls between 0.5 and 0.75. Chance is drawn even when these
            // options are 0, so they don't alter the number of draws here.
            start += place.within * (repeat + chance.unit()) / place.times;
            start += place.loose * chance.unit();
            const double semitones =
                place.pitch + place.notes[count % place.notes.size()] + place.jitter * chance.eitherWay();
            Playing once = playing;
            once.pitch *= std::exp2(semitones / 12);
            once.stretch *= place.stretch;
            // The start follows the stretch from outside, not this ingredient's own, which affects
            // only what is inside it: a start of 0.5 in a recipe stretched by 2 comes at 1 second.
            // With a fade of 0 only the first repeat sounds, as pow(0, 0) is 1.
            mixInto(mix, renderOnce(ingredient, once, chance), start * playing.stretch,
                    place.gain * std::pow(place.fade, count));
        }
    }
    return mix;
}

}  // namespace content::audio
