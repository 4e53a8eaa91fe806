// A zombie's thought: notice the hero, choose what to go for, find the way there, and move.
#include "base/util/geometry.h"
#include "base/util/timers.h"
#include "figures/wayfinding.h"
#include "figures/wounds.h"
#include "figures/zombie/zombie.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "platform/time/transition.h"
#include "ui/text/label.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr double kHuntingSpeed = 3, kWanderStep = 0.3, kUnitsPerMetre = 30;
constexpr double kAmbushMargin = 50, kSpotRadius = 10;
constexpr Vec2 kJingleRange{200, 150}, kBaitRange{700, 300};
constexpr int kStillThoughts = 20, kWakingVoices = 7;

Vec2 gapBetween(Vec2 a, Vec2 b) {
    return {std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Figure* followingSurvivor() {
    Figure* survivor = level().obbiettivo.superstite;
    return survivor && survivor->isAttivo ? survivor : nullptr;
}

/// What it goes for is never in its own way, though a cupboard or a bait may be an obstacle.
bool hasClearLine(Zombie& zombie, const Target& target) {
    const Reach reach = isAccessibile(zombie, target);
    return reach || (target.entity && reach.object == target.entity);
}

void showAlarm(const Zombie& zombie) {
    const auto mark = createOutlinedText(zombie.node()->parent(), "!", 0, 0, 20);
    mark->setPosition(zombie.x(), zombie.y() - 50);
    mark->setFillColor({1, 0, 0});
    mark->rotation = -0.1;
    transition(mark, {.rotation = 0.1, .time = 200ms, .easing = Easing::continuousLoop, .iterations = 5});
    transitionAndRemove(mark, {.y = mark->y() - 30, .scale = 2, .alpha = 0.1, .time = 1s});
}

/// One axis of the stagger: mostly towards the goal, now and then away from it.
double stagger(double towardsGoal) {
    const int sway = randomInt(4);
    // With a base of 0.2, a sway of 1 gives 0.1 or 0.3, and a sway of 3 can give -0.1, a step
    // backwards.
    return (towardsGoal >= 0 ? 0.2 : -0.2) + sway * randomSign() * 0.1;
}

}  // namespace

void Zombie::elabora() {
    personaggi::think(thought_, [this] { return step(); });
}

// One thought, as a coroutine, because the search for a way spans several frames. Its order
// matters: perceive can make the zombie active, and the announcement, the activation callback and
// the chase that follow then happen in the same thought.
Routine Zombie::step() {
    if (!isAwakeToThink()) co_return;
    if (isAttivo) extraSpeed = std::max(extraSpeed, kHuntingSpeed);
    if (!morto && !isNascosto) perceive();
    // Flags of its own first: `isBoss` lies in another cache line, and a hunter has long been announced.
    if ((isAttivo || svegliando) && !feedbackAttivazione && !isBoss && !morto) {
        feedbackAttivazione = true;
        announceWaking();
    }
    // Emptied before it is called, so it runs once even if the zombie loses the hero and wakes
    // again.
    if (isAttivo && onAttivazione) std::exchange(onAttivazione, nullptr)();
    if (isOggettoVicino && isCamminando && !isTurning() && !isKnockedDown && !morto) co_return wander();
    if (classe == zombieClass::kRunner) loseStillHero();
    if (!isReadyToChase()) co_return;

    const std::optional<Target> target = chooseTarget();
    if (!target) co_return;
    // With a clear line any way found earlier is dropped, so that it is not resumed from a stale
    // point later on.
    if (!vaiQuiDaPorta && hasClearLine(*this, *target)) {
        personaggi::dropWay(*this);
        co_return moveTowards(target->position());
    }
    if (!vaiQui) co_await personaggi::cercaCh(*this, *target);
    // A search takes many frames, in which anything may have happened.
    if (!exists() || morto || isKnockedDown || util::isPausedOrCongelato()) co_return;
    if (!isOggettoVicino) personaggi::dropWay(*this);
    // The target's position is read again here, as it may have moved during the search.
    moveTowards(personaggi::nextGoal(*this, target->position()));
}

/// Also stops it, so that it moves only as long as it keeps deciding to.
bool Zombie::isAwakeToThink() {
    if (aspe || isBodyPaused || !exists()) return false;
    // A zombie that is not near and has never seen the hero ends its thought here, before any
    // costlier work.
    if (!vistoCh && !isOggettoVicino) return false;
    // Comes before the checks for pause and attack, so a zombie held by one of those is halted
    // too. A leap sets inVolo to keep its velocity.
    if (!inVolo) body().setLinearVelocity({});
    return !util::isPausedOrCongelato() && level().isReady && !congelato && !cicloAttacco &&
           !isRestingFromAttack_ && !sclerando && !distratto;
}

void Zombie::perceive() {
    Hero& ch = hero();
    const Vec2 heroAt = ch.worldPosition();
    if (isWithin(position(), heroAt, kJingleRange.x, kJingleRange.y)) rumoreOggetto();
    if (ch.isNascosto) return;
    // The ambush is offered before the zombie gets its own chance to notice the hero below.
    if (isOpenToAmbush(heroAt) && isAccessibile(ch, *this)) level().predisponiAgguato(*this);

    // A zombie already hunting skips the range and sight tests.
    const bool hasNothingToLearn = vistoCh && isAttivo && !isCamminando && !sveglia;
    if (hasNothingToLearn) return;
    // agguatoScaduto waives the distance, but the hero must still be in sight.
    if (!agguatoScaduto && !isWithin(position(), heroAt, areaAttenzione.x, areaAttenzione.y)) return;
    if (discriminaAttenzione && !discriminaAttenzione()) return;
    if (!isAccessibile(*this, ch)) return;
    vistoCh = true;
    isCamminando = false;
    // A zombie with a sveglia callback is not made active here; that is left to the callback, and
    // while svegliando is set nothing is done.
    if (sveglia)
        sveglia();
    else if (!svegliando)
        isAttivo = true;
}

bool Zombie::isOpenToAmbush(Vec2 heroAt) const {
    if (isAttivo || isBoss || level().prigioneMode) return false;
    // The margin lets the hero strike before he is noticed: with an attention area of 80, the
    // ambush opens at 130. He must face the zombie, and it must lie, eat or look away.
    if (!isWithin(position(), heroAt, areaAttenzione.x + kAmbushMargin, areaAttenzione.y + kAmbushMargin))
        return false;
    return hero().isFaceing(*this) && (isPlaying("sdraiato") || isPlaying("mangia") || !isFaceing(hero()));
}

void Zombie::announceWaking() {
    showAlarm(*this);
    util::makeTimer(250ms, [this] {
        if (morto) return;
        personaggi::playFirstFree("jumpscare");
        if (isGrosso)
            soundMng::effetto("grossoRespiro2").playSingle(0.3);
        else if (isUmano)
            personaggi::playFirstFree("zSveglia", 0.3, kWakingVoices, randomInt(kWakingVoices));
    });
}

void Zombie::wander() {
    const bool canStroll = hasAnimation("walkSlow");
    const std::string_view stride = canStroll ? "walkSlow" : "walk",
                           rest = canStroll ? "walkSlowStay" : "stay";
    if (!isPlaying(stride)) play(stride, [this, rest] { play(rest); });
    // Strolling shifts the position directly instead of using the body's velocity: an extraSpeed
    // of 3 gives 0.9 units a thought at a scale of 1.
    setPosition(position() + Vec2{node()->xScale, 1.0 * yDir_} * (kWanderStep * extraSpeed));
    // The limit is drawn anew at each thought, so the zombie does not turn at the same spot every
    // time.
    if (std::abs(x() - startX_) > 100 + randomInt(10) * 10) impostaCamminando();
}

void Zombie::loseStillHero() {
    // The count rises only in thoughts where the hero has been seen and stands still, and the 21st
    // of them loses him.
    if (!vistoCh || hero().isMoving() || ++chFermoDa_ <= kStillThoughts) return;
    chFermoDa_ = 0;
    loseHero();
}

void Zombie::loseHero() {
    vistoCh = isAttivo = false;
    cammina();
}

/// False when this thought is spent on lying dead or down, or on attacking what it touches.
bool Zombie::isReadyToChase() {
    if (morto) {
        if (!hasDied_ && !inerme && !uccisoDaBoost && !isPlaying("die2")) play("die");
        return false;
    }
    if (isKnockedDown || !isAttivo || vita.value_or(0) <= 0) return false;
    // Counts each zombie once in the level's total, however often it is woken.
    if (!std::exchange(contatoComeAttivo_, true)) ++level().storicoZombieAttivati;

    // The entity may have been removed since it was touched, so this comes before any use of it.
    if (inFaseAttacco && !inFaseAttacco->exists()) inFaseAttacco = nullptr;
    // When faceIt has to turn the zombie, the attack waits for a later thought.
    if (inFaseAttacco && !faceIt(*inFaseAttacco)) {
        if (!inFaseAttacco->morto) {
            attacca(*inFaseAttacco);
            return false;
        }
        inFaseAttacco = nullptr;
    }
    return !isAttacking();
}

std::optional<Target> Zombie::chooseTarget() {
    Hero& ch = hero();
    Entity* target = &ch;
    Figure* survivor = followingSurvivor();
    if (survivor) {
        const Vec2 toHero = gapBetween(position(), ch.worldPosition());
        // The survivor is chosen only if he is no farther than the hero on both axes: with the
        // hero at (200, 50), a survivor at (150, 60) is passed over.
        if (isWithin(position(), survivor->position(), toHero.x, toHero.y)) target = survivor;
    }
    allaRicercaDi_.reset();
    if (!level().attraenti.empty() && !isBoss) target = followLures(target);

    const bool isInvisible = target == &ch && ch.invisibile;
    // While the target can be seen, each thought extends the trail and refills the patience that
    // searchForHidden later uses up. A boss is never fooled by hiding or invisibility.
    if (!(target->isNascosto || isInvisible) || isBoss) {
        recordPosition();
        patienceLeft_ = patience();
    } else if (survivor && survivor->isSuperstite) {
        target = survivor;
    } else if (isInvisible) {
        loseHero();
    } else {
        return searchForHidden();
    }
    if (target == &ch && ch.hidingPlace) target = ch.hidingPlace;
    return Target(*target);
}

/// The last lure that draws it wins.
Entity* Zombie::followLures(Entity* target) {
    Vec2 targetAt = target == &hero() ? hero().worldPosition() : target->position();
    for (Entity* lure : level().attraenti) {
        if (!lure->exists()) continue;
        const Vec2 at = lure->position();
        // Bait has to be nearer than the current target, and targetAt moves with each choice, so
        // the next bait is measured against the last lure taken. The other two kinds ignore
        // distance, and noise works only until the hero has been seen.
        const bool isNearerBait = lure->attrae && !lure->isRumore &&
                                  isWithin(position(), at, kBaitRange.x, kBaitRange.y) &&
                                  maths::distanceBetweenVectorsSquared(position(), at) <
                                      maths::distanceBetweenVectorsSquared(position(), targetAt);
        if (!isNearerBait && !(lure->attraePt && !ignoraAttraePt) && !(lure->isRumore && !vistoCh)) continue;
        target = lure;
        targetAt = at;
        allaRicercaDi_ = Target(*lure);
    }
    return target;
}

/// It makes for the hiding place, then looks around, then retraces its steps, and at last gives up.
std::optional<Target> Zombie::searchForHidden() {
    // For classe 0 patience starts at 200: from 199 to 101 it goes to the hiding place, from 100
    // to 1 it looks around, and at 0 it walks back along its trail.
    patienceLeft_ = std::max(0, patienceLeft_ - 1);
    if (2 * patienceLeft_ > patience())
        return hero().hidingPlace ? Target(*hero().hidingPlace) : Target(hero());
    if (patienceLeft_ > 0) {
        play("guardaAttorno");
        return std::nullopt;
    }
    // Spots already reached are taken off the end, so the trail is walked backwards. The oldest
    // one is never removed, and when it alone is left the hero is given up.
    while (trail_.size() > 1 && isWithin(position(), trail_.back(), kSpotRadius, kSpotRadius))
        trail_.pop_back();
    if (trail_.size() > 1) return allaRicercaDi_ = Target(trail_.back());
    loseHero();
    return std::nullopt;
}

void Zombie::recordPosition() {
    if (!trail_.empty()) {
        const Vec2 gap = gapBetween(position(), trail_.back());
        // A new spot is recorded only after more than 50 units on one axis, or 70 for classe 2,
        // which keeps the trail short.
        if (std::max(gap.x, gap.y) <= 50 + 10 * classe) return;
    }
    trail_.push_back(position());
}

int Zombie::patience() const {
    return 200 + 15 * classe;
}

void Zombie::moveTowards(Vec2 goal) {
    // A thought that turns the zombie does not also move it.
    if (isTurning() || faceIt(goal.x)) return;
    play(strisciando && hasAnimation("striscia") ? "striscia" : "walk");

    const Vec2 ahead = goal - position();
    Vec2 speed;
    if (sanoMode) {
        // Speed grows with distance, so it slows as it arrives: 100 units away with extraSpeed 4
        // gives 4, or 120 units a second unless maxSpeed caps it. A distance of zero never reaches
        // the division.
        speed = ahead * (0.01 * extraSpeed);
        if (speed.length() > maxSpeed) speed = speed * (maxSpeed / speed.length());
    } else {
        speed = Vec2{stagger(ahead.x), stagger(ahead.y)} * (extraSpeed * passo * 2);
    }
    // The stagger can cancel out to exactly zero on x; a crawler is then pushed along anyway.
    if (strisciando && speed.x == 0) speed.x = 2;
    body().setLinearVelocity(speed * kUnitsPerMetre);
}

}  // namespace mirefall
