// What a zombie does about the things it walks into: prey, doors, furniture, corpses and other zombies.
#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "figures/wayfinding.h"
#include "figures/zombie/zombie.h"
#include "platform/display/screen.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// Turns a reported contact into a reaction. The entry is touch: it halts the bodies, settles
// projectiles, noises and barred things first, then passes a fresh contact to the wandering or the
// hunting routine according to the zombie's own flags. Hunting picks one answer from attack,
// squeeze, door or climb. A climb writes the zombie's node into the furniture's dipendenza, and
// passesThrough reads that mark to let the climber overlap it.
constexpr double kOnScreenShare = 0.4, kClimbStep = 2, kLandingHop = 10;
constexpr int kClimbTicks = 20;
constexpr Millis kClimbTime = 500ms, kClimbRecovery = 200ms, kClimbCoolDown = 3s;
constexpr Millis kScuffleTime = 3s, kSqueezeTime = 1s;
/// The door style with a gap under it.
constexpr std::string_view kStyleWithGap = "31";

bool isOnScreen(const Zombie& zombie) {
    return zombie.isOggettoVicino &&
           isWithin(zombie.position(), hero().worldPosition(), screen::width * kOnScreenShare,
                    screen::height * kOnScreenShare);
}

bool isFork(Entity& thing) {
    const Arma* weapon = thing.asArma();
    return weapon && weapon->isForca;
}

}  // namespace

void Zombie::touch(Entity& other, ContactPhase phase) {
    // A contact starts without an attack target; prey, or a robot that wakes the zombie, has to
    // set it again below.
    inFaseAttacco = nullptr;
    if (other.isRobot && other.colpito && !isAttivo && isOnScreen(*this)) {
        attiva();
        inFaseAttacco = &other;
    }
    if (!other.isPersonaggioPrincipale) body().setLinearVelocity({});
    // A projectile has stopped the zombie by now but keeps its own speed, because it leaves before
    // the other body is halted.
    if (other.isProiettile) return;
    if (other.noZombie && hasAnimation("sclera")) {
        isAttivo = false;
        if (!morto && !isKnockedDown) play("sclera");
    }
    other.body().setLinearVelocity({});
    if (other.isRumore && !vistoCh) {
        isAttivo = false;
        return idle();
    }
    if (!other.isRumore && !isFork(other)) svuotaPuntaspilli();
    if (classe == zombieClass::kBrute && other.colpisciZ)
        util::makeTimer(1ms, [&other] { other.colpisciZ(); });

    // Reacting only when the contact begins keeps a lasting touch from restarting the animations
    // and timers.
    if (phase == ContactPhase::began && !morto) {
        if (isCamminando && !other.isPiatto && !other.isArma) bumpWhileWandering(other);
        if (isAttivo && !isKnockedDown) bumpWhileHunting(other);
    }
    // Neither the phase nor morto is tested, so a burning zombie passes its fire on during a
    // lasting touch and even when dead.
    if (aFuoco && (other.isPersonaggioPrincipale || other.isAccendente) && !other.aFuoco)
        incendia(other, this);
}

void Zombie::bumpWhileWandering(Entity& other) {
    if (other.isCadavere && hasAnimation("siediti")) {
        isCamminando = false;
        play("siediti", [this] { play("mangia"); });
    } else if (other.isZombie) {
        // Clearing isCamminando shuts the test in touch, so more bumps do not restart the scuffle
        // before the timer sets the zombie wandering again.
        isCamminando = false;
        play("attack", [this] { idle(); });
        util::makeTimer(kScuffleTime, [this] { impostaCamminando(); });
    } else {
        impostaCamminando();
    }
}

