/*
 * Draws the night of a level as two dark layers multiplied over the scene, one below the objects
 * and one above them, with the lights brightening the upper one. lights::init builds both from
 * state kept in the level, then the lights that creaLuce had queued; later requests are built at
 * once. From then on forzaCiclo drives everything: it centres the layers on the hero first and
 * then places each light relative to the upper layer, so the second step relies on the first.
 */
#include "world/light.h"

#include "base/assets/bundleReader.h"
#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/treeHelpers.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "world/decor/levelDecor.h"
#include "world/level.h"
#include "world/services.h"
#include "world/torch.h"

namespace mirefall {
namespace {

// The layers are redrawn every second frame, so they overhang the screen by more than the hero walks in two.
constexpr double kLayerWidth = screen::width + 60, kLayerHeight = screen::height + 60;
constexpr Color kNight = kBlack.withAlpha(0.9);
constexpr double kShadowStrength = 0.7;
// Far outside the layer, so a light parked here disappears while its isVisible keeps its value.
constexpr double kParkedX = -9999;
constexpr Millis kHeroBodyDelay = 100ms, kDriftTick = 30ms;
constexpr double kDriftRate = 0.001;

// The references stay null until lights::init, and a null luciSuperiori is how creaLuce and
// forzaCiclo tell that nothing has been built yet.
struct Lights {
    /// Under the objects: the dark floor with the torch cut out of it.
    Ref<Snapshot> darkness;
    /// Over the objects: the dark that lamps and the hero's glow lift.
    Ref<Snapshot> luciSuperiori;
    Ref<Group> surround;
    Ref<Shape> visore, luceSuperiore, luceNascosto;
    // Optional because a torch needs the group of the darkness layer, which exists only once init
    // has made it.
    std::optional<Torch> torch;

