// A zombie is hit: it starts, falls and gets up again, or it dies.
#include "base/save/gameProgress.h"
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/zombie.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

// A spider's stun adds its extra to the upgraded time: with no upgrade it lies for 200 + 500 = 700
// ms.
constexpr Millis kStunTime = 200ms, kSpiderExtraStun = 500ms, kStartleTime = 1s;
/// What one leaves that dies inside a container waits until the container is open.
constexpr Millis kContainerOpening = 1510ms;
// A hit of force 10 takes 1 life from an armoured zombie.
constexpr double kArmourFactor = 0.1;
constexpr int kKnockDownOdds = 3, kLootOdds = 5;

// Runs the action at once, or after the opening time while the zombie still waits in its
// container.
void whenInTheOpen(const Zombie& zombie, const Action& action) {
    if (zombie.aspettaCreazioneOgg)
        util::makeTimer(kContainerOpening, action);
    else
        action();
}

// For a hit by an amico the volume falls with the product of the two gaps: 200 across and 100 down
// give 1 - 0.2 = 0.8.
double hitVolume(const Zombie& zombie, const Hit& hit) {
    if (!hit.byAmico) return 0.5;
    const Vec2 gap = hero().worldPosition() - zombie.position();
    return std::max(0.0, 1 - std::abs(gap.x * gap.y) * 0.00001);
}

}  // namespace

// The upgrade adds whole stun times: a value of 2 gives 200 * 3 = 600 ms.
Millis personaggi::tempoStordimento() {
    return kStunTime * (1 + gameProgress::progress().upgrade("stordimento"));
}

// The path finder is reset even for a hit that is then refused. An unset life counts as zero and
// returns here, so the dereferences of vita below are valid.
void Zombie::takeHit(const Hit& hit) {
    resettaFinder = true;
    if (vita.value_or(0) <= 0) return;
    if (colpoCheck && !hit.noCheck && !colpoCheck(hit.byAmico)) return;
    if (immortale || morto) return;

    if (hit.forza > 0 || hit.byAmico) personaggi::suonoZombieColpito(hitVolume(*this, hit));
    inFaseAttacco = nullptr;
    isAttivo = vistoCh = true;
    isCamminando = false;
    // A hit without force ends here: it wakes and startles, but takes no life and draws no blood.
    if (hit.forza == 0) return void(startle());

    colpendo = true;
    // Hits by an amico cost no life and earn neither experience nor combo, though they can still
    // knock the zombie down.
    if (!hit.byAmico) {
        *vita -= classe == zombieClass::kArmoured ? hit.forza * kArmourFactor : hit.forza;
        upgrade(Counter::exp, 1);
        level().aggiornaCombo();
    }
    // The callbacks run between the loss of life and the death test, so a change they make to vita
    // decides the outcome.
    onColpito();
    onColpito2();
    if (*vita <= 0 && !hit.byAmico) {
        muori();
        if (oneIn(kLootOdds)) whenInTheOpen(*this, [this] { dropLoot(); });
    } else if (oneIn(kKnockDownOdds) && !morto) {
        knockDown();
    }
    personaggi::bleed(*this);
}

Task Zombie::startle() {
    soundMng::effetto("zombieColpito3").play(0.5);
    if (sclerando || isKnockedDown || isPlaying("sdraiato")) co_return;
    sclerando = true;
    if (hasAnimation("sclera"))
        play("sclera");
    else
        play(hasAnimation(attackSeq1) ? attackSeq1 : "attack");
    co_await util::makeTimer(kStartleTime);
    sclerando = false;
    idle();
}

void Zombie::knockDown() {
    if (!strisciando && (!strisciante || possoCadere)) {
        const std::string_view fall = isKnockedDown ? "cadi2" : "cadi";
        isKnockedDown = true;
        if (hasAnimation(fall))
            play(fall, [this] { play("caduto"); });
        else
            play("caduto");
    }
    // A new hit restarts the stun; without the cancel the older timer would raise the zombie too
    // early.
    fermaTimer();
    stordimentoTmr_ = util::makeTimer(personaggi::tempoStordimento() + (isRagno ? kSpiderExtraStun : 0ms),
                                      [this] { riprendi(); });
}

void Zombie::riprendi() {
    // Death leaves the stun timer running, so a corpse must be turned away here.
    if (morto) return;
    play("alzati", [this] { riattiva(); });
    stordimentoTmr_ = {};
    colpendo = false;
}

void Zombie::riattiva() {
    isKnockedDown = false;
    idle();
}

void Zombie::fermaTimer() {
    stordimentoTmr_.cancel();
}

void Zombie::muori() {
    // The exchange lets the callbacks and counters below run once, however often death is
    // reported.
    if (std::exchange(morto, true)) return;
    vita = 0;
    util::makeTimer(1ms, [this] { isBodyPaused = true; });
    // Read before play, which replaces the sequence that isPlaying asks about.
    const bool isLow = sveglia || svegliando || strisciando || isPlaying("mangia") || isPlaying("caduto");
    play(isLow && hasAnimation("die2") ? "die2" : "die");

    releaseCarried();
    onMorto();
    onMorto2();
    if (contatoComeAttivo_) ++level().storicoZombieAttivatiUccisi;
    if (!hasBurned) upgrade(Counter::kills, 1);
    node()->onCollision.remove(contactListener_);
    node()->onPreCollision.remove(passListener_);
    hasDied_ = true;
}

void Zombie::muoriConSuono() {
    muori();
    personaggi::suonoZombieColpito();
}

void Zombie::releaseCarried() {
    // Emptying the field first means the object is handed over once, even if its release is
    // delayed.
    Entity* object = std::exchange(carried_, nullptr);
    if (!object) return;
    whenInTheOpen(*this, [this, object] {
        object->setPosition(position());
        object->mostra();
        object->body().setSensor(false);
        object->prossimoAggiornamento = 0;
    });
}

void Zombie::dropLoot() {
    if (Entity* loot = level().creaRisorsa(*this, false)) loot->node()->setY(y() - 5);
}

}  // namespace mirefall
