/*
 * Builds the hero's figure from stacked groups, one per layer, each holding the sprite sheets
 * drawn at that depth. Changing a style replaces the sheet in its layer, and changing a colour
 * tints the sheets already there; both read the look that the preview was given. The sheets are
 * separate animations of one body, so all of them restart together whenever one is added.
 */
#include "screens/editor/preview.h"

#include <algorithm>
#include <cctype>

#include "base/base.h"
#include "figures/hero/heroLook.h"
#include "platform/display/screen.h"

namespace mirefall::editorPersonaggio {
namespace {

/// Bottom to top. The arm lies under the face, and the sleeves over the torso.
constexpr std::array<std::string_view, 12> kLayers{"pelle",  "pelle2", "lineamenti", "occhi",
                                                   "gambe",  "busto",  "manica",     "capelli",
                                                   "trucco", "barba",  "cappello",   "occhiali"};
constexpr double kScale = 2, kFeet = 100;

// The cast to unsigned char matters: `tolower` is undefined for negative values other than EOF,
// which plain chars can hold.
std::string lowered(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
    return result;
}

}  // namespace

Preview::Preview(Group* parent, const Look& look)
    : look_(look), grp_(newGroup(parent, screen::centerX, screen::centerY)) {
    // All groups are made before any is filled, so the drawing order follows `kLayers` and not the
    // order in which the parts are added below.
    for (std::size_t i = 0; i < kLayers.size(); ++i) layers_[i] = newGroup(grp_.get());

    addLayer("pelle2", "braccio");
    addLayer("occhi", "occhi");
    for (const std::string_view part :
         {"pelle", "lineamenti", "capelli", "occhiali", "trucco", "barba", "cappello", "busto", "gambe"})
        creaStratoVal(part, look_.get(part));
    // Both sleeves share one layer and stay there for good. `fitSleeves` shows the one that suits
    // the torso, and so needs both to exist.
    manicaCorta_ = addLayer("manica", "manicaCorta");
    manicaLunga_ = addLayer("manica", "manicaLunga");
    fitSleeves();
}

Group* Preview::layer(std::string_view name) const {
    const auto found = std::ranges::find(kLayers, name);
    return found == kLayers.end() ? nullptr : layers_[found - kLayers.begin()].get();
}

Ref<SmartSprite> Preview::addLayer(std::string_view layerName, std::string_view picture) {
    const Ref<SmartSprite> sheet =
        newSmartSprite(concat("personaggio/", picture, ".png"), "stay", layer(layerName), 0, kFeet, {},
                       personaggi::kHeroSpriteData);
    sheet->setScale(kScale);
    // A styled layer is tinted by its part, which its picture's name begins with.
    cambiaColore(sheet.get(), layerName == "pelle2" || layerName == "manica" ? picture : layerName);
    // The new sheet would otherwise run out of step with the layers already playing.
    restart();
    return sheet;
}

Ref<SmartSprite> Preview::creaStratoVal(std::string_view part, int style) {
    // The eyes and the fixed layers have no styles.
    if (style <= 0 || std::ranges::find(lookAmmessi, part, &StyleRange::part) == lookAmmessi.end()) return {};
    // The picture is named after part and style: "barba" with style 3 loads
    // "personaggio/barba3.png".
    return addLayer(part, concat(part, style));
}

// Empties the layer and builds the look's current style, leaving it empty for style 0. Meant for
// parts with styles: a fixed layer such as "occhi" would be emptied and not refilled. A new torso
// also needs `fitSleeves`, which is not called here.
void Preview::restyle(std::string_view part) {
    Group* group = layer(part);
    if (!group) return;
    while (group->numChildren() > 0) group->children().back()->remove();
    creaStratoVal(part, look_.get(part));
}

void Preview::recolour(std::string_view part) {
    // A part at style 0 has no sprite and is passed over; it gets its colour when a style is
    // built.
    if (SmartSprite* own = sprite(part)) cambiaColore(own, part);
    // The arm has its own layer but the skin's colour, so it has to follow along. The sleeves
    // follow the torso in the same way, the hidden one included, so that it is right when shown.
    if (part == "pelle") cambiaColore(layer("pelle2")->children().front().get(), "braccio");
    if (part == "occhi") cambiaColore(layer("occhi")->children().front().get(), "occhi");
    if (part == "busto")
        for (SmartSprite* sleeve : {manicaCorta_.get(), manicaLunga_.get()}) cambiaColore(sleeve, "busto");
}

// A torso in neither list shows no sleeves at all.
void Preview::fitSleeves() {
    manicaCorta_->isVisible = util::isContained(util::manicheCorte, look_.busto);
    manicaLunga_->isVisible = util::isContained(util::manicheLunghe, look_.busto);
}

SmartSprite* Preview::sprite(std::string_view part) const {
    const Group* group = layer(part);
    if (!group || group->numChildren() == 0) return nullptr;
    return dynamic_cast<SmartSprite*>(group->children().front().get());
}

void Preview::cambiaColore(Node* obj, std::string_view layerName) const {
    const std::string name = lowered(layerName);
    // The face features keep the colours of their picture.
    if (!obj || name == "lineamenti") return;
    // The arm takes the skin's colour and the sleeves the torso's. Other names lead to their own
    // field: "capelli" reads "capelli_c".
    Color tint;
    if (name == "pelle" || name == "braccio")
        tint = util::colori::of("pelle", look_.pelle_c);
    else if (name == "manicacorta" || name == "manicalunga")
        tint = util::colori::of("busto", look_.busto_c);
    else
        tint = util::colori::of(name, look_.get(concat(name, "_c")));
    if (auto* sheet = dynamic_cast<SmartSprite*>(obj))
        sheet->setFillColorGrp(tint);
    else if (Shape* shape = obj->asShape())
        shape->setFillColor(tint);
}

void Preview::restart() {
    for (const Ref<Group>& group : layers_)
        for (const Ref<Node>& child : group->children())
            if (auto* sheet = dynamic_cast<SmartSprite*>(child.get())) sheet->playSeqForced("stay");
}

}  // namespace mirefall::editorPersonaggio
