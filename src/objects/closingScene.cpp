// The end of the story: the mould monster burns in the crossed beams, and at dawn the friends stand in the
// ruins with the child, while the mould that was under the town sinks back into the ground.
#include "base/assets/bundleReader.h"
#include "base/util/timers.h"
#include "media/decor/weather.h"
#include "media/effects/effect.h"
#include "media/images/animations.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/lightBeam.h"
#include "platform/core/log.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/popups/sceneServices.h"
#include "world/level.h"

namespace mirefall::lightBeam {
namespace {

constexpr int kFirstLine = 1914, kLastLine = 1954;
// Run through runCommands right after the boss has been killed, while the level is still frozen.
constexpr std::string_view kAftermath = "lm1.spegni,lm2.spegni,zombieGenAut.ripulisci,c1.finito,c2.finito";

constexpr Millis kGlowTime = 1000ms, kSpinTime = 18000ms, kMusicFade = 5000ms;
constexpr Millis kTrapTime = 5000ms, kFade = 2000ms, kExitDelay = 2500ms;
constexpr double kSpin = 4500, kRayLength = 1000;
constexpr int kRays = 10;

// The cut-scene, in units from the screen's centre.
constexpr double kMargin = 50, kWide = screen::width + kMargin;
// The video group stands at the screen's centre, so negative values lie left of it or above it.
constexpr double kGroundY = 50, kForegroundY = 110, kMouldFloorY = 160, kCornerPull = 2000;
constexpr Vec2 kMouldTile{138, 148};
constexpr Millis kBreath = 5000ms, kSinkDelay = 5000ms, kSinkTime = 15000ms, kChildWakes = 10000ms;

struct Placed {
    std::string_view path;
    double x, y;
};
constexpr Placed kFirs[] = {{"lib/img/scenes/arredi/alberoNatale.png", -100, 18},
                            {"lib/img/scenes/arredi/alberoNatale.png", 200, 28},
                            {"lib/img/scenes/arredi/alberoNatale.png", 300, 28},
                            {"lib/img/scenes/arredi/alberoNatale2.png", 100, 18},
                            {"lib/img/scenes/arredi/alberoNatale2.png", -200, 28},
                            {"lib/img/scenes/arredi/alberoNatale2.png", -300, 28}};

/// In the order in which they stand, left to right; the child and the one at the end are turned.
constexpr std::string_view kCast[] = {"chr_zevoz.png", "chr_ashok.png",    "chr_larsen.png",  "chr_nadia.png",
                                      "chr_damon.png", "chr_raroruza.png", "chr_bambino.png", "chr_jill.png"};
constexpr std::string_view kChild = "chr_bambino.png";
// The figure at index i stands at -420 + 90 * (i + 1): the first at -330, the last, index 7, at
// 300.
constexpr double kCastLeft = -420, kCastStep = 90, kCastY = 120, kCastScale = 2;
constexpr double kChildGrowth = 1.2, kChildShade = 0.8, kChildY = 140, kChildShift = 130;
constexpr Vec2 kHeroAt{-110, 140};
constexpr double kHeroScale = 2.2;

struct Bush {
    double x, y, scale, shade;
};
constexpr Bush kBushes[] = {{-400, 150, 2, 0.5}, {-300, 200, 2.5, 0.25}, {-200, 300, 2.75, 0.125}};

/// The keyed object that the finale needs, or null with a line that names the level and the key.
Entity* needed(std::string_view chiave) {
    // A missing object is reported and its part of the finale left out, so callers have to test
    // for null.
    Entity* object = level().getOggetto(chiave);
    if (!object)
        print(level().schema.source(), ": the light beams' finale needs an object keyed \"", chiave, "\"");
    return object;
}

Ref<Group> spinningRays(Entity& target, Color colour) {
    Group* parent = target.node()->parent();
    const Ref<Group> rays = newGroup(parent, target.x(), target.y());
    // Ten rays at steps of 36 degrees: i = 1 points to 36 and i = 10 closes the circle at 360.
    // Drawn from the group's origin, they turn about the target when the group rotates.
    for (int i = 1; i <= kRays; ++i) {
        const double angle = radians(360.0 * i / kRays);
        drawBeam(rays, {}, Vec2{std::cos(angle), std::sin(angle)} * kRayLength, colour);
    }
    // 4500 degrees in 18 s make twelve and a half turns, after which the group removes itself.
    transition(rays, {.rotation = kSpin, .time = kSpinTime}, [rays] { rays->remove(); });
    return rays;
}

Ref<Picture> picture(Group* grp, std::string_view path, double x, double y) {
    return createNewImage(path, x, y, grp);
}

/// A band of `path` repeated in tiles of `tile`, its top at `top`.
Ref<Shape> tiledBand(Group* grp, std::string_view path, double top, double height, Vec2 tile) {
    const Ref<Shape> band = newRect(grp, 0, top, kWide, height);
    band->setAnchor(0.5, 0);
    band->setY(top);
    // Repeating is switched on just around this one paint, so pictures loaded later are not tiled.
    ripetizioneTexture();
    assets().imagePaint(band, path);
    ripetizioneTextureOff();
    // The fill scale is the tile's share of the band: a tile of 192 on a band 960 wide gives 0.2,
    // which is five repeats.
    band->fill.scaleX = tile.x / band->width();
    band->fill.scaleY = tile.y / band->height();
    // Pulling one corner 2000 units to one side and its neighbour as far to the other skews the
    // rectangle and the tiles painted in it.
    band->path.x2 = -kCornerPull;
    band->path.x3 = kCornerPull;
    return band;
}

void addBackdrop(Group* video) {
    // The sky reaches 50 units past the screen on each side.
    const Ref<Shape> sky = newRect(video, 0, 0, screen::width + 2 * kMargin, screen::height + 2 * kMargin);
    sky->setGradient({{0.9, 0.51, 0.28}, {0.71, 0.31, 0.41}, GradientDirection::down});
    for (const Placed& fir : kFirs) picture(video, fir.path, fir.x, fir.y)->alpha = 0.5;

    const Ref<Picture> broken =
        picture(video, "lib/img/scenes/pavimenti/mattoniBigRotti.png", -screen::centerX, kGroundY);
    broken->setAnchor(0, 0.5);
    const Ref<Picture> whole =
        picture(video, "lib/img/scenes/pavimenti/mattoniBig2.png", screen::centerX, kGroundY);
    whole->setAnchor(1, 0.5);
    // This one keeps its middle anchor, so half its own width is taken off to bring its edge
    // against the whole wall. With centerX 400, a whole wall of 300 and a broken one of 200, it is
    // centred at 0 and spans -100 to 100, where the whole wall begins.
    const Ref<Picture> mirrored = picture(video, "lib/img/scenes/pavimenti/mattoniBigRotti.png",
                                          screen::centerX - whole->width() - broken->width() / 2, kGroundY);
    mirrored->xScale = -1;

    const Ref<Picture> ground = picture(video, "lib/img/scenes/menu/2/bg2.png", 0, kGroundY);
    ground->setAnchor(0.5, 0);
    ground->setSize(kWide, screen::height / 2);
}

}  // namespace

// Runs the ending in stages joined by callbacks: the boss dies in the frozen level, 5 s later a
// fade leads to startVideo, the dialogue plays over the scene, and its end thaws the level and
// frees the video. The freeze taken here is given back in the ending of startVideo, so a new path
// through the finale has to reach that ending or the level stays frozen.
void ClosingScene::finale(Color colour) {
    Level& scene = level();
    congela();
    Hero& ch = hero();
    ch.smartStay();
    // The hero cannot die while the ending plays.
    ch.immortale = true;

    if (Entity* glow = needed("bagliore")) {
        const Ref<Node> node(glow->node());
        transition(node, {.scale = 2, .alpha = 1, .time = kGlowTime},
                   [node] { transition(node, {.alpha = 0}); });
    }
    // Fetched without needed, so a level without this object skips the rays and logs nothing.
    if (Entity* target = scene.getOggetto("puntoLuce")) spinningRays(*target, colour);

    Entity* trap = needed("effettoTrappola");
    if (Entity* boss = needed("bambinoMostro")) {
        // The trap is moved to the boss before its effect starts, so that the effect plays where
        // the boss dies.
        if (trap) trap->setPosition(boss->position());
        if (trap) trap->tryInvoke("playEffect");
        // The handler is copied before the call, so it stays whole even if the boss clears its own
        // field while dying. A boss without one is asked by name.
        if (const Action kill = boss->uccidi)
            kill();
        else
            boss->invoke("uccidi");
    }
    soundMng::effetto("fiammata").play();
    runCommands(kAftermath);

    soundMng::playMusic("obbiettivo", kMusicFade);
    // The trap may be null here too, in which case the wait and the fade still take place.
    util::makeTimer(kTrapTime, [this, trap] {
        if (trap) trap->tryInvoke("stopEffect");
        animations::fadeOutAndIn(kFade, {}, [this] { startVideo(); });
    });
}

void ClosingScene::startVideo() {
    Level& scene = level();
    // A second call while the video is live leaves it as it is and starts no second dialogue.
    if (isLive(video_)) return;
    video_ = newGroup(scene.grpFilmato, screen::centerX, screen::centerY);
    build(video_);

    const Action ending = [this] {
        scongela();
        freeVideo();
    };
    // The level is already frozen, so the dialogue is called directly and not through
    // converseFrozen. Without a dialogue board the ending runs at once, which still thaws the
    // level and opens the exit.
    if (scene.converse)
        scene.converse(kFirstLine, kLastLine, &source_, ending);
    else
        ending();
}

// Adds the picture from back to front, since later nodes are drawn over earlier ones: backdrop,
// cast, fog, foreground, mould, then bushes. Moving a block changes what covers what. The
// animations started here can outlast the video, hence the checks and the cancelling below.
void ClosingScene::build(Group* video) {
    // A counted reference for the callbacks, which lets them ask later whether the group is still
    // live.
    const Ref<Group> held(video);
    addBackdrop(video);

    Ref<SmartSprite> child;
    for (std::size_t i = 0; i < std::size(kCast); ++i) {
        const double x = kCastLeft + kCastStep * static_cast<double>(i + 1);
        const Ref<SmartSprite> one = newSmartSprite(kCast[i], i == 0 ? "stayDes" : "stay", video, x, kCastY);
        one->setScale(kCastScale);
        if (i + 1 == std::size(kCast)) one->xScale = -kCastScale;
        // kCast has to contain kChild, as child is used below without a null check.
        if (kCast[i] == kChild) child = one;
    }
    // Both factors grow to 2.4, and the minus turns the figure round. This has to follow the loop,
    // which gave it the common scale.
    child->setScale(-kCastScale * kChildGrowth, kCastScale * kChildGrowth);
    child->setFillColorGrp(Color::grey(kChildShade));
    // Index 6 puts the child at 210; less 130 it stands at 80, and 20 units lower than the others.
    child->setPosition(child->x() - kChildShift, kChildY);
    // The dialogue may be over before these 10 s are, so the group is checked before the child is
    // animated.
    util::makeTimer(kChildWakes, [held, child] {
        if (isLive(held)) child->play("toDovrel", [child] { child->play("dovrel"); });
    });

    const Ref<SmartSprite> double_ = hero().costruttore(video);
    double_->setPosition(kHeroAt);
    double_->setScale(kHeroScale);
    // The hero was added after the child and would cover it. What is added from here on still lies
    // in front of both.
    child->toFront();

    const Ref<Fog> fog = imgLoader::nebbia(video);
    // The world is frozen, so the fog is moved by a timer rather than by the level's frames.
    Timer drifting = util::makeTimer(
        1ms, [fog] { fog->follow({}); }, kForever);

    const Ref<Picture> foreground = picture(video, "lib/img/scenes/menu/2/bg2.png", 0, kForegroundY);
    foreground->setAnchor(0.5, 0);
    foreground->setSize(kWide, 100);
    // The strip is 100 high before scaling and 250 after; the negative x scale mirrors it, so it
    // does not match the ground drawn from the same picture.
    foreground->setScale(-2.5, 2.5);
    foreground->setFillColor(Color::grey(0.5));

    // Two bands with the same top lie over each other, the half-transparent roots above the mould.
    // Their tiles differ in size.
    tiledBand(video, "lib/img/scenes/pavimenti/muffa.png", kMouldFloorY, screen::height, {192, 128})
        ->setFillColor({0.59, 0.38, 0.27});
    const Ref<Shape> roots =
        tiledBand(video, "lib/img/scenes/arredi/muffaRamo.png", kMouldFloorY, screen::height, kMouldTile);
    roots->alpha = 0.5;
    roots->setFillColor({0.9, 0.8, 0.7});

    const Ref<Picture> mound = picture(video, "lib/img/scenes/arredi/muffa3.png", -100, 250);
    mound->setAnchor(0.5, 1);
    mound->setScale(3);
    // The breathing changes xScale and the sinking yScale, so the two can run at once. The loop
    // has no end of its own and is cancelled when the sinking is done, after 5 + 15 = 20 s.
    Transition moundBreath = transition(
        mound, {.xScale = 3.1, .time = kBreath, .easing = Easing::continuousLoop, .iterations = kForever});
    transitionFill(mound, {.r = 0.1, .g = 0.1, .b = 0.1, .time = kSinkTime, .delay = kSinkDelay});
    transition(mound, {.yScale = 0.5, .time = kSinkTime, .delay = kSinkDelay},
               [moundBreath]() mutable { moundBreath.cancel(); });

    const Ref<Effect> ash = createEffect(video, "cenere",
                                         {{"maxParticles", 60},
                                          {"startParticleSize", 30},
                                          {"startParticleSizeVariance", 10},
                                          {"sourcePositionVariancex", 50},
                                          {"sourcePositionVariancey", 50}});
    ash->setPosition(200, screen::maxY - 200);
    const Ref<Effect> spores = createEffect(video, "spore",
                                            {{"startParticleSize", 15},
                                             {"startParticleSizeVariance", 10},
                                             {"sourcePositionVariancex", 50},
                                             {"sourcePositionVariancey", 50}});
    spores->setPosition(100, 140);

    const Ref<SmartSprite> face = newSmartSprite("facciaRedivivi.png", "stay", video, 200, screen::maxY - 90);
    face->setScale(2);
    // Breathing scales the whole face, while the sinking below scales just its layer, so neither
    // overwrites the other.
    Transition faceBreath = transition(
        face, {.scale = 2.1, .time = kBreath, .easing = Easing::continuousLoop, .iterations = kForever});
    // The face sinks into the ground, so it flattens onto its lower edge.
    Sprite* skin = face->strato1();
    skin->anchorY = 1;
    // With the anchor on the lower edge the layer would jump up by half its height, so it is moved
    // down as much: a layer 60 high at y 0 covers -30 to 30, and does so again when anchored at
    // 30.
    skin->setY(skin->y() + skin->height() / 2);
    transitionFill(skin, {.r = 0.1, .g = 0.1, .b = 0.1, .time = kSinkTime, .delay = kSinkDelay});
    transition(skin, {.yScale = 0.25, .time = kSinkTime, .delay = kSinkDelay},
               [held, faceBreath, ash, spores]() mutable {
                   // A short dialogue can remove the video before these 20 s have passed; the
                   // effects then need no stopping.
                   if (!isLive(held)) return;
                   faceBreath.cancel();
                   ash->stopEffect();
                   spores->stopEffect();
               });
    // The fog's timer repeats without end and holds the fog, so it is tied to the removal of the
    // group.
    video->onRemoved.add([drifting]() mutable { drifting.cancel(); });

    // Each bush stands lower and is larger and darker than the one before, which makes the last
    // look nearest.
    for (const Bush& bush : kBushes) {
        const Ref<Picture> leaves = picture(video, "lib/img/scenes/menu/2/cespuglio.png", bush.x, bush.y);
        leaves->setScale(bush.scale);
        leaves->setFillColor(Color::grey(bush.shade));
    }
}

// Does nothing unless the video is live, so a repeated call does not open the exit twice.
void ClosingScene::freeVideo() {
    if (!isLive(video_)) return;
    discard(video_);
    Level& scene = level();
    // Comes before the exit is used, because an exit may have no apriChiudi until it has been
    // enabled.
    if (const Action open = scene.abilitaUscita) open();
    Entity* exit = scene.getOggetto("uscita");
    if (!exit) return;
    util::makeTimer(kExitDelay, [exit] {
        animations::fadeOut(kFade, [exit] {
            // Read after the delay and the fade, so it is the handler in force at that moment; an
            // empty one is skipped.
            if (const Hook<void(bool)> use = exit->apriChiudi) use(false);
        });
    });
}

}  // namespace mirefall::lightBeam
