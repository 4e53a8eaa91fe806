// Ashok's health, Nadia's power, Raroruza's stink and Damon's shield: the boosts that stay on the hero.
#include "figures/boosts/boostEffects.h"

#include <vector>

#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "platform/time/transition.h"
#include "world/services.h"

namespace mirefall::boosts {
namespace {

constexpr Color kStinkTint{0.75, 1, 0.3};

/// Runs `step` on every frame while the boost is on; `first` runs before the first step.
Timer followHero(std::shared_ptr<const Boost> record, Action first, Action step) {
    // The flag sits behind a pointer because the callback cannot change its own captures; copies
    // of the callback share it too.
    auto started = std::make_shared<bool>(false);
    return util::makeTimer(
        1ms,
        [record = std::move(record), first = std::move(first), step = std::move(step), started] {
            // Nothing runs until the boost is on, not even `first`. The timer keeps ticking when
            // it goes off, so whoever ends the effect must cancel it.
            if (!record->on || !hero().exists()) return;
            if (!std::exchange(*started, true)) first();
            step();
        },
        kForever);
}

void shrinkAway(const Ref<Node>& node) {
    transitionAndRemove(node, {.scale = 0.01});
}

struct Row {
    std::string_view amico;
    Maker maker;
};
constexpr Row kMakers[] = {{"Zevoz", creaRobot}, {"Raroruza", creaPuzza}, {"Larsen", creaStereo},
                           {"Nadia", creaPower}, {"Ashok", creaVitaMax},  {"Damon", creaScudo}};

}  // namespace

// The name must match exactly, capitals included.
Maker makerOf(std::string_view amico) {
    const auto row = std::ranges::find(kMakers, amico, &Row::amico);
    return row == std::end(kMakers) ? nullptr : row->maker;
}

// Doubles the hero's maximum and fills his life at once, without waiting for the first step. From
// a maximum of 100 he goes to 200 of 200.
Distruttore creaVitaMax(Group* grp, std::shared_ptr<const Boost> record) {
    Hero& ch = hero();
    const double oldMax = ch.vitaMax;
    ch.vitaMax = oldMax * 2;
    ch.vita = ch.vitaMax;

    const Ref<Effect> glow = createEffect(grp, "greenFire");
    glow->alpha = 0.5;
    // Kept still until the first step, which starts the glow and places it on the hero in the same
    // tick.
    glow->stopEffect();
    Timer follower = followHero(
        std::move(record), [glow] { glow->playEffect(); },
        [glow, &ch] {
            glow->setPosition(ch.worldPosition() + Vec2{0, -20});
        });
    return [glow, follower, oldMax, &ch]() mutable {
        glow->stopEffect();
        follower.cancel();
        ch.vitaMax = oldMax;
        // Only the surplus is taken back: with an old maximum of 100, a life of 150 drops to 100
        // and one of 60 stays. An absent life counts as 0 and stays absent.
        if (ch.vita.value_or(0) > oldMax) ch.vita = oldMax;
        // The stopped glow stays in the scene for two more seconds before its node goes.
        util::makeTimer(2s, [glow] { glow->remove(); });
    };
}

Distruttore creaPower(Group*, std::shared_ptr<const Boost>) {
    hero().powerOn = true;
    return [] { hero().powerOn = false; };
}

// Tints the hero's look and makes him invisible from the first step on. `first` fills `tinted` and
// the ending reads it, so both hold the same list; if the boost never came on, the list is empty
// and nothing is repainted.
Distruttore creaPuzza(Group* grp, std::shared_ptr<const Boost> record) {
    Hero& ch = hero();
    const Ref<Effect> stink = createEffect(grp, "puzza");
    stink->alpha = 0.5;
    stink->stopEffect();
    // The layers of his look and the colours they had.
    auto tinted = std::make_shared<std::vector<std::pair<Ref<Shape>, Color>>>();
    const auto first = [stink, tinted, &ch] {
        // Only shapes directly inside the look are tinted; a look that is no group keeps its
        // colours.
        if (const auto* look = dynamic_cast<Group*>(ch.node()))
            for (const Ref<Node>& layer : look->children())
                if (Shape* shape = layer->asShape()) {
                    // The old colour must be noted before the tint overwrites it.
                    tinted->emplace_back(shape, shape->fill.color);
                    shape->setFillColor(kStinkTint);
                }
        stink->playEffect();
        ch.invisibile = true;
    };
    Timer follower = followHero(std::move(record), first, [stink, &ch] {
        stink->setPosition(ch.worldPosition() + Vec2{0, -30});
    });
    return [stink, tinted, follower, &ch]() mutable {
        // The follower goes first, so that no later step can tint him again after the colours are
        // restored.
        follower.cancel();
        ch.invisibile = false;
        for (const auto& [shape, color] : *tinted) shape->setFillColor(color);
        stink->stopEffect();
        shrinkAway(stink);
    };
}

// Builds the shield hidden and already pulsing; the first step shows it and sets the hero's flag
// together. Every step then moves the shield and the crosses to where he stands.
Distruttore creaScudo(Group* grp, std::shared_ptr<const Boost> record) {
    Hero& ch = hero();
    Level& scene = level();
    const Ref<Picture> shield = createNewImage("lib/img/oggetti/scudo.png", 0, 0, grp);
    shield->setAnchor(0.5, 1);
    shield->isVisible = false;
    Entity& worn = scene.addDecor(shield, 1);
    transition(shield, {.scale = 0.95,
                        .alpha = 0.75,
                        .time = 3000ms,
                        .easing = Easing::continuousLoop,
                        .iterations = kForever});
    const Ref<Effect> crosses = createEffect(grp, "croci");

    const auto first = [shield, &ch] {
        shield->isVisible = true;
        ch.scudo = true;
    };
    Timer follower = followHero(std::move(record), first, [shield, crosses, &ch] {
        const Vec2 at = ch.worldPosition();
        shield->setPosition(at + Vec2{0, 5});
        crosses->setPosition(at + Vec2{0, -50});
    });
    return [follower, shield, crosses, &worn, &ch]() mutable {
        follower.cancel();
        ch.scudo = false;
        crosses->stopEffect();
        level().rimuoviOggetto(worn);
        // The pulse repeats forever, so it is ended before the shrinking starts on the same
        // picture; otherwise both would drive its scale.
        transitions::cancel(shield);
        transitionAndRemove(shield, {.scale = 0.01});
        shrinkAway(crosses);
    };
}

}  // namespace mirefall::boosts
