/*
 * Makes floor objects answer the characters that walk on them, with spray, ripples, footprints and
 * sound. A contact handler on the surface prepares the figure: it gives it a spray and stores a
 * callback in creaCerchio, which does the drawing when called with a frame number. Leaving does
 * not remove that callback but clears schizziPozzaOn, after which a puddle's callback leaves
 * footprints and that of glass does nothing. Contacts with puddles are counted per figure in the
 * level's state, across all of them, so overlapping puddles act as one.
 */
#include "objects/ground/splashes.h"

#include <unordered_map>

#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kSinkDepth = 10, kDefaultSprayWidth = 10, kSprayHeight = 0.45, kMarkRise = 5;
constexpr int kFootprints = 30, kOpaqueFootprints = 20;
constexpr int kQuickStepFrames = 10, kSlowStepFrames = 30;

// contattiPozza counts every splash surface the figure touches, contattiAcqua only the `bassa`
// ones it sinks into.
struct Walker {
    int contattiPozza = 0, contattiAcqua = 0;
    std::vector<Ref<Node>> sunkParts;
};

// The first request for a figure creates an entry with zero contacts. References to entries stay
// valid when others are added, as std::unordered_map does not move its elements.
Walker& walkerOf(const Entity& figure) {
    struct Walkers {
        std::unordered_map<const Entity*, Walker> all;
    };
    return level().state<Walkers>().all[&figure];
}

bool isCharacter(const Entity& entity) {
    const bool walks = entity.isPersonaggio || entity.isPersonaggioPrincipale || entity.isAmico ||
                       entity.isZombie || entity.isRobot || entity.isSuperstite;
    // The node is asked for only once the entity is known to exist. It has to be a group, because
    // the spray is put into it and sink() moves its children.
    return walks && entity.exists() && entity.node()->asGroup();
}

/// Notes the surface that it now stands in, and gives it a spray in that surface's colour.
void stepInto(Entity& figure, Entity& surface, Color color, EffectOverrides spray) {
    // A spray has the colour of its surface, so it is thrown away when the surface changes. On the
    // same surface a live one is used again.
    if (std::exchange(figure.pozzaObj, &surface) != &surface) discard(figure.schizziPozza);
    figure.schizziPozzaOn = true;
    if (isLive(figure.schizziPozza)) return;
    spray.insert(spray.end(),
                 {{"startColorRed", color.r},
                  {"startColorGreen", color.g},
                  {"startColorBlue", color.b},
                  {"finishColorRed", color.r},
                  {"finishColorGreen", color.g},
                  {"finishColorBlue", color.b},
                  {"sourcePositionVariancex", figure.piedi ? figure.piedi->halfWidth : kDefaultSprayWidth}});
    figure.schizziPozza = createEffect(figure.node()->asGroup(), "schizzi", spray);
    figure.schizziPozza->setPosition(0, kSprayHeight * figure.height());
    // Made silent; kickUp() plays it when the figure's callback runs.
    figure.schizziPozza->stopEffect();
}

void kickUp(Entity& figure) {
    if (!figure.schizziPozza) return;
    // Set anew each time, because sinking and rising change the height.
    figure.schizziPozza->setY(kSprayHeight * figure.height());
    figure.schizziPozza->playEffect();
}

// Lowers the figure by shortening its node and shifting its parts down by the same amount. With a
// shiftaY of 4 that is 10 - 4 = 6 units, so a height of 60 becomes 54.
void sink(Entity& figure) {
    if (level().isReady) playSoundCh("splasha2", figure, {.volume = 0.2});
    figure.inAcqua = true;
    figure.livelloAcqua = kSinkDepth - figure.shiftaY;
    figure.node()->setHeight(figure.height() - figure.livelloAcqua);
    // Remembered so that rise() lifts exactly these parts and not others that join the group while
    // it stands in the water.
    walkerOf(figure).sunkParts = figure.node()->asGroup()->children();
    for (Node* part : walkerOf(figure).sunkParts) part->translate(0, figure.livelloAcqua);
}

// Uses the stored depth and not a new calculation, since shiftaY may have changed meanwhile. Both
// the depth and the list are emptied, ready for the next sink().
void rise(Entity& figure) {
    const double depth = std::exchange(figure.livelloAcqua, 0);
    figure.inAcqua = false;
    figure.node()->setHeight(figure.height() + depth);
    for (Node* part : std::exchange(walkerOf(figure).sunkParts, {})) part->translate(0, -depth);
}

