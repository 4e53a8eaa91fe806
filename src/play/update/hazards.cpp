/*
 * Lets the near entities act or be acted on in one pass: a destroyer wrecks what touches it, a
 * burning thing gets its fire placed, a walker wades and a weapon sinks or surfaces. Destruction
 * works by marks on the victim, which stays in the list, so later turns may still meet it. However
 * many figures splash, at most one sound is asked for in a call.
 */
#include "play/update/hazards.h"

#include "base/util/helpers.h"
#include "base/util/timers.h"
#include "media/effects/effect.h"
#include "media/images/smartSprite.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kDestroyerDepth = 30, kRobotShift = 6;

void destroy(Entity& victim) {
    // isRotto keeps later contacts out of this branch. The weapon is hidden at once, while rompi()
    // waits for a timer and so runs after the loops over the near list.
    if (Arma* weapon = victim.asArma(); weapon && !weapon->isRotto) {
        weapon->onAfterUsed();
        weapon->isRotto = true;
        util::makeTimer(1ms, [weapon] { weapon->rompi(); });
        weapon->visual()->isVisible = false;
    } else if (Enemy* zombie = victim.asEnemy(); zombie && !zombie->morto) {
        zombie->morto = zombie->arso = true;
        zombie->vita = 0;
        zombie->node()->isVisible = false;
    }
    victim.spegni();
    victim.tryInvoke("distruggi");
    victim.noOmbra = true;
}

void destroyWhatTouches(const Entity& destroyer, const std::vector<Entity*>& near) {
    for (Entity* other : near) {
        const bool isAtRisk =
            (other->isArma && other != hero().arma) || other->isZombie || other->isAccendente;
        // Things listed in distruttoreArmi are spared, which also keeps a destroyer from
        // destroying itself.
        if (isAtRisk && other->exists() && !util::isContained(level().distruttoreArmi, other) &&
            isWithin(other->position(), destroyer.position(), destroyer.width() / 2, kDestroyerDepth))
            destroy(*other);
    }
}

bool isWalker(const Entity& entity) {
    return entity.isPersonaggioPrincipale || entity.isZombie || entity.isRobot || entity.isPersonaggio ||
           entity.isSuperstite;
}

/// True when it splashes aloud.
bool wade(Entity& figure, int frame) {
    // Read by the depth sort, which then orders a robot as if it stood 6 units lower.
    if (figure.isRobot) figure.shiftaY = kRobotShift;
    if (!figure.schizziPozzaOn) {
        if (figure.improntine > 0 && !figure.morto && figure.isMoving()) figure.creaCerchio(frame);
        return false;
    }
    if (!figure.isMoving()) return false;
    if (figure.schizziPozza) figure.schizziPozza->playEffect();
    figure.creaCerchio(frame);
    if (figure.aFuoco && figure.pozzaObj && figure.pozzaObj->isAcqua) figure.spegni();
    const Enemy* zombie = figure.asEnemy();
    // An enemy with zombieSdraiato set wades without a sound, though its ripples are made all the
    // same.
    return !zombie || !zombie->zombieSdraiato;
}

void sinkOrSurface(Arma& weapon) {
    if (weapon.nonAffondare || weapon.nonPronto) return;
    for (Entity* water : level().acqua) {
        if (!weapon.aTerra || !water->body().isActive() || !water->bassa || !water->piedi) continue;
        // Half extents are summed, so the boxes need only touch: a half width of 40 and a weapon
        // 20 wide reach 50 units sideways. The first water that fits wins.
        if (isWithin(weapon.position(), water->position(), water->piedi->halfWidth + weapon.width() / 2,
                     water->piedi->halfHeight + weapon.height() / 2))
            return weapon.affonda(water);
    }
    weapon.affondaOff();
}

}  // namespace

void applyHazards(const std::vector<Entity*>& near, int frame) {
    const Level& scene = level();
    Entity* splasher = nullptr;
    for (Entity* entity : near) {
        if (!entity->exists()) continue;
        if (util::isContained(scene.distruttoreArmi, entity)) destroyWhatTouches(*entity, near);
        if (entity->aFuoco) entity->posizionaFuoco();
        if (isWalker(*entity)) {
            if (wade(*entity, frame)) splasher = entity;
        } else if (Arma* weapon = entity->asArma(); weapon && !scene.acqua.empty()) {
            sinkOrSurface(*weapon);
        }
    }
    if (splasher && !splasher->inAcqua) playSoundCh("pozzanghera", *splasher, {.nonRiavviare = true});
}

}  // namespace mirefall
