/*
 * Dresses the hero's figure with extra sprite layers for guns, the laser's sight and hands.
 * addLayer() does the work for them all, choosing the sheet that fits his build and lining the
 * layer up with the figure, and the other functions choose sheets and colours. After adding
 * layers, restartHeroLayers() brings them into step with the old ones.
 */
#include "weapons/guns/layers.h"

#include "base/save/gameProgress.h"
#include "base/util/constants.h"
#include "media/images/smartSprite.h"
#include "platform/core/log.h"
#include "world/level.h"

namespace mirefall::armeria {
namespace {

/// These two skins have a build of their own, and sheets to fit it.
bool hasOtherBuild() {
    const int skin = gameProgress::personaggio().skin;
    return skin == 3 || skin == 4;
}

Color handColor() {
    const Look& look = gameProgress::personaggio();
    // The build is tested first, so skins 3 and 4 share one colour. Skins 1 and 2 have their own,
    // and any other takes the colour chosen as pelle_c.
    if (hasOtherBuild()) return {0.9832, 0.98752, 0.785416};
    if (look.skin == 1) return {0.88532, 0.69952, 0.6516};
    if (look.skin == 2) return {0.9, 0.9, 1};
    return util::colori::of("pelle", look.pelle_c);
}

Ref<Sprite> addLayer(std::string_view sheet) {
    SmartSprite* figure = hero().sprite();
    // For sheet "laser2" this gives personaggio/laser2.png, or personaggio/laser22.png for the
    // other build.
    const std::string file = concat("personaggio/", sheet, hasOtherBuild() ? "2" : "", ".png");
    const auto source = newSmartSprite(file, "stay", nullptr, 0, 0, {}, "personaggio.png");
    const Ref<Sprite> layer = source->strato1();
    // The layer must move to the figure before its source is removed, or it would go with it.
    figure->insert(layer);
    source->remove();
    // In water the first layer has sunk.
    layer->setPosition(figure->strato1()->position());
    return layer;
}

Ref<Sprite> addTintedLayer(std::string_view sheet, Color tint) {
    const Ref<Sprite> layer = addLayer(sheet);
    layer->setFillColor(tint);
    layer->noColor = true;
    return layer;
}

}  // namespace

Ref<Sprite> addGunLayer(const GunSpec& gun) {
    // The flamethrower borrows the potato gun's sheet in orange. Other guns need a sheet named
    // after their tipoArma.
    return gun.tipoArma == "lanciafiamme" ? addTintedLayer("sparapatate", {1, 0.5, 0.3})
                                          : addLayer(gun.tipoArma);
}

Ref<Sprite> addSightLayer() {
    return addTintedLayer("laser2", kBlack);
}

Ref<Sprite> addHandsLayer() {
    const Ref<Sprite> hands = addLayer("maniFucile");
    hands->setFillColor(handColor());
    return hands;
}

void restartHeroLayers() {
    hero().smartStay();
    SmartSprite* figure = hero().sprite();
    // Plays the sequence that is already current, forced so that it starts over and takes the new
    // layers with it.
    figure->playSeqForced(figure->currSeq());
}

}  // namespace mirefall::armeria
