// The giant butterfly: a zombie that flies over everything. The level's boss opens the way out when it dies;
// one of a swarm counts towards the ten after which each death brings the level's prize.
#include "base/util/timers.h"
#include "figures/zombie/bossParts.h"
#include "figures/zombie/bosses.h"
#include "media/images/animations.h"
#include "media/sound/soundMng.h"
#include "world/level.h"

namespace mirefall {
namespace {

constexpr Millis kTakeOff = 1000ms, kExitDelay = 2500ms, kFadeOut = 2000ms;
constexpr int kSwarmForPrize = 10;

struct Swarm {
    int falenoniMorti = 0;
};

void onBossDeath(Zombie& moth) {
    moth.suono.clear();
    if (level().isSopravvivenza) return;
    for (std::size_t i = 0; i < level().oggetti.size(); ++i)
        if (Entity& thing = *level().oggetti[i]; thing.tag == "dispenser") thing.tryInvoke("soloArmi");
    level().abilitaUscita();
    if (Entity* exit = level().getOggetto("uscita"))
        util::makeTimer(kExitDelay,
                        [exit] { animations::fadeOut(kFadeOut, [exit] { exit->apriChiudi(false); }); });
}

void onSwarmDeath() {
    if (++level().state<Swarm>().falenoniMorti < kSwarmForPrize) return;
    if (Entity* prize = level().getOggetto("k2")) prize->picka();
}

class GiantMoth final : public Zombie {
public:
    explicit GiantMoth(Group* grp);
    void attiva() override;
};

GiantMoth::GiantMoth(Group* grp) : Zombie(grp, "zombie_falenona", 0) {
    isBoss = isZombie = isVolatile = true;
    piedi = BodyBox{.x = 0, .y = 0, .halfWidth = 30, .halfHeight = 15};
    creaCono(*this);
    personaggi::bossLook(*this);
    id = "zombie_falenona";
    aliasAnimation("walk", "run");
    suono = "falenona";
    extraSpeed = 5;
    play("stay");

    util::makeTimer(kTakeOff, [this] {
        body().setSensor(true);
        // It leaves no footprints, which the floors read from its entry.
        def.set("noImpronte", true);
        if (def.text("mode", "") == "boss")
            onMorto2 = [this] { onBossDeath(*this); };
        else
            onMorto2 = onSwarmDeath;
        suono.clear();
    });
}

void GiantMoth::attiva() {
    Zombie::attiva();
    soundMng::playMusic("zombies", 1000ms);
}

}  // namespace

Enemy& personaggi::creaZombie_falenona(Group* grp) {
    return level().make<GiantMoth>(grp);
}

}  // namespace mirefall
