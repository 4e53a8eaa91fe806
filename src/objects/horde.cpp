// The horde: a wall of the dead that crosses the level from right to left, throws small groups at the hero
// while he is near it, and eats him in a close-up when its front reaches him.
#include "objects/horde.h"

#include <cmath>

#include "base/assets/bundleReader.h"
#include "base/text/txtMng.h"
#include "base/util/state.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "media/sound/soundMng.h"
#include "media/treeHelpers.h"
#include "objects/kinds.h"
#include "platform/core/random.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "ui/text/label.h"
#include "world/decor/deathStage.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kWidth = 600, kHeight = 500;
constexpr double kStep = 0.4;  ///< Units a frame: 24 a second.
constexpr double kStopBeyondLeft = 2000;
constexpr int kFramesPerThought = 8, kFramesPerSpawn = 200, kFrames = 7;
constexpr int kMostZombies = 50, kGroupSize = 3;
constexpr double kSpawnReachX = kWidth / 2 + 270, kSpawnReachY = kHeight / 2 + 150;
constexpr int kDistanceText = 406;

/// One of the dead that close in on the hero in the close-up, and where it walks first, if it does.
struct Mourner {
    int classe;
    Vec2 offset;
    double xScale;
    std::optional<double> stopX;
};
// Listed by growing y, which is also the order they are created in. Those right of the centre have
// a negative x scale, which mirrors them.
constexpr Mourner kMourners[] = {
    {7, {-180, 50}, 3, {}}, {6, {150, 50}, -3, {}},   {2, {-40, 90}, 3, {}},
    {1, {80, 100}, -3, {}}, {5, {-140, 110}, 3, {}},  {4, {120, 120}, -3, {}},
    {3, {-50, 150}, 3, {}}, {8, {-250, 160}, 3, -70}, {10, {220, 160}, -3, 80},
};

/// Where the hero's arms roll to from where he lies.
constexpr std::array<Vec2, 2> kArms{{{-30, 50}, {30, 80}}};

class Horde {
public:
    explicit Horde(Ostacolo& horde) : horde_(horde), targetX_(level().minX - kStopBeyondLeft) {
        label_ = createOutlinedText(level().GUI, "", screen::centerX, screen::minY + 50, 30);
        label_->alpha = 0;
        transition(label_, {.alpha = 1, .time = 1s, .delay = 2s});
        soundMng::effetto("orda").play(0.1, kForever, true);
        horde_.onContact([this](Entity& other, ContactPhase phase) {
            if (phase == ContactPhase::began) collision(other);
        });
        level().addFrameEntry([this] { step(); });
        refill();
    }

    void step() {
        if (horde_.x() > targetX_) horde_.node()->setX(horde_.x() - kStep);
        if (++frames_ % kFramesPerThought != 0) return;

        // A hero it has gone right past, hidden while it went by, hears it walk away from him.
        const Hero& ch = hero();
        // With the horde at 1000 and the hero at 590, its front is at 700 and the gap is 110 *
        // 0.02, floored to 2. At 1410 he is 110 past its back, so `behind` is 2 and is shown
        // instead, growing as the horde leaves.
        const int behind = hordeGapBehind(horde_.x(), ch.x());
        const int gap = behind >= 0 ? behind : hordeGap(horde_.x(), ch.x());
        // A new shake waits for the last one to end, because it is measured from the label's
        // current x, which is off its resting place in mid-shake. It is wider the closer the horde
        // is: 12 units at a gap of 4.
        if (gap < 10 && behind < 0 && !shaking_.isActive())
            shaking_ = transition(label_, {.x = label_->x() + (10 - gap) * 2,
                                           .time = 400ms,
                                           .easing = Easing::continuousLoop,
                                           .iterations = 3});
        // Louder and redder as it nears: at a gap of 40 the volume is 0.2 and the text yellow, at
        // 0 they are 0.3 and pure red.
        soundMng::effetto("orda").setVolume(0.3 - gap * 0.0025);
        label_->setFillColor({1, gap * 0.025, 0});
        label_->setText(txtMng::getStory(kDistanceText, std::max(gap, 0)));
        // Needed besides the contact callback: a hero who hid while the horde was over him and
        // then comes out starts no new contact. Only x counts here, not how high or low he stands.
        if (gap < 0) collision(hero());

        refill();
        // Reached only when the count is a multiple of 8, so `kFramesPerSpawn` must stay one too,
        // or spawns come more rarely.
        if (frames_ % kFramesPerSpawn == 0) spawn();
    }

private:
    void refill() {
        Shape& picture = *static_cast<Shape*>(horde_.node());
        ripetizioneTexture();
        // Calls come at multiples of 8, and 8 % 7 is 1, so each shows the next picture: frame 8
        // gives 1, 16 gives 2 and 56 gives 0. A `kFramesPerThought` divisible by 7 would freeze
        // the picture.
        assets().imagePaint(&picture, concat("lib/img/orda/orda", frames_ % kFrames, ".png"));
        ripetizioneTextureOff();
        if (horde_.originalColor) setFillColor(&picture, *horde_.originalColor);
        picture.fill.scaleX = kWidth / picture.width();
    }

