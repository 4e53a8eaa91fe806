// The pigeon strike: marks go on every zombie in sight and all over the floor, a flock flies over, and what
// it drops burns holes where the marks were. Then every zombie in sight is hit once.
#include <memory>
#include <variant>

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "figures/pets/pets.h"
#include "media/effects/effect.h"
#include "media/images/imgLoader.h"
#include "media/images/smartSprite.h"
#include "platform/display/screen.h"
#include "platform/time/transition.h"
#include "world/level.h"
#include "world/light.h"
#include "world/services.h"

namespace mirefall::personaggi {
namespace {

// With 8 zombies marked, 42 marks are left. The floor is filled from the left, so its last 8
// columns then get none.
constexpr int kMarks = 50;  ///< For the whole strike: zombies first, then the floor.
constexpr int kPigeons = 5;
constexpr double kDropFrom = 200;
constexpr double kSplashX = 20, kSplashY = 10;  ///< The hero is hit within this of a landing.
// All but the last count from the start of the strike; the acid's time starts at each landing.
constexpr Millis kPigeonsAt = 2000ms, kDropsAt = 3000ms, kHitsAt = 4000ms, kAcidLasts = 5000ms;
constexpr Color kRed{1, 0, 0};

struct Strike {
    int budget = kMarks;
};

/// Where a mark goes: a zombie, which it follows, or a point of the floor.
Vec2 whereIs(const std::variant<Entity*, Vec2>& target) {
    // Read at the moment of the call, so a zombie that has walked since it was marked gives its
    // new place.
    return std::holds_alternative<Entity*>(target) ? std::get<Entity*>(target)->position()
                                                   : std::get<Vec2>(target);
}

// Ends one mark. The hole appears where the mark was first set, while the acid goes to where the
// target is now; the two differ if a zombie has moved.
void land(std::variant<Entity*, Vec2> target, Ref<Picture> hole, Ref<Picture> mark, Ref<Light> glow,
          Ref<SmartSprite> dropping) {
    Level& scene = level();
    const Ref<Effect> acid = createEffect(scene.gruppoOmbre, "acido");
    acid->setPosition(whereIs(target));
    hole->isVisible = true;
    // Needs the dropping's position, so it comes before the removal below. There is no attacker to
    // name, hence the null.
    if (isWithin(dropping->position(), hero().worldPosition(), kSplashX, kSplashY)) hero().colpito(nullptr);
    // The zombie must let go of the mark before the mark is removed, or its list would keep an
    // entry for a picture that is gone.
    if (Entity* const* zombie = std::get_if<Entity*>(&target))
        std::erase_if((*zombie)->dipendenze,
                      [&mark](const Dependant& d) { return d.node.get() == mark.get(); });
    dropping->remove();
    mark->remove();
    if (glow) glow->rimuovi();
    util::makeTimer(kAcidLasts, [acid] { acid->remove(); });
}

/// False once the budget is spent.
bool creaMirino(const std::shared_ptr<Strike>& strike, std::variant<Entity*, Vec2> target) {
    // Counts down before the test: the 50th call leaves 0 and still makes a mark, the 51st reaches
    // -1 and makes none.
    if (--strike->budget < 0) return false;
    Level& scene = level();
    const Vec2 at = whereIs(target);
    const Ref<Picture> hole =
        createNewImage("lib/img/scenes/pavimenti/buco.png", at.x, at.y, scene.gruppoOmbre);
    // Hole and dropping are made now but stay hidden until their moment, so the later steps only
    // have to show them.
    hole->isVisible = false;
    const Ref<Picture> mark = createNewImage("lib/img/oggetti/mirino.png", at.x, at.y, scene.gruppoOmbre);
    mark->setScale(0.25);
    mark->setFillColor(kRed);
    // A zero offset keeps the mark right on the zombie as it walks.
    if (Entity* const* zombie = std::get_if<Entity*>(&target))
        (*zombie)->dipendenze.push_back({.node = mark, .segui = Vec2{}});
    const Ref<Light> glow =
        lights::creaLuce({.color = kRed, .scale = 1, .follower = &lights::lightCarrier(mark)});
    if (glow) glow->setAnchor(0.5, 0.25);
    transition(mark,
               {.scale = 0.4, .time = 1500ms, .easing = Easing::continuousLoop, .iterations = kForever});

    const Ref<SmartSprite> dropping =
        newSmartSprite("cacca.png", "cadi", scene.mainFrame, at.x, at.y - kDropFrom);
    dropping->isVisible = false;
    // The copies held by the timer and the transition carry all the pieces through to land().
    util::makeTimer(kDropsAt, [target, hole, mark, glow, dropping] {
        dropping->isVisible = true;
        transition(dropping, {.y = hole->y()},
                   [target, hole, mark, glow, dropping] { land(target, hole, mark, glow, dropping); });
    });
    return true;
}

void flyOver(double floorWidth) {
    const Vec2 from = hero().worldPosition();
    const std::vector<int> rows = util::random(1, kPigeons, kPigeons);
    for (int i = 1; i <= kPigeons; ++i) {
        // Rows spread over one screen height around the hero: on a screen 500 high, row 1 is 150
        // above him and row 5 is 250 below.
        const double y = from.y - 0.5 * screen::height + screen::height / kPigeons * rows[i - 1];
        const Ref<SmartSprite> pigeon =
            newSmartSprite("zombie_piccione.png", "vola", level().gruppoLuciSuperiore, from.x - 500, y);
        // Twice the floor's width in five times as many milliseconds is 400 units a second on a
        // floor of any size. The delays of 100 to 500 ms keep the birds from flying in line.
        pigeon->setScale(2);
        transitionAndRemove(pigeon, {.x = pigeon->x() + 2 * floorWidth,
                                     .time = Millis(static_cast<long>(5 * floorWidth)),
                                     .delay = Millis(100 * i)});
    }
}

}  // namespace

void creaStormoPiccioni() {
    Level& scene = level();
    const auto strike = std::make_shared<Strike>();
    for (std::size_t i = 0; i < scene.zombies.size(); ++i) {
        Enemy& zombie = *scene.zombies[i];
        // Bosses and zombies busy eating are marked too, unlike in isFairGame(). The result is
        // ignored: past 50 zombies the further calls do nothing, and the floor gets no marks.
        if (!zombie.isNascosto && zombie.node()->isVisible) creaMirino(strike, &zombie);
    }
    // The hits do not depend on the marks. The list is walked afresh after four seconds, so a
    // zombie that has appeared since is hit as well, and one that has died or hidden is spared.
    util::makeTimer(kHitsAt, [] {
        for (std::size_t i = 0; i < level().zombies.size(); ++i) {
            Enemy& zombie = *level().zombies[i];
            if (zombie.colpisci && !zombie.isNascosto && zombie.node()->isVisible && !zombie.morto)
                zombie.colpisci({.forza = 1});
        }
    });

    const Entity* floor = scene.pavimento;
    // A level without a floor is bombed across the screen instead.
    const double w = floor ? floor->width() : screen::width, h = floor ? floor->height() : screen::height;
    const Vec2 centre = floor ? floor->position() : Vec2{screen::centerX, screen::centerY};
    const std::vector<int> rows = util::random(1, kMarks, kMarks);
    for (int i = 1; i <= kMarks; ++i) {
        // One mark in each column, at a row taken from the list: on a floor 500 wide the columns
        // lie 10 apart, the first 10 from the left edge and the last on the right edge.
        const Vec2 spot{centre.x - w / 2 + w / kMarks * i, centre.y - h / 2 + h / kMarks * rows[i - 1]};
        if (!creaMirino(strike, spot)) break;
    }
    util::makeTimer(kPigeonsAt, [w] { flyOver(w); });
}

}  // namespace mirefall::personaggi