void Zombie::bumpWhileHunting(Entity& other) {
    // A boss takes only the hero as prey. Prey met in mid-crawl is not attacked and falls through
    // to the later cases.
    const bool isPrey = other.isPersonaggioPrincipale ||
                        (!isBoss && (other.isSuperstite || (other.attrae && !other.isRumore)));
    if (isPrey && !strisciando) {
        inFaseAttacco = &other;
    } else if (isPiccolo && other.def.text("seq", "") == kStyleWithGap) {
        body().setSensor(true);
        // A second bump gets a full second of its own: bumps at 0 and 0.8 s make the body solid
        // again at 1.8 s, not at 1.0 s.
        squeezeTmr_.cancel();
        squeezeTmr_ = util::makeTimer(kSqueezeTime, [this] { body().setSensor(false); });
    } else if (isUmano && (!strisciante || apriPorte) && !util::isPausedOrCongelato() &&
               personaggi::isUnlockedDoor(other) && !other.azioneDisabilitata) {
        goThrough(other);
    } else if (other.attraversabileDaZombie && !other.isAmico && !other.dipendenza && !strisciante &&
               !strisciando && !coolDownStrisciando_ && isFaceing(other)) {
        climb(other);
    }
}

void Zombie::goThrough(Entity& door) {
    const double targetY = allaRicercaDi_ ? allaRicercaDi_->position().y : hero().worldPosition().y;
    // The product is negative only when zombie and target are on opposite sides of the door. With
    // the door at y 150 and the zombie at 100, a target at 200 gives -50 * 50 and it goes through;
    // one at 120 gives -50 * -30 and it stays.
    if ((y() - door.y()) * (targetY - door.y()) >= 0) return;
    if (!door.isAperta) door.apriChiudi(true);
    personaggi::headThrough(*this, door);
}

Task Zombie::climb(Entity& furniture) {
    furniture.onUrtato();
    strisciando = coolDownStrisciando_ = skipZsorting = true;
    isAttivo = false;
    furniture.dipendenza = node();
    if (hasAnimation("sdraiati"))
        play("sdraiati", [this] { play("striscia"); });
    else if (hasAnimation("striscia"))
        play("striscia");

    // The goal lies one unit past the middle, so a finished crawl lands on the far side. From x
    // 100 towards furniture at 130, steps of 2 end at 132 and the hop adds 10. Twenty ticks cover
    // at most 40 units; a crawl that falls short hops back to its own side.
    const double way = x() < furniture.x() ? 1 : -1, stopX = furniture.x() + way;
    const auto crawl = [this, &furniture, way, stopX](TimerEvent tick) {
        if (tick.count == 1) node()->setY(furniture.y() - furniture.height() * 0.25);
        if ((stopX - x()) * way > 0) node()->setX(x() + kClimbStep * way);
    };
    util::makeTimer(1ms, crawl, kClimbTicks);
    util::makeTimer(kClimbCoolDown, [this] { coolDownStrisciando_ = false; });

    co_await util::makeTimer(kClimbTime);
    strisciando = false;
    if (!morto) {
        if (hasAnimation("alzati2") && !isKnockedDown)
            play("alzati2", [this] { idle(); });
        else
            idle();
    }
    const bool isBehind = y() < furniture.y() - furniture.height() * 0.4;
    node()->translate(x() < furniture.x() ? -kLandingHop : kLandingHop, isBehind ? 0 : kLandingHop);

    co_await util::makeTimer(kClimbRecovery);
    skipZsorting = false;
    isAttivo = true;
    // Until this mark is cleared no other zombie starts to climb the piece, and the climber may
    // overlap it while getting up.
    furniture.dipendenza = nullptr;
}

bool Zombie::passesThrough(Entity& other) const {
    if (other.isPersonaggioPrincipale)
        return gameProgress::progress().fugaOn || (hero().fugaMomentanea && !hero().spingendo);
    if (other.isProiettile || other.isOrda || other.isRumore) return true;
    if (other.isZombie) {
        const Enemy* enemy = other.asEnemy();
        return enemy && enemy->isKnockedDown;
    }
    return other.attraversabileDaZombie && other.dipendenza == node() && !strisciante;
}

}  // namespace mirefall
