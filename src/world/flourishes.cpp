// Short effects that anything in a level may set off: splashes, shock waves, grass, herbs and light columns.
#include "base/assets/bundleReader.h"
#include "base/util/geometry.h"
#include "base/util/helpers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/treeHelpers.h"
#include "platform/display/screen.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kSplashAhead = 30;
constexpr double kKillingRadius = 150, kShovingRadius = 50, kKillingForce = 3, kShovingForce = 0.1;
constexpr int kMostBlades = 40, kBladesAKick = 5;
constexpr double kColumnWidth = 50, kColumnHeight = 500;

struct Grass {
    int blades = 0;
};

// Shifts by the difference between the two groups' offsets, so it holds for groups that are
// neither scaled nor rotated against each other. With the main frame at x 100 and the space at 30,
// a world x of 5 becomes 75.
Vec2 worldToLocal(Vec2 place, const Group* space) {
    return place + util::getAbsolute(level().mainFrame) - util::getAbsolute(space);
}

bool feelsWave(Enemy& zombie, Entity& origin, double radius) {
    // colpisci is tested here because ondaDurto calls it without asking again. The states come
    // before the body, so the body of a dead or hidden zombie is not touched.
    return !zombie.morto && !zombie.isNascosto && zombie.node()->isVisible && zombie.colpisci &&
           zombie.body().isActive() && isWithin(origin.position(), zombie.position(), radius, radius) &&
           isAccessibile(origin, zombie);
}

Task flutter(Ref<Shape> blade) {
    Grass& grass = level().state<Grass>();
    ++grass.blades;
    int count = randomInt(3, 5);
    Vec2 target{0, blade->y() - randomInt(10, 20)};
    Millis time = 50ms * randomInt(5) * (7 - count);
    const int sway = randomInt(2, 5);
    target.x = blade->x() + sway * randomSign() * 2 * count;
    blade->xScale = randomSign();
    while (true) {
        blade->setFillColor(
            {0.9 - randomInt(2, 5) * 0.1, 0.8 - randomInt(3) * 0.1, 0.1 - randomInt(5) * 0.02});
        co_await transition(blade, {.x = target.x,
                                    .y = target.y,
                                    .xScale = -blade->xScale,
                                    .rotation = blade->rotation + 50,
                                    .alpha = blade->alpha - 0.5,
                                    .time = time});
        // The test uses the count before it is lowered, so a count of 3 makes four legs.
        if (count-- == 0) break;
        // By now the count is lowered and xScale flipped: after the first leg of a count of 3 the
        // blade drifts 8 units to the side its new scale points to, then less on each later leg,
        // and straight down on the last.
        target = blade->position() + Vec2{4 * count * blade->xScale, static_cast<double>(randomInt(20, 50))};
        time += 20ms;
    }
    --grass.blades;
    blade->remove();
}

}  // namespace

void splasha(Entity& acqua, Entity& figure, bool ahead) {
    Group* surface = acqua.node()->asGroup();
    if (!isLive(surface)) surface = level().gruppoPavimentoImpermeabile;
    // Each figure keeps one effect and plays it again while it is live, rather than gaining
    // another with every splash.
    if (!isLive(figure.schizziArma))
        figure.schizziArma = createEffect(surface, "schizzi",
                                          {{"startColorRed", 1},
                                           {"startColorGreen", 1},
                                           {"startColorBlue", 1},
                                           {"finishColorRed", 1},
                                           {"finishColorGreen", 1},
                                           {"finishColorBlue", 1},
                                           {"maxParticles", 500}});
    const Vec2 place = figure.position() + Vec2{ahead ? kSplashAhead * figure.node()->xScale : 0, 0};

    const Vec2 local = worldToLocal(place, surface);
    const auto ripple = createNewImage("lib/img/oggetti/ellisse.png", local.x, local.y, surface);
    ripple->setScale(0.125);
    ripple->alpha = 0.2;
    transitionAndRemove(ripple, {.scale = 2, .alpha = 0.1, .time = 1000ms});

    // The effect may still hang in the water where it was first made, so its place is worked out
    // against its own parent and not against this surface.
    figure.schizziArma->setPosition(worldToLocal(place, figure.schizziArma->parent()));
    figure.schizziArma->playEffect();
    if (&figure != level().ch) attivaZombies(noiseRange(), &figure);
}

