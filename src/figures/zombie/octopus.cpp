// The octopus that lives under the water: all you see of it are its bubbles and ripples until it grabs you.
#include "base/util/timers.h"
#include "figures/zombie/smallKinds.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

constexpr int kBubbles = 18, kRipples = 3;
constexpr Millis kBubblePeriod = 100ms, kRippleGrowth = 500ms, kLeftLying = 10s;
constexpr Vec2 kBubbleRange{400, 300};
constexpr double kShadowDrop = 15;

void instant(Action onEnd) {
    onEnd();
}

/// Outlives the octopus until the last bubble has burst, since each holds on to it.
class Bubbles : public std::enable_shared_from_this<Bubbles> {
public:
    explicit Bubbles(Zombie& octopus) : octopus_(octopus) {}

    void tick(TimerEvent event) {
        if (octopus_.morto) return event.source.cancel();
        if (!water_ && !findWater()) return;
        if (bubbles_.empty()) blow();
        if (!bolleOn ||
            !isWithin(octopus_.position(), hero().worldPosition(), kBubbleRange.x, kBubbleRange.y))
            return;
        for (int i = 0; i < kBubbles; ++i)
            if (!bubbles_[i].busy) rise(i);
        for (int i = 0; i < kRipples; ++i)
            if (!ripples_[i].busy) spread(i);
    }

    bool bolleOn = true;

private:
    template <class Picture>
    struct Busy {
        Ref<Picture> picture;
        bool busy = false;
    };

    /// Looked up again at every tick until it is found, since the water may be made after the octopus.
    bool findWater() {
        water_ = level().getOggetto("acqua");
        if (!water_ && !std::exchange(toldNoWater_, true))
            print(level().schema.source(), ": an octopus needs an object \"acqua\" to live in");
        return water_;
    }

    /// The bubbles lie on the water's surface, under whatever stands over it.
    Group* surface() const {
        Group* water = water_->node()->asGroup();
        return water ? water : octopus_.node()->parent();
    }
    /// A place beside the octopus, in the surface's own space.
    Vec2 onSurface(Vec2 offset) const {
        const Vec2 world = octopus_.node()->parent()->localToContent(octopus_.position() + offset);
        return surface()->contentToLocal(world);
    }

    void blow() {
        Group* parent = surface();
        for (int i = 0; i < kBubbles; ++i) {
            auto bubble = newSmartSprite(octopus_.sprite()->fileName, "stay", parent);
            bubble->isVisible = false;
            bubbles_.push_back({bubble});
        }
        for (int i = 0; i < kRipples; ++i) {
            auto ripple = createNewImage("lib/img/oggetti/ellisse.png", 0, 0, parent);
            ripple->alpha = 0;
            ripples_.push_back({ripple});
        }
    }

    void rise(int i) {
        Busy<SmartSprite>& bubble = bubbles_[i];
        bubble.busy = true;
        const int rank = i + 1;
        bubble.picture->setPosition(onSurface({randomInt(-3, 3) * rank * 0.5, 20.0 + randomInt(0, 3)}));
        const Millis delay{std::max(0, 10 * randomInt(-3, 3) * rank)};
        util::makeTimer(delay, [self = shared_from_this(), &bubble] {
            bubble.picture->isVisible = true;
            bubble.picture->play("bolla", [self, &bubble] {
                bubble.picture->play("stay");
                bubble.picture->isVisible = false;
                bubble.busy = false;
            });
        });
    }

    void spread(int i) {
        Busy<Image>& ripple = ripples_[i];
        ripple.busy = true;
        ripple.picture->setPosition(onSurface({}));
        ripple.picture->setScale(0.125);
        ripple.picture->alpha = 0.2;
        transition(ripple.picture.get(), {.scale = 1, .alpha = 0.1, .time = kRippleGrowth * (i + 1)},
                   [&ripple] {
                       ripple.picture->alpha = 0;
                       ripple.busy = false;
                   });
    }

    Zombie& octopus_;
    Entity* water_ = nullptr;
    bool toldNoWater_ = false;
    std::vector<Busy<SmartSprite>> bubbles_;
    std::vector<Busy<Image>> ripples_;
};

void giveShadow(Zombie& octopus) {
    auto shadow = createNewImage("lib/img/oggetti/pixelTondo.png", octopus.x(), octopus.y() + kShadowDrop,
                                 octopus.node()->parent());
    shadow->setFillColor(kBlack);
    shadow->alpha = 0.5;
    shadow->setScale(0.75, 0.5);
    shadow->noColor = true;
    octopus.dipendenze = {{.node = shadow, .segui = Vec2{0, kShadowDrop}}};
}

/// Drowned on land by a level script: it lies there, uncounted, until the clean-up may take it.
void asfisiato(Zombie& octopus) {
    if (octopus.morto) return;
    octopus.suono = "polpoMorto";
    octopus.body().setSensor(true);
    octopus.morto = octopus.nonRimuovere = true;
    octopus.play("asfisia");
    util::makeTimer(kLeftLying, [&octopus] { octopus.nonRimuovere = false; });
}

/// Killed, it floats up belly first.
void floatUp(Zombie& octopus) {
    octopus.suono.clear();
    Node* picture = octopus.node();
    octopus.sprite()->strato1()->setY(-2);
    octopus.play("sottosopra");
    picture->rotation = -8;
    picture->alpha = 0;
    transition(picture, {.alpha = 1, .time = 3s});
    transition(picture,
               {.y = picture->y() - 2, .rotation = 0, .time = 3s, .delay = 2s, .easing = Easing::outBounce});
}

}  // namespace

Zombie& creaZombie_polpo(Group* grp) {
    Zombie& octopus = creaZombie(grp, "zombie_polpo");
    octopus.isPiccolo = true;
    octopus.extraSpeed = 4;
    octopus.suonoAttacco = "attaccoPolpo";
    octopus.suono = "polpo";
    // Its body keeps the plain zombie's feet; only the footprint that others read is wider.
    octopus.piedi = BodyBox{.y = -4, .halfWidth = 20, .halfHeight = 20};

    for (const char* name : {"attack", "attack2",  "sdraiati",     "alzati", "alzati2", "cadi",  "cadi2",
                             "caduto", "striscia", "strisciaTurn", "walk",   "mangia",  "stay1", "stay2",
                             "stay3",  "stay4",    "stay5",        "sclera", "die",     "die2",  "sdraiato"})
        octopus.overrideAnimation(name, instant);
    giveShadow(octopus);

    auto bubbles = std::make_shared<Bubbles>(octopus);
    util::makeTimer(
        kBubblePeriod, [bubbles](TimerEvent tick) { bubbles->tick(tick); }, kForever);
    octopus.defineMethod("asfisiato", [&octopus](const ScriptArgs&) { asfisiato(octopus); });
    octopus.onMorto2 = [&octopus] { floatUp(octopus); };
    return octopus;
}

}  // namespace mirefall::personaggi