    // Does nothing while the hero is hidden, while 50 zombies are about, or when he is out of
    // reach of the horde's centre: 570 across, 400 up or down.
    void spawn() {
        const Hero& ch = hero();
        if (ch.isNascosto || std::ssize(level().zombies) >= kMostZombies ||
            !isWithin(horde_.position(), ch.position(), kSpawnReachX, kSpawnReachY))
            return;
        const Vec2 point = hordeInnerEdge(horde_.position(), {kWidth, kHeight}, ch.position());
        std::vector<Record> entries;
        for (int i = 0; i < kGroupSize; ++i) {
            const Record entry{{"x", point.x - screen::centerX},
                               {"y", point.y - screen::centerY},
                               {"creaBody", true},
                               {"lanciaSuPlayer", true}};
            if (oneIn(5))
                entry.set("tipo", oneIn(2) ? "dog" : "gatto");
            else
                entry.set("classe", randomInt(1, 10));
            entries.push_back(entry);
        }
        const std::vector<Enemy*> made = level().creaZombie(std::move(entries));
        if (made.size() > 1)
            for (Enemy* zombie : made) zombie->feedbackAttivazione = true;
        // Only a spawn restarts the count; after a refused attempt the next one comes 200 frames
        // later.
        frames_ = 0;
    }

    void collision(Entity& other) {
        Hero& ch = hero();
        // `eat` sets `morto` and `isPaused` before its first wait, so a contact and a step that
        // both report the hero start only one death.
        if (&other != &ch || ch.morto || ch.isNascosto || util::state().isPaused) return;
        eat(ch);
    }

    static void addMourners(Group* stage) {
        for (const Mourner& one : kMourners) {
            const Vec2 place = screen::center + Vec2{0, -30} + one.offset;
            const Ref<SmartSprite> zombie =
                newSmartSprite(concat("zombie_", one.classe, ".png"), "walk", stage, place.x, place.y);
            zombie->setScale(deathStage::kZoom);
            zombie->xScale = one.xScale;
            Millis wait = 100ms * randomInt(1, 3);
            if (one.stopX) {
                transition(zombie, {.x = screen::centerX + *one.stopX, .time = 1s});
                wait += 1000ms;
            }
            util::makeTimer(wait, [zombie] { zombie->play(zombie->isSeq("attack") ? "attack" : "sclera"); });
        }
    }

    // Plays the death scene for a second and a half, then ends the game. It is static and keeps a
    // reference to the hero, who must outlive both waits; it uses nothing of the `Horde` itself.
    static Task eat(Hero& ch) {
        util::state().isPaused = true;
        // Put off because this can run inside a contact callback, while the physics step is still
        // using the body.
        util::makeTimer(1ms, [&ch] { ch.body().setActive(false); });

        const Ref<Group> stage = newGroup(level().grpPrimoPiano);
        deathStage::addBackdrop(stage);
        const Ref<SmartSprite> victim = deathStage::addDouble(ch, stage, deathStage::kVictimPlace);
        addMourners(stage);
        ch.vita = 0;
        ch.morto = true;
        sangueSpread(stage);
        const Ref<Effect> blood =
            createEffect(stage, "blood", {{"maxParticles", 500}, {"startParticleSize", 10}});
        blood->setPosition(screen::center);
        blood->playEffect();

        co_await util::makeTimer(500ms);
        deathStage::dismember(ch, stage, *victim, kArms, false);

        co_await util::makeTimer(1s);
        level().gameOver();
    }

    Ostacolo& horde_;
    double targetX_;
    int frames_ = 0;
    Ref<OutlinedText> label_;
    Transition shaking_;
};

}  // namespace

// Floors rather than truncates: 10 units past the front is -0.2, which becomes -1 and counts as
// reached, where a plain cast would give 0.
int hordeGap(double hordeX, double heroX) {
    return static_cast<int>(std::floor((hordeX - kWidth / 2 - heroX) * 0.02));
}

int hordeGapBehind(double hordeX, double heroX) {
    return static_cast<int>(std::floor((heroX - hordeX - kWidth / 2) * 0.02));
}

// For centre (0, 0) and size 600 by 500 the inner box runs from -280 to 250 across and from -100
// to 200 down. A hero at (-400, 50) is 120 from the left line, 650 from the right and 150 from the
// other two, so the point is (-280, 50).
Vec2 hordeInnerEdge(Vec2 centre, Vec2 size, Vec2 heroAt) {
    const double left = centre.x + 20 - size.x / 2, right = centre.x - 50 + size.x / 2;
    const double top = centre.y + 150 - size.y / 2, bottom = centre.y - 50 + size.y / 2;
    const double distances[] = {std::abs(heroAt.x - left), std::abs(heroAt.x - right),
                                std::abs(heroAt.y - top), std::abs(heroAt.y - bottom)};
    int nearest = 0;
    for (int side = 1; side < 4; ++side)
        if (distances[side] < distances[nearest]) nearest = side;
    // `clamp` needs its low bound no higher than its high one, so the size must be at least 70 by
    // 200.
    const double x = std::clamp(heroAt.x, left, right), y = std::clamp(heroAt.y, top, bottom);
    switch (nearest) {
        case 0: return {left, y};
        case 1: return {right, y};
        case 2: return {x, top};
        default: return {x, bottom};
    }
}

void kinds::orda(Ostacolo& horde) {
    const Ref<Shape> picture = newRect(level().mainFrame, 0, 0, kWidth, kHeight);
    picture->xScale = -1;
    horde.setNode(picture);
    horde.piedi = BodyBox{.x = 0, .y = 40, .halfWidth = 270, .halfHeight = 200};
    horde.isBloccante = horde.isStatico = horde.noOmbra = horde.isOrda = true;
    level().orda = &horde;
    // Comes after `setNode`, because the constructor paints the node at once and casts it to a
    // `Shape`.
    horde.attach<Horde>();
}

}  // namespace mirefall
