/*
 * Rewrites the level's lists so that each group gives way to its clones. `expandList` swaps a
 * group for what `clonesOf` returns; there each clone starts as a copy of the group and gets its
 * picture, its place, its own keys and contents, and last its random variations. Nothing is built
 * here, only records change, so this must run before the lists are used.
 */
#include "play/loader/groups.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "play/loader/limits.h"
#include "play/loader/presets.h"

namespace mirefall::caricaSchema {
namespace {

constexpr double kDefaultSpacing = 100;

/// A whole number out of the range [a, b] under `key`, when there is one.
std::optional<int> drawFromRange(const Record& group, std::string_view key) {
    const std::vector<double> range = group.numbers(key);
    if (range.size() < 2) return std::nullopt;
    const auto bounded = [](double end) {
        // Clamped before the cast, as a huge double would not fit an int. Fractions are cut off.
        return static_cast<int>(std::clamp(end, -kFarthestPlace, kFarthestPlace));
    };
    return randomInt(bounded(range[0]), bounded(range[1]));
}

// With `quanteX` 4 and `xx` 100 the columns stand at -100, 0, 100 and 200 from the group's x, and
// rows go down from its y. `n` starts at 1, so the first clone is already one `passo` away.
void place(const Record& clone, const Record& group, int column, int row, int n) {
    const double xx = group.number("xx", kDefaultSpacing), yy = group.number("yy", kDefaultSpacing);
    const Vec2 step{group.number("passoX", 0), group.number("passoY", 0)};
    Vec2 at =
        group.offset() + Vec2{xx * (column - group.integer("quanteX") / 2.0), yy * (row - 1)} + step * n;
    at.x += drawFromRange(group, "passoXRange").value_or(0);
    at.y += drawFromRange(group, "passoYRange").value_or(0);
    clone.set("x", at.x);
    clone.set("y", at.y);
}

/// What must differ from clone to clone: keys, contents and openings.
void individualise(const Record& clone, const Record& group, int n) {
    // Only the first clone keeps the group's `contiene`, or its content would appear once per
    // clone. `contieneGruppo` below gives each clone a numbered one instead.
    if (n > 1) clone.erase("contiene");
    // With 3, clones 3, 6 and 9 get the other sprite; 0 turns this off and keeps the modulo from
    // dividing by zero.
    if (const int every = group.integer("spriteAlternativoOgni", 0); every > 0 && n % every == 0)
        clone.set("sprite", group.text("spriteAlternativo"));
    for (const char* kind : {"porta", "portaVetro", "vetrata"}) {
        if (!group.isRecord(kind)) continue;
        // Each clone needs its own opening, or the numbered key set next would show in the group
        // and in its other clones.
        const Record opening = group.record(kind).deepCopy();
        if (const auto stem = opening.maybeText("chiaveInsieme")) opening.set("chiave", concat(*stem, n));
        clone.set(kind, opening);
    }
    if (const auto stem = group.maybeText("chiave")) clone.set("chiave", concat(*stem, n));
    if (const auto stem = group.maybeText("contieneGruppo")) clone.set("contiene", concat(*stem, n));
}

void drawVariations(const Record& clone, const Record& group) {
    // `stato` names the method that `runStates` invokes once the entity is built.
    if (const auto states = group.texts("statiRandom"); !states.empty()) clone.set("stato", randomOf(states));
    if (const auto rotation = drawFromRange(group, "rotationRange")) clone.set("rotation", *rotation);
    if (const auto classes = group.numbers("classi"); !classes.empty())
        clone.set("classe", randomOf(classes));
}

void expandList(const Record& schema, std::string_view name) {
    const bool holdsObjects = name == "ostacoli";
    checkLength(schema, name);
    std::vector<Record>& entries = schema.list(name);
    // Walking backwards lets the loop erase and append without shifting the entries still to come.
    // Clones land behind the index and are not visited again, which matters because they still
    // carry `insieme`.
    for (auto i = std::ssize(entries) - 1; i >= 0; --i) {
        const Record entry = entries[i];
        if (!entry.flag("insieme")) {
            if (holdsObjects) applyImagePresets(schema, entry);
            if (name == "zombies" && entry.flag("aggiungiMangiatoia")) addCorpse(schema, entry);
            continue;
        }
        entries.erase(entries.begin() + i);
        for (const Record& clone : clonesOf(entry)) {
            entries.push_back(clone);
            // The loop will not reach the clones, so they get their presets here.
            if (holdsObjects) applyImagePresets(schema, clone);
        }
        // Checked after each group, so that a list stops growing at the first excess.
        checkLength(schema, name);
    }
}

}  // namespace

std::vector<Record> clonesOf(const Record& group) {
    const int columns = copiesOf(group, "quanteX"), rows = copiesOf(group, "quanteY");
    if (columns * rows > kMostCopies) reject("insieme", concat("makes more than ", kMostCopies, " clones"));
    const int variants = group.integer("insieme", 1), firstVariant = group.integer("imgInd", 1);
    const auto picture = group.flag("imgFissa") ? std::nullopt : group.maybeText("img");

    std::vector<Record> clones;
    int variant = firstVariant;
    for (int column = 1; column <= columns; ++column) {
        for (int row = 1; row <= rows; ++row) {
            const Record clone = clones.emplace_back(group.copy());
            const int n = static_cast<int>(clones.size());
            // Advances before use: with `insieme` 3 and `imgInd` 1 the pictures are numbered 2, 3,
            // 1, 2 and so on.
            variant = variant < variants ? variant + 1 : firstVariant;
            if (picture) clone.set("img", concat(*picture, variant));
            place(clone, group, column, row, n);
            individualise(clone, group, n);
            drawVariations(clone, group);
        }
    }
    return clones;
}

void expandGroups(const Record& schema) {
    for (const char* name : {"luci", "ostacoli", "muri", "zombies", "armi"}) expandList(schema, name);
}

}  // namespace mirefall::caricaSchema
