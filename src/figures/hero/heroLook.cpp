/*
 * Draws the hero from his saved look: a complete skin, a default sheet, or a figure stacked from
 * tinted parts. For the stacked figure each part is checked against the permitted styles and its
 * palette, then its layer is moved onto the first one. A part that fails the check puts the
 * stranger's picture on the figure, and a look that yields no layer at all gives the stranger
 * alone.
 */
#include "figures/hero/heroLook.h"

#include "base/save/gameProgress.h"
#include "base/util/constants.h"
#include "base/util/helpers.h"
#include "platform/core/log.h"

namespace mirefall::personaggi {
namespace {

// This is the drawing order, so a part hides those before it.
constexpr std::string_view kPartsBottomUp[] = {"pelle",   "lineamenti", "occhi", "gambe",    "busto",
                                               "capelli", "trucco",     "barba", "cappello", "occhiali"};

Ref<SmartSprite> heroSheet(std::string_view file, Group* grp) {
    return newSmartSprite(file, "stay", grp, 0, 0, {}, kHeroSpriteData);
}

Ref<SmartSprite> stranger(Group* grp) {
    return newSmartSprite("superstiti/chr_superstiteZuvuza.png", "stay", grp, 0, 0, {},
                          "chr_superstiteZuvuza.png");
}

// Checks only the upper bound; `addPart` has already turned away styles below 1.
bool styleExists(std::string_view part, int style) {
    return std::ranges::any_of(
        lookAmmessi, [&](const StyleRange& range) { return range.part == part && style <= range.highest; });
}

/// The first layer becomes the figure, and later ones go on top of it.
class LayerStack {
public:
    explicit LayerStack(Group* grp) : grp_(grp) {}

    void add(std::string_view name, Color tint) {
        const Ref<SmartSprite> sheet = heroSheet(concat("personaggio/", name, ".png"), grp_);
        sheet->strato1()->setFillColor(tint);
        // The first sheet is kept whole as the figure. From later ones only the first layer moves
        // over, and the emptied sheet is removed.
        if (!figure_) return void(figure_ = sheet);
        figure_->insert(sheet->strato1());
        sheet->remove();
    }
    void addStranger() {
        // With no figure yet nothing is added, because `figure` falls back to the stranger.
        if (figure_) stranger(figure_)->setY(figure_->height() / 2);
    }
    Ref<SmartSprite> figure() const { return figure_ ? figure_ : stranger(grp_); }

private:
    Group* grp_;
    Ref<SmartSprite> figure_;
};

void addPart(LayerStack& stack, const Look& look, std::string_view part) {
    // The eyes have a colour but no style, so the style tests do not apply and their sheet has no
    // number.
    const bool isEyes = part == "occhi";
    const int style = look.get(part);
    if (!isEyes && style == Look::kUnreadable) return stack.addStranger();
    if (!isEyes && style < 1) return;

    // Looks also come from the server, so nothing in one is trusted.
    const auto palette = util::colori::paletteOf(part);
    // Colours count from 1: with a palette of four, 4 picks the last entry, while 0 and 5 bring
    // the stranger.
    const int colour = look.get(concat(part, "_c"));
    const bool isTinted = part != "lineamenti";
    if ((!isEyes && !styleExists(part, style)) || (isTinted && (colour < 1 || colour > std::ssize(palette))))
        return stack.addStranger();

    const Color tint = isTinted ? palette[colour - 1] : kWhite;
    stack.add(isEyes ? std::string(part) : concat(part, style), tint);
    // Arms and sleeves are separate sheets that take the tint of the skin or the top they belong
    // to.
    if (part == "pelle") stack.add("braccio", tint);
    if (part == "busto" && util::isContained(util::manicheCorte, style)) stack.add("manicaCorta", tint);
    if (part == "busto" && util::isContained(util::manicheLunghe, style)) stack.add("manicaLunga", tint);
}

}  // namespace

Ref<SmartSprite> heroSprite(Group* grp) {
    const Look& look = gameProgress::personaggio();
    // A skin comes first, then the default sheet when no look has been saved, and only then the
    // stacked figure.
    if (look.skin > 0) return heroSheet(concat("skins/", look.skin, ".png"), grp);
    if (usaPersonaggioDft()) return heroSheet("personaggioDft.png", grp);
    return generaPersonaggio(look, grp);
}

bool usaPersonaggioDft() {
    return !util::fileExists(gameProgress::getPersonaggioFileName());
}

Ref<SmartSprite> generaPersonaggio(const Look& look, Group* grp) {
    LayerStack stack(grp);
    for (const std::string_view part : kPartsBottomUp) addPart(stack, look, part);
    return stack.figure();
}

}  // namespace mirefall::personaggi