    std::vector<LightDef> waiting;
    std::vector<Ref<Light>> luci;
    // restsThisFrame starts true because forzaCiclo flips it before testing it, so the very first
    // call does the work.
    bool isOff = false, blackout = false, restsThisFrame = true;
};

Lights& lightState() {
    return level().state<Lights>();
}

Ref<Snapshot> newDarkLayer(Group* parent) {
    const Ref<Snapshot> layer = newSnapshot(parent, kLayerWidth, kLayerHeight);
    layer->blendMode = BlendMode::multiply;
    layer->setPosition(screen::center);
    // The night goes in first, so whatever joins the group later is drawn over it.
    newRect(layer->group(), 0, 0, kLayerWidth, kLayerHeight, kNight);
    return layer;
}

/// Night all round the layers, for the moments in which the camera trails behind them.
Ref<Group> newSurround(Group* parent) {
    const Ref<Group> frame = newGroup(parent, screen::centerX, screen::centerY);
    for (const int side : {-1, 1}) {
        newRect(frame, side * kLayerWidth, 0, kLayerWidth, kLayerHeight, kNight);
        // Three layers wide, so that these two also cover the corners: the four rectangles fill a
        // block of three by three layers and leave the middle open.
        newRect(frame, 0, side * kLayerHeight, 3 * kLayerWidth, kLayerHeight, kNight);
    }
    return frame;
}

Ref<Shape> newGlow(Group* parent, double xScale, double yScale) {
    const Ref<Shape> glow = assets().newImage(parent, kSoftDot);
    glow->setScale(xScale, yScale);
    return glow;
}

Ref<Light> newTiledLight(Group* parent, const std::string& path, const LightDef::Tiled& tiled) {
    const Ref<Light> light = newNode<Light>(parent, tiled.w, tiled.h);
    ripetizioneTexture();
    assets().imagePaint(light, path);
    ripetizioneTextureOff();
    // The share of the rectangle that one tile takes: a fillW of 50 on a w of 200 gives 0.25, so
    // four tiles fit across.
    light->fill.scaleX = tiled.fillW / tiled.w;
    light->fill.scaleY = tiled.fillH / tiled.h;
    if (tiled.movimento == Vec2{} && tiled.spin == 0) return light;

    // The timer holds a reference, so the light outlasts its removal from the screen, and the
    // isRemoved check is what ends the otherwise endless timer. A spin of 10 adds 0.01 to the
    // rotation at each tick.
    const auto drift = [light, tiled](TimerEvent tick) {
        if (light->isRemoved()) return tick.source.cancel();
        light->fill.rotation += tiled.spin * kDriftRate;
        light->fill.x += tiled.movimento.x * kDriftRate;
        light->fill.y += tiled.movimento.y * kDriftRate;
    };
    util::makeTimer(kDriftTick, drift, kForever);
    return light;
}

Ref<Light> newPictureLight(Group* parent, const std::string& path) {
    const Ref<Texture> picture = assets().texture(path);
    const Ref<Light> light = newNode<Light>(parent, picture->width(), picture->height());
    light->fill.setImage(picture);
    return light;
}

void addFlies(Vec2 place, bool isOnTop) {
    Level& scene = level();
    Entity& flies =
        levelDecor::moschini(place.x, place.y, isOnTop ? scene.gruppoLuciSuperiore : scene.mainFrame);
    if (isOnTop) return;
    flies.idx = 1;
    flies.inerme = true;
    scene.oggetti.push_back(&flies);
}

Ref<Light> build(Lights& state, const LightDef& def) {
    Group* layer = state.luciSuperiori->group();
    const std::string path = util::getImagePath(def.img);
    const Ref<Light> light =
        def.tiled ? newTiledLight(layer, path, *def.tiled) : newPictureLight(layer, path);
    light->home = screen::center + Vec2{def.x, def.y};
    // Places inside the layer count from its centre: with the layer at x 300, a home at x 500
    // becomes 200.
    light->setPosition(light->home - state.luciSuperiori->position());
    light->blendMode = BlendMode::screen;
    light->setScale(def.xScale.value_or(def.scale), def.yScale.value_or(def.scale));
    light->rotation = def.rotation;
    light->setFillColor(def.color.withAlpha(1));
    // The random delay, in steps of 200 ms, keeps lights that are built together from pulsing in
    // unison.
    if (def.pulsa)
        transition(light, {.alpha = def.pulsaAlpha,
                           .time = def.pulsaTime,
                           .delay = 200ms * randomInt(10),
                           .easing = Easing::continuousLoop,
                           .iterations = kForever});
    if (def.moschini) addFlies(light->home, def.moschiniOnTop);
    // The link goes both ways, and rimuovi undoes both ends.
    if (def.follower) {
        light->follower = def.follower;
        def.follower->luce = light;
        light->isVisible = !def.follower->luceOffNow;
    }
    state.luci.push_back(light);
    return light;
}

bool isNear(const Entity& follower) {
    return follower.isOggettoVicino ||
           (follower.oggettoPrincipale && follower.oggettoPrincipale->isOggettoVicino);
}

// The layer travels with the hero, so a light that stands still in the world has to move inside
// it: when the layer goes from x 300 to 320, a light at home on 500 goes from 200 to 180.
void cicloPosizionamento(Lights& state) {
    const Vec2 origin = state.luciSuperiori->position();
    for (const Ref<Light>& light : state.luci) {
        const Entity* follower = light->follower;
        if (!follower) {
            light->setPosition(light->home - origin);
        } else if (!follower->exists()) {
            light->rimuovi();
        } else if (!isNear(*follower)) {
            light->setX(kParkedX);
        } else {
            const Vec2 middle{follower->x(), follower->y() - follower->height() / 2};
            light->setPosition(middle + follower->shiftLuce - origin);
            // An empty visibilita leaves isVisible as it was last set.
            if (light->visibilita) light->isVisible = *light->visibilita;
        }
    }
    // Erased after the loop, since dropping entries inside it would upset the iteration. Lights
    // removed elsewhere go here too.
    std::erase_if(state.luci, [](const Ref<Light>& light) { return light->isRemoved(); });
}

void cicloPoligono(Lights& state) {
    if (state.isOff) {
        level().gruppoOmbre->isVisible = state.luciSuperiori->isVisible = state.surround->isVisible = false;
        return;
    }
    const Hero& ch = hero();
    const Vec2 middle = ch.worldPosition() - Vec2{0, ch.height() / 2};
    state.darkness->setPosition(middle);
    state.luciSuperiori->setPosition(middle);
    state.surround->setPosition(middle);
    state.luceNascosto->isVisible = ch.isNascosto;
    // Set again on each cycle that gets here, so hiding the glow through lights::luceSuperiore
    // does not last.
    state.luceSuperiore->isVisible = true;

    const bool isLit = !ch.isNascosto && !state.blackout;
    if (isLit)
        state.torch->shine(ch, middle);
    else
        state.torch->hide();
    showTorchPieces(ch, isLit);
    // A snapshot keeps its last picture until it is invalidated; without this the torch would seem
    // to stand still.
    state.darkness->invalidate();
    state.luciSuperiori->invalidate();
}

}  // namespace

LightDef LightDef::from(const Record& entry) {
    LightDef def;
    def.x = entry.number("x");
    def.y = entry.number("y");
    const auto color = entry.color();
    if (!color) throw LevelError(concat(entry.source(), ": a light has no \"color\""));
    def.color = *color;
    def.img = entry.text("img", def.img);
    def.scale = entry.number("scale", 1);
    // Left empty when the key is absent, so that build falls back to the common scale for that
    // axis.
    def.xScale = entry.maybeNumber("xScale");
    def.yScale = entry.maybeNumber("yScale");
    def.rotation = entry.number("rotation", 0);
    def.pulsa = entry.flag("pulsa");
    def.pulsaAlpha = entry.number("pulsaAlpha", 0);
    def.pulsaTime = Millis(entry.number("pulsaTime", def.pulsaTime.count()));
    def.moschini = entry.flag("moschini");
    def.moschiniOnTop = entry.flag("moschiniOnTop");
    // The key "w" is what selects the tiled form; without it the light is a single picture.
    if (entry.flag("w")) {
        const Record drift = entry.maybeRecord("movimento").value_or(Record());
        def.tiled = Tiled{entry.number("w"),     entry.number("h"), entry.number("fillW"),
                          entry.number("fillH"), drift.offset(),    drift.number("rotation", 0)};
    }
    return def;
}

void Light::rimuovi() {
    // Keeps the light alive to the end of the method, whatever references the steps below drop.
    const Ref<Light> held = this;
    // The carrier may have been given another light since, and that newer link must survive.
    if (Entity* carrier = std::exchange(follower, nullptr); carrier && carrier->luce == this)
        carrier->luce = nullptr;
    remove();
}

namespace lights {

void init() {
    Level& scene = level();
    Lights& state = lightState();
    state.blackout = false;
    state.isOff = util::state().LUCI_OFF;

    // The size is read anew on each turn, so an object that joins the list meanwhile gets its body
    // too.
    for (std::size_t i = 0; i < scene.oggetti.size(); ++i) creaOggetto(*scene.oggetti[i]);
    // Now, while every body is there and none has been switched off for being far.
    pathFinder::learnObstacles();
    util::makeTimer(kHeroBodyDelay, [] { creaBodyCh(hero()); });

    state.darkness = newDarkLayer(scene.gruppoOmbre);
    // Together with the 0.9 of kNight this makes the floor's dark about 0.63 strong, weaker than
    // the layer above.
    state.darkness->alpha = kShadowStrength;
    state.torch.emplace(state.darkness->group());

    state.surround = newSurround(scene.gruppoLuciSuperiore);
    state.luciSuperiori = newDarkLayer(scene.gruppoLuciSuperiore);
    Group* upper = state.luciSuperiori->group();
    state.visore = newGlow(upper, 7, 5);
    state.visore->setFillColor({0.5, 1, 0.2});
    state.visore->isVisible = false;
    // luciSuperiori is set by now, so nothing can join the waiting list any more; the exchange
    // leaves it empty.
    for (const LightDef& def : std::exchange(state.waiting, {})) build(state, def);
    state.luceSuperiore = newGlow(upper, kHeroGlowScale.x, kHeroGlowScale.y);
    state.luceSuperiore->setY(15);
    state.luceNascosto = newGlow(upper, 2.5, 2.5);
    state.luceNascosto->alpha = 0.5;
    state.luceNascosto->isVisible = false;
}

Entity& lightCarrier(Node* picture) {
    Entity& carrier = level().make<Entity>(picture);
    // isNear reads this flag, so a light on the carrier is never parked for distance unless
    // someone clears it.
    carrier.isOggettoVicino = carrier.luceSempreVisibile = true;
    return carrier;
}

Ref<Light> creaLuce(LightDef def) {
    Lights& state = lightState();
    if (state.luciSuperiori) return build(state, def);
    state.waiting.push_back(std::move(def));
    return nullptr;
}

void forzaCiclo() {
    Lights& state = lightState();
    if (!state.luciSuperiori) return;
    state.restsThisFrame = !state.restsThisFrame;
    if (state.restsThisFrame) return;
    // A cycle that fails is told and tried again two frames later; the level plays on meanwhile.
    for (void (*cycle)(Lights&) : {cicloPoligono, cicloPosizionamento}) {
        try {
            // Each cycle has its own try, so the lights are still placed when moving the layers
            // has failed.
            cycle(state);
        } catch (const std::exception& error) {
            print("ERROR: ", error.what());
        }
    }
}

void visoreNotturno(bool on) {
    Shape* overlay = lightState().visore;
    // Before init there is no overlay, and the request is dropped rather than remembered.
    if (!overlay) return;
    overlay->isVisible = on;
    if (on) overlay->toFront();
}

void setBlackout(bool on) {
    // Shows at the next working cycle, which hides the torch. init resets it, so a blackout asked
    // for earlier is lost.
    lightState().blackout = on;
}

bool isBlackout() {
    return lightState().blackout;
}

Shape* luceSuperiore() {
    // Null before init.
    return lightState().luceSuperiore;
}

}  // namespace lights
}  // namespace mirefall
