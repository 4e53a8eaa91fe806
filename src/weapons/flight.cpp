// A weapon from the throw to the landing, and what it does to what it meets.
#include "base/util/timers.h"
#include "media/sound/soundMng.h"
#include "weapons/armi.h"
#include "weapons/weapon.h"
#include "world/services.h"

namespace mirefall::armi {
namespace {

constexpr double kThrowSpeed = 800;  // Units a second.
constexpr double kLandingNoiseRange = 400;

/// Long enough to carry it a little past its target.
Millis flightTime(double distance) {
    return 1100ms * std::max(0.0, distance / kThrowSpeed - 0.02);
}

void freezeToDeath(Enemy& zombie) {
    if (!zombie.exists()) return;
    zombie.muori();
    zombie.isCamminando = zombie.isAttivo = false;
    zombie.congelato = zombie.noOmbra = true;
    zombie.fermaTimer();
    zombie.onColpito();
    zombie.onColpito2();
    zombie.play("stay");
    zombie.sprite()->pause();
    zombie.body().setLinearVelocity({});
}

}  // namespace

bool isInTheWay(const Entity& other) {
    const bool isPushed = level().ch && level().ch->spingendo == &other;
    return !(other.isPersonaggioPrincipale || other.attraversabile || other.setIsSensor || other.isRumore ||
             other.isAmico || other.ignoraArma || other.isProiettile || isPushed);
}

void Weapon::listenToContacts() {
    onContact([this](Entity& other, ContactPhase phase) { touch(other, phase); });
    passThrough([](Entity& other) { return !isInTheWay(other); });
}

void Weapon::usa(double forzaX) {
    const std::optional<Target> target = level().illumina;
    if (!target) return;
    isUsing = true;
    level().wakeFrameEntry(frameEntry_);
    ombraInPausa = false;
    soundMng::effetto("lancia").play(0.25);
    play("stay");
    immagine->xScale = forzaX > 0 ? 1 : -1;
    body().setSensor(false);
    zombieMirato_ = target->entity;

    const Vec2 way = target->position() - hero().worldPosition();
    const double distance = way.length();
    if (distance > 0) body().setLinearVelocity(way * (kThrowSpeed / distance));
    // A weapon that bounced off something can be thrown again before its last flight has run out.
    flightTimer_.cancel();
    flightTimer_ = timers::start(flightTime(distance), [this] { endFlight(); });
    if (distance > 0) meetWhatItLeavesIn(way);
}

// A zombie pressed against the hero already reaches into the weapon in his hands. That contact began while
// he held it, and a contact begins only once, so the flight would carry the weapon out through the zombie
// without touching it. Whatever it is thrown into from there is met as it leaves his hands; what lies behind
// the throw, and the wall or table it rests against, are left alone.
void Weapon::meetWhatItLeavesIn(Vec2 way) {
    for (Node* node : body().touching()) {
        Entity* other = entityOf(node);
        if (!other || !(other->isZombie || other->colpibile) || !isInTheWay(*other)) continue;
        const Vec2 toOther = other->position() - position();
        if (toOther.x * way.x + toOther.y * way.y < 0) continue;
        other->body().setLinearVelocity({});
        if (other->immortale) continue;
        meet(*other);
        if (isRotto || !isUsing) return;
    }
}

void Weapon::endFlight() {
    if (!exists()) return;
    body().setLinearVelocity({});
    if (!isRotto && zombieMirato_ && zombieMirato_->body().isActive())
        touch(*zombieMirato_, ContactPhase::began);
    resetta();
}

void Weapon::touch(Entity& other, ContactPhase phase) {
    if (!isInTheWay(other)) return;
    other.body().setLinearVelocity({});
    if (other.immortale || phase != ContactPhase::began || isCarried()) return;
    meet(other);
}

void Weapon::meet(Entity& other) {
    oggettoColpito = &other;
    zombieMirato_ = nullptr;
    if (other.isMuro || other.isFuoco || !(other.isZombie || other.colpibile) || !isUsing || isRotto) return;
    if (isForca) return infilza(other);

    strike(other);
    if (level().comboOn) ondaDurto(*this);
    if (indistruttibile) {
        util::makeTimer(1ms, [this] {
            body().setLinearVelocity({});
            resetta();
        });
    } else {
        isRotto = true;
        util::makeTimer(1ms, [this] { rompi(); });
    }
}

void Weapon::strike(Entity& target) {
    const bool freezes = level().onSbam(*this, target);
    if (!target.colpisci) return;
    target.colpitoDaSopra = target.y() < y();
    Enemy* zombie = target.isZombie ? target.asEnemy() : nullptr;
    if (freezes && zombie && !zombie->isBoss)
        util::makeTimer(1ms, [zombie] { freezeToDeath(*zombie); });
    else
        target.colpisci({.forza = defTipo.forza * level().forzaCh, .weapon = this});
    ++level().armiUsate[tipo];
    onColpisci(target);
    if (zombie && zombie->prontoAdEsplodere) zombie->uccidi();
}

void Weapon::resetta() {
    isUsing = false;
    body().setSensor(true);
    // It may have come down where the level no longer looks after it.
    if (!isCarried()) posiziona(hero());
    attivaZombies(kLandingNoiseRange, this);
    onAfterUsed();

    if (!isRotto && !defTipo.suonoCaduto.empty())
        playSoundCh(defTipo.suonoCaduto, *this, {.volume = 0.1});
    else
        playSoundCh(defTipo.suono, *this, {.volume = defTipo.suono == "cuscino" ? 0.5 : 0.1});
    if (!isRotto) caos();
}

}  // namespace mirefall::armi