void ondaDurto(Entity& origin, const ShockWave& wave) {
    // A given raggio wins over both defaults, even when it is 0.
    const double radius = wave.raggio.value_or(wave.uccidi ? kKillingRadius : kShovingRadius);
    const std::vector<Enemy*>& zombies = level().zombies;
    // Indexing with the size read afresh keeps the loop valid if a hit makes the level's own
    // vector grow.
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        Enemy& zombie = *zombies[i];
        if (!feelsWave(zombie, origin, radius)) continue;
        zombie.colpisci({.forza = wave.uccidi ? kKillingForce : kShovingForce});
        // The hit may just have killed it, hence the second look at morto.
        if (wave.incendia && !zombie.morto && !zombie.isBoss) incendia(zombie);
    }

    Group* layer = origin.exists() ? origin.node()->parent() : level().mainFrame.get();
    const auto ring = createNewImage(kSoftDot, origin.x(), origin.y(), layer);
    ring->setScale(0.1);
    ring->setFillColor(wave.color);
    ring->blendMode = BlendMode::screen;
    transitionAndRemove(ring, {.scale = 5, .alpha = 0, .time = 250ms});
}

void filiErba(const Entity& figure) {
    // The limit is checked once for the whole kick: with 40 blades in the air five more still
    // start, and with 41 none do.
    if (!figure.exists() || level().state<Grass>().blades > kMostBlades) return;
    for (int j = 1; j <= kBladesAKick; ++j) {
        const double y = figure.y() - 15 + j - randomInt(10);
        const double width = randomInt(2), height = randomInt(4, 10);
        const Ref<Shape> blade = newRect(figure.node()->parent(), figure.x() - 8, y, width, height);
        blade->rotation = randomInt(360);
        blade->toBack();
        flutter(blade);
    }
}

void campoBase() {
    const auto icon = createNewImage("lib/img/oggetti/campobase/icona.png", screen::centerX,
                                     screen::minY + 100, level().GUI);
    transitionAndRemove(icon, {.y = screen::minY - 100, .time = 250ms, .delay = 1500ms});
}

void creaPianteOfficinali(const Entity& zombie) {
    // The obstacle's x and y count from the screen centre, so the zombie's world position is
    // converted first.
    const Vec2 offset = zombie.position() - screen::center;
    Entity* herb = level().creaOstacolo({{"tipo", "arredo"},
                                         {"img", "scenes/menu/risorse/pozione"},
                                         {"x", offset.x},
                                         {"y", offset.y},
                                         {"pickable", true},
                                         {"cibo", true},
                                         {"isErba", true}});
    if (!herb) return;
    herb->setPosition(zombie.position());
    herb->idx = 1;
    level().oggetti.push_back(herb);
    lights::creaLuce({.x = offset.x, .y = offset.y - 26, .color = {0.5, 1, 0.5}, .follower = herb});

    herb->node()->setScale(0.1);
    transition(herb->node(), {.scale = 1});
    transitionCorners(herb->node()->asShape(), {.x1 = -10, .x4 = 10, .easing = Easing::continuousLoop});
}

Task colonnaDiLuce(Entity& healer, Color color) {
    const Ref<Shape> column = newRect(healer.node()->parent(), healer.x(), healer.y(), 0.1, 0.1, color);
    // Repeating is switched on only around this paint, so that later paints do not get it; the
    // endless shift of the fill below relies on it.
    ripetizioneTexture();
    assets().imagePaint(column, "lib/img/scenes/pavimenti/pozza.png");
    ripetizioneTextureOff();
    // The anchor at the foot keeps the column standing on the healer while its height changes.
    column->anchorY = 1;
    column->blendMode = BlendMode::screen;
    healer.dipendenze.push_back({column, true, Vec2{}});
    transitionFill(column, {.y = 1, .time = 1000ms, .iterations = kForever});

    co_await transition(column, {.width = kColumnWidth, .height = kColumnHeight, .easing = Easing::outCubic});
    co_await transition(column, {.width = 1, .height = 1, .delay = 5000ms, .easing = Easing::outCubic});
    // Taken off the healer's list before the node is removed, so that the list does not keep an
    // entry for a removed column.
    std::erase_if(healer.dipendenze, [&](const Dependant& part) { return part.node == column.get(); });
    column->remove();
}

void guaritoriAzione(Color color) {
    // The columns run side by side, since none is awaited.
    for (Entity* healer : level().guaritori)
        if (healer->exists() && !healer->morto && !healer->isRotto) colonnaDiLuce(*healer, color);
}

}  // namespace mirefall
