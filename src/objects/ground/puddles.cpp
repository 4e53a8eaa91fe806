// Puddles of water, blood or cement, some with a live wire in them; and broken glass.
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "objects/ground/ground.h"
#include "objects/ground/splashes.h"
#include "objects/kinds.h"
#include "objects/pozze.h"
#include "platform/core/log.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Color kPlainSplash{0.6, 0.7, 0.8};
constexpr int kLimbLooks = 6, kLimbs = 3;
constexpr double kLimbSpread = 15, kLimbTurn = 50;
constexpr double kSparkSpread = 0.4, kShockHeight = 20, kShockForce = 100;
constexpr Millis kSparkInterval = 1s, kShockTime = 1s;

// Figures that have taken their shock. It is kept in the level's state and so shared by all live
// puddles: stepping from one into another does not hurt twice.
struct Shocked {
    std::set<const Entity*> figures;
};

void layOnFloor(Ostacolo& object, Node* picture) {
    object.setNode(picture);
    object.isPozza = object.alwaysDown = object.noOmbra = true;
}

// Each limb lies 15 units further out than the last, at 15, 30 and 45 in both x and y, with the
// signs drawn at random. The turn depends on the look: number 3 is turned by 150 degrees, one way
// or the other.
void scatterLimbs(const Ostacolo& puddle) {
    double spread = 0;
    for (const int look : util::random(1, kLimbLooks, kLimbs)) {
        spread += kLimbSpread;
        const Vec2 place = puddle.position() + Vec2{spread * randomSign(), spread * randomSign()};
        createNewImage(concat("lib/img/scenes/arredi/arto", look, ".png"), place.x, place.y,
                       level().gruppOggettiPiatti)
            ->rotation = kLimbTurn * look * randomSign();
    }
}

// Needs the puddle's node in place, since the spread of the sparks is taken from its width and
// height. The endless timer refers to the puddle, which therefore has to outlast it.
void electrify(Ostacolo& puddle) {
    Level& scene = level();
    const auto [x, y] = puddle.def.position();
    createNewImage("lib/img/scenes/arredi/filoElettrico.png", x, y, scene.gruppoPavimentoImpermeabile);
    const Ref<Effect> sparks = createEffect(scene.gruppoLuciSuperiore, "scarica",
                                            {{"sourcePositionVariancex", kSparkSpread * puddle.width()},
                                             {"sourcePositionVariancey", kSparkSpread * puddle.height()},
                                             {"maxParticles", 100},
                                             // So many at their usual size would hide the puddle.
                                             {"startParticleSize", 9},
                                             {"startParticleSizeVariance", 5},
                                             {"finishParticleSize", 4},
                                             {"duration", 0.4}});
    sparks->setPosition(x, y);
    const auto crackle = [&puddle, sparks] {
        sparks->playEffect();
        puddle.suono = "scarica2";
    };
    // Called once by hand, because the timer fires for the first time only after a full second. A
    // burst of 0.4 is over before the next one starts.
    crackle();
    util::makeTimer(kSparkInterval, crackle, kForever);

    const Vec2 offset = puddle.def.offset();
    // The light follows the puddle and takes the record's offset, whereas the sparks and the glow
    // stand still and take its position.
    lights::creaLuce(
        {.x = offset.x, .y = offset.y, .color = {0.75, 0.851, 1}, .scale = 3, .follower = &puddle});
    const Ref<Picture> glow = createNewImage(kSoftDot, x, y, scene.gruppoOmbre);
    glow->setScale(0.4);
    glow->alpha = 0.1;
    glow->blendMode = BlendMode::add;
    glow->setFillColor({0.3, 0.5, 1});
    // Swells from 0.4 to 0.5 in size and from 0.1 to 0.5 in opacity and back, for ever.
    transition(glow, {.scale = 0.5, .alpha = 0.5, .easing = Easing::continuousLoop, .iterations = kForever});
}

// Called for each ripple that a figure makes in a live puddle. Sound and sparks come every time;
// the harm further down comes only when the figure is not yet in the set.
void shock(Ostacolo& puddle, Entity& figure) {
    playVariantAt("folgorazione", 3, 0.5, puddle);
    playVariantAt("zombieColpito", 3, 0.5, puddle);
    const Ref<Effect> sparks = createEffect(figure.node()->parent(), "scarica");
    sparks->setPosition(figure.x(), figure.y() - kShockHeight);
    util::makeTimer(kShockTime, [sparks] { sparks->remove(); });

    std::set<const Entity*>& folgorati = level().state<Shocked>().figures;
    // The insert stands last so that a dead figure never enters the set. A figure without any
    // `vita` counts as having none.
    if (figure.morto || figure.vita.value_or(0) <= 0 || !folgorati.insert(&figure).second) return;
    // A zombie is never taken out of the set, so it is struck once per level. The hero is taken
    // out after a second and can be hurt again if still wading. Others are entered but not harmed.
    if (figure.isZombie) {
        figure.colpisci({.forza = kShockForce});
    } else if (figure.isPersonaggioPrincipale) {
        figure.colpito(nullptr);
        // Holds references to the figure and to the set in the level's state, so both must still
        // be there a second later.
        util::makeTimer(kShockTime, [&figure, &folgorati] { folgorati.erase(&figure); });
    }
}

}  // namespace

void kinds::vetri(Ostacolo& glass) {
    layOnFloor(glass, createNewImage(util::getImagePath(glass.def.text("img")), 0, 0,
                                     level().gruppoPavimentoImpermeabile));
    // Comes after layOnFloor() and adds only sound and spray: glass does no harm here.
    makeCrunchySurface(glass);
}

void kinds::pozza(Ostacolo& puddle) {
    const Record& entry = puddle.def;
    const ostacoli::Pozza outline = ostacoli::pozze(entry.integer("taglia", 1));
    const Ref<Polygon> shape = newPolygon(level().gruppoPavimentoImpermeabile, 0, 0, outline.vertici);
    layOnFloor(puddle, shape);
    // The feet come with the outline, so they match the chosen "taglia".
    puddle.piedi = outline.piedi;
    puddle.ignifugo = true;

    const std::optional<Color> color = entry.color();
    const Vec2 size{shape->width(), shape->height()};
    // Cement comes first, whatever its colour. A colour whose red is below its green or blue, such
    // as (0.2, 0.4, 0.8), gets the moving sea. The rest, including puddles without a colour, get
    // one of two wave pictures, picked by whether the number of objects so far is even.
    if (entry.flag("cemento"))
        paintTiled(shape, "oggetti/prato", size);
    else if (color && color->r < std::max(color->g, color->b))
        animations::sea(shape, kWaterPicture);
    else
        paintTiled(shape, level().oggetti.size() % 2 == 0 ? "oggetti/onde2" : "oggetti/onde3", size);

    // Only a colour with more red than both green and blue counts as blood; (0.5, 0.5, 0.5) does
    // not.
    if (color && color->r > std::max(color->g, color->b) && !entry.flag("noArti"))
        util::makeTimer(999ms, [&puddle] { scatterLimbs(puddle); });

    Hook<void(Entity&)> onScarica;
    if (entry.flag("elettrica")) {
        electrify(puddle);
        onScarica = [&puddle](Entity& figure) { shock(puddle, figure); };
    }
    // The shock travels as the ripple hook of the splash surface. Cement has no such surface, so
    // it neither splashes nor shocks.
    if (!entry.flag("cemento")) makeSplashSurface(puddle, color.value_or(kPlainSplash), onScarica);
}

}  // namespace mirefall