void wade(Entity& figure, ContactPhase phase) {
    int& contacts = walkerOf(figure).contattiAcqua;
    // Never drops below zero, even if a contact ends that was not seen to begin. The figure sinks
    // on the first contact and rises after the last; a dead one stays down.
    contacts = std::max(0, contacts + (phase == ContactPhase::began ? 1 : -1));
    if (contacts > 0 && !figure.inAcqua) sink(figure);
    if (contacts == 0 && figure.inAcqua && !figure.morto) rise(figure);
}

Ref<Picture> markGround(const Entity& figure, std::string_view path, Group* layer, Color color) {
    const Ref<Picture> mark = createNewImage(path, figure.x(), figure.y() - kMarkRise, layer);
    mark->setFillColor(color);
    return mark;
}

void leaveFootprint(Entity& figure, Color color) {
    const Ref<Picture> print =
        markGround(figure, "lib/img/scenes/pavimenti/impronte.png", level().gruppoPavimentoImpermeabile,
                   {color.r / 2, color.g / 2, color.b / 2});
    // The count is lowered first: from 30, the first ten prints (29 to 20) are fully opaque, and
    // the next has 19 / 20 = 0.95.
    print->alpha = std::min(1.0, --figure.improntine / static_cast<double>(kOpaqueFootprints));
    transitionAndRemove(print, {.alpha = 0.1, .time = 3s});
}

void leaveRipple(const Entity& figure, Color color) {
    const Ref<Picture> ripple =
        markGround(figure, "lib/img/oggetti/ellisse.png", level().gruppoPavimento, color);
    ripple->setScale(0.25);
    transitionAndRemove(ripple, {.scale = 0.75, .alpha = 0.1, .time = 1s});
}

// Called for the first contact only, so colour and hook are those of the puddle entered first
// until the figure has left them all. The callback is stored in the figure it refers to, and
// copies the colour and the hook because it outlives this call.
void startSplashing(Entity& figure, Ostacolo& surface, Color color, const Hook<void(Entity&)>& onRipple) {
    stepInto(figure, surface, color, {{"maxParticles", surface.isAcqua ? 100.0 : 20.0}});
    const int step =
        figure.isPersonaggioPrincipale || figure.isSuperstite ? kQuickStepFrames : kSlowStepFrames;
    figure.creaCerchio = [&figure, color, onRipple, step](int frame) {
        if (figure.schizziPozzaOn) kickUp(figure);
        // The spray above plays at every call, but marks come only every 10 frames for the hero
        // and survivors and every 30 for the others.
        if (frame % step != 0) return;
        if (!figure.schizziPozzaOn) return leaveFootprint(figure, color);
        leaveRipple(figure, color);
        onRipple(figure);
    };
}

}  // namespace

void makeSplashSurface(Ostacolo& surface, Color color, Hook<void(Entity&)> onRipple) {
    surface.onContact([&surface, color, onRipple](Entity& figure, ContactPhase phase) {
        if (!isCharacter(figure) || figure.def.flag("noImpronte")) return;
        // Comes before the spray is made, whose height on the figure depends on how far it has
        // sunk.
        if (surface.bassa) wade(figure, phase);
        int& contacts = walkerOf(figure).contattiPozza;
        if (phase == ContactPhase::began) {
            if (++contacts == 1) startSplashing(figure, surface, color, onRipple);
        } else if (contacts > 0 && --contacts == 0) {
            // Each time the figure leaves the last puddle, its prints start again at full
            // strength.
            figure.improntine = kFootprints;
            figure.schizziPozzaOn = false;
        }
    });
}

// Glass keeps no count of contacts: any end switches the spray off. A figure has a single
// creaCerchio, so glass and puddles replace each other's callback and the latest one set applies.
void makeCrunchySurface(Ostacolo& glass) {
    glass.onContact([&glass](Entity& figure, ContactPhase phase) {
        if (!isCharacter(figure)) return;
        if (phase == ContactPhase::ended) {
            figure.schizziPozzaOn = false;
            return;
        }
        stepInto(figure, glass, {0.5, 0.75, 1},
                 {{"startColorAlpha", 0.5},
                  {"finishColorAlpha", 0.5},
                  {"maxParticles", 8},
                  {"textureFileName", "lib/img/oggetti/pixel.png"}});
        figure.creaCerchio = [&figure](int) {
            if (!figure.schizziPozzaOn) return;
            kickUp(figure);
            playSoundCh("passoVetro", figure, {.volume = 0.3, .nonRiavviare = true});
        };
    });
}

}  // namespace mirefall
