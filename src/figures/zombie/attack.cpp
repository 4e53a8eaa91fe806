// A zombie's lunge, and the bite that follows when its prey is still in reach.
#include "base/util/timers.h"
#include "figures/wounds.h"
#include "figures/zombie/zombie.h"
#include "media/sound/soundMng.h"
#include "platform/core/random.h"
#include "world/level.h"
#include "world/services.h"

namespace mirefall {
namespace {

constexpr Millis kAttackRest = 1s;
constexpr int kAttackVoices = 4;

}  // namespace

void Zombie::attacca(Entity& target) {
    // The test sets the flag itself, so calls within the next second start no second lunge.
    if (!std::exchange(isRestingFromAttack_, true)) {
        util::makeTimer(kAttackRest, [this] { isRestingFromAttack_ = false; });
        play(oneIn(2) && hasAnimation("attack2") ? "attack2" : "attack", [this] { idle(); });
        if (target.scudo)
            onLisciato();
        else if (!target.isRumore)
            bite(target);
        // A shielded target counts as a miss at once, and a noise gets the lunge without a bite.
        if (target.isPersonaggioPrincipale || isOggettoVicino) growlAt(target);
    } else if (target.attrae && !isBoss) {
        // During the rest a target that attracts is still bitten, without a new animation or
        // growl, though not by a boss.
        bite(target);
    }
    onColpisci();
}

Task Zombie::bite(Entity& target) {
    if (!colpiscitore) co_return;
    // The hit is decided only after `tempoAttacco`, so prey that moves out of reach meanwhile
    // escapes it.
    co_await util::makeTimer(tempoAttacco);
    if (morto) co_return;

    // Without an `areaAttacco`, an attention area of 120 by 120 bites up to 60 away on each axis.
    const Vec2 reach = areaAttacco.value_or(areaAttenzione / 2);
    if (!isKnockedDown) {
        const bool isInFront = isFaceing(target) || std::abs(target.x() - x()) < ampiezzaMorso;
        if (isInFront && target.exists() && isWithin(position(), target.position(), reach.x, reach.y))
            target.colpito(this);
        else
            onLisciato();
    }
    // Prey further off than twice the reach on either axis is let go.
    if (std::abs(target.x() - x()) > 2 * reach.x || std::abs(target.y() - y()) > 2 * reach.y)
        inFaseAttacco = nullptr;
}

void Zombie::growlAt(const Entity& target) {
    double volume = volSuonoAttacco;
    if (!target.isPersonaggioPrincipale) {
        const Vec2 gap = hero().worldPosition() - position();
        // Gaps of 50 and 40 leave 0.8 of the volume; from a product of 10000 on it is silent.
        volume *= std::max(0.0, 1 - std::abs(gap.x * gap.y) * 0.0001);
    }
    if (suonoAttacco.empty())
        personaggi::playFirstFree("zAttacco", volume, kAttackVoices);
    else
        soundMng::effetto(suonoAttacco).playSingle(volume);
}

}  // namespace mirefall
